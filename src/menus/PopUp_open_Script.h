#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace shell {
class Audio_Controller;
}  // namespace shell

namespace menus {

// A popup that arrives with the open sound and a bounce.
class PopUp_open_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "PopUp_open_Script"; }
    void on_create() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    engine::ComponentHandle<shell::Audio_Controller> audio_Controller;
};

}  // namespace menus
