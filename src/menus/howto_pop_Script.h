#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace shell {
class Audio_Controller;
}  // namespace shell

namespace menus {

// A page that bounces in and whose back button brings the first how-to page again.
class howto_pop_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "howto_pop_Script"; }
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAct();

    std::string howto_j;
    std::string howto_e;
    engine::ComponentHandle<shell::Audio_Controller> audio_Controller;
};

}  // namespace menus
