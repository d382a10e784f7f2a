#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace shell {

// The addresses of every outside page the menus and the review prompt open. All are settings:
// the shipped settings file and --set switches override these defaults before creation.
class ID_Controller final : public engine::Component {
  public:
    static constexpr std::string_view kStoreScheme = "market://details?id=";

    std::string_view type_name() const override { return "ID_Controller"; }
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    std::string android_app_id = "org.poppo.express";
    std::string android_Rev_link;
    std::string MIRABO_and_Rev = "bundled:about.html";
    std::string MIRABO_ios_Rev = "bundled:about.html";
    std::string MIRABO_link = "bundled:about.html";
    std::string PP_j_link = "bundled:privacy.html";
    std::string PP_e_link = "bundled:privacy.html";
    std::string Inquiry_link = "bundled:about.html";

  private:
    void resolve(std::string& field, std::string_view name);
};

// "bundled:NAME" names a page shipped in the game's data folder; it becomes a file address
// relative to the game's folder, which the platform resolves and confines to that folder.
// Other addresses pass unchanged. Empty when NAME is not a plain file name.
std::optional<std::string> resolve_link(std::string_view setting);

}  // namespace shell
