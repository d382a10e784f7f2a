#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace review {

class StoreReviewManager;

// The rate button: after a low rating it leads to the maker's own review page.
class hyouka_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "hyouka_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    std::string android_Rev_link;
    std::string MIRABO_and_Rev;
    engine::ComponentHandle<StoreReviewManager> storeReviewManager;
};

}  // namespace review
