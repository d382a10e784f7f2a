/*
 * Declares a button component that reaches the prompt's state, the popup controller and the sounds
 * through handles filled after construction.
 */
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace shell {
class Audio_Controller;
}  // namespace shell

namespace review {

// Forward declarations are enough for the handle members; code that calls into these components
// needs their full headers.
class StoreReviewManager;
class StoreReviewManager_controller;

// The popup's already-rated button: the prompt stops for good.
class hyouka_sumi_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "hyouka_sumi_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ComponentHandle<StoreReviewManager> storeReviewManager;
    engine::ComponentHandle<StoreReviewManager_controller> reviewController;
    engine::ComponentHandle<shell::Audio_Controller> audio_Controller;
};

}  // namespace review
