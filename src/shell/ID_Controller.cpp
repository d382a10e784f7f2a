/*
 * Turns the address settings into addresses that can be opened. on_create passes each page setting
 * through resolve and resolve_link, and on_start builds the store address from android_app_id. A
 * page setting that cannot be resolved ends up empty, with a warning in the log.
 */
#include "shell/ID_Controller.h"

#include <algorithm>

#include "engine/log.h"

namespace shell {
namespace {

constexpr std::string_view kBundled = "bundled:";
constexpr std::string_view kBundledFolder = "file:data/";

// With no slash allowed and no leading dot, names such as ".." or "a/b.html" are refused, so the
// result names an entry directly in the data folder.
bool plain_file_name(std::string_view name) {
    if (name.empty() || name.front() == '.') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    });
}

}  // namespace

std::optional<std::string> resolve_link(std::string_view setting) {
    // substr stops at the end of a shorter setting, so short or empty ones simply fail to match
    // and pass unchanged.
    if (setting.substr(0, kBundled.size()) != kBundled) {
        return std::string(setting);
    }
    const std::string_view name = setting.substr(kBundled.size());
    if (!plain_file_name(name)) {
        return std::nullopt;
    }
    // "bundled:about.html" becomes "file:data/about.html".
    return std::string(kBundledFolder) + std::string(name);
}

void ID_Controller::resolve(std::string& field, std::string_view name) {
    if (auto address = resolve_link(field)) {
        field = std::move(*address);
    } else {
        // Logged before clear(), which wipes the text the message quotes.
        log().warning("ID_Controller." + std::string(name) + ": not a bundled page: " + field);
        field.clear();
    }
}

void ID_Controller::on_create() {
    resolve(MIRABO_and_Rev, "MIRABO_and_Rev");
    resolve(MIRABO_ios_Rev, "MIRABO_ios_Rev");
    resolve(MIRABO_link, "MIRABO_link");
    resolve(PP_j_link, "PP_j_link");
    resolve(PP_e_link, "PP_e_link");
    resolve(Inquiry_link, "Inquiry_link");
}

void ID_Controller::on_start() {
    android_Rev_link = std::string(kStoreScheme) + android_app_id;
}

void ID_Controller::visit_fields(engine::FieldVisitor& fields) {
    fields.field("android_app_id", android_app_id);
    fields.field("android_Rev_link", android_Rev_link);
    fields.field("MIRABO_and_Rev", MIRABO_and_Rev);
    fields.field("MIRABO_ios_Rev", MIRABO_ios_Rev);
    fields.field("MIRABO_link", MIRABO_link);
    fields.field("PP_j_link", PP_j_link);
    fields.field("PP_e_link", PP_e_link);
    fields.field("Inquiry_link", Inquiry_link);
}

}  // namespace shell
