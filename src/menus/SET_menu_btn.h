#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace shell {
class Audio_Controller;
class ID_Controller;
}  // namespace shell

namespace menus {

// The link entries of the ride scene's support menu; each closes the menu.
class SET_menu_btn : public engine::Component {
  public:
    std::string_view type_name() const override { return "SET_menu_btn"; }
    void on_create() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void OnUserClick_MIRABO();
    void OnUserClickPrivacyPolicy();
    void OnUserClick_Inquiry();
    void OnUserClick_close();

    engine::ComponentHandle<shell::Audio_Controller> audio_Controller;
    engine::ComponentHandle<shell::ID_Controller> id_Controller;
    std::string MIRABO_link;
    std::string PP_j_link;
    std::string PP_e_link;
    std::string Inquiry_link;
};

}  // namespace menus
