#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace shell {
class Audio_Controller;
}  // namespace shell

namespace menus {

// A how-to page that bounces in, and its close button with the close sound.
class howto_close_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "howto_close_Script"; }
    void on_create() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    engine::ComponentHandle<shell::Audio_Controller> audio_Controller;
};

}  // namespace menus
