#pragma once

#include <functional>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace shell {
class Audio_Controller;
}  // namespace shell

namespace menus {

// Lets an information popup go when a child taps beside it: the popup's modal reports a press
// outside the card, and this plays the close sound and closes the popup the way its own close
// button does. Popups that guard something (the gate, the consent form, the parents' page, a
// running advert) go without it and keep their own buttons.
class PopUp_outside_close_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "PopUp_outside_close_Script"; }
    void on_create() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    // The popup's own way of closing, and whether that makes the close sound already.
    std::function<void()> close;
    bool close_sounds = false;
    engine::ComponentHandle<shell::Audio_Controller> audio_Controller;
};

}  // namespace menus
