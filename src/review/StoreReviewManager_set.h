#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace shell {
class Audio_Controller;
}  // namespace shell

namespace review {

class StoreReviewManager;
class StoreReviewManager_controller;

// The support menu's review entry: the rating popup in place of the menu.
class StoreReviewManager_set final : public engine::Component {
  public:
    std::string_view type_name() const override { return "StoreReviewManager_set"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ComponentHandle<StoreReviewManager> storeReviewManager;
    engine::ComponentHandle<StoreReviewManager_controller> reviewController;
    engine::ComponentHandle<shell::Audio_Controller> audio_Controller;
};

}  // namespace review
