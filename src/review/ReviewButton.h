#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace shell {
class Audio_Controller;
}  // namespace shell

namespace review {

class StoreReviewManager;
class StoreReviewManager_controller;

// A button of the rating prompt: it finds the prompt's manager, its launch counter and the
// shared sounds as it starts, and each kind says what its press does.
class ReviewButton : public engine::Component {
  public:
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    virtual void onClickAct() = 0;

    engine::ComponentHandle<StoreReviewManager> storeReviewManager;
    engine::ComponentHandle<StoreReviewManager_controller> reviewController;
    engine::ComponentHandle<shell::Audio_Controller> audio_Controller;
};

}  // namespace review
