#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace review {

class StoreReviewManager;

// One star of the rating row. Stars 1 to 3 fill up to the one pressed and offer the rate
// button; star 4 or 5 goes straight to the store page.
class hoshi_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "hoshi_Script"; }
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct01() { press_empty(1); }
    void onClickAct02() { press_empty(2); }
    void onClickAct03() { press_empty(3); }
    void onClickAct04() { review_tobu(); }
    void onClickAct05() { review_tobu(); }
    void onClickAct1() { show_rating(1); }
    void onClickAct2() { show_rating(2); }
    void onClickAct3() {}
    // Stars 4 and 5 are never shown filled; their handlers exist for the templates' sake.
    void onClickAct4() {}
    void onClickAct5() {}
    void review_tobu();

    std::string android_Rev_link;
    engine::ComponentHandle<StoreReviewManager> storeReviewManager;
    std::array<std::string, 5> hoshi_0;  // empty stars 1 to 5
    std::array<std::string, 5> hoshi;    // filled stars 1 to 5

  private:
    void press_empty(int rating);
    // Stars up to `rating` filled, the rest of the first three empty.
    void show_rating(int rating);
};

}  // namespace review
