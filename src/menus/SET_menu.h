#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace shell {
class Audio_Controller;
}  // namespace shell

namespace menus {

// The gear button of the ride scene: bounces and opens the support menu.
class SET_menu : public engine::Component {
  public:
    std::string_view type_name() const override { return "SET_menu"; }
    void on_create() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void ShowMenu();

    std::string panelMenu;
    engine::ObjectHandle canvas_PopUp;
    engine::ComponentHandle<shell::Audio_Controller> audio_Controller;

  protected:
    // Where the gear's bounce starts.
    virtual engine::Vec3 bounce_from() const { return {0.6f, 0.6f, 0}; }
};

}  // namespace menus
