/*
 * Turns a JSON file of at most 1 MiB into override strings, going from the raw read through a
 * parse that cannot throw to two nested loops over classes and fields. A fault in the file as a
 * whole ends the load before any override is set, while a bad entry is skipped alone and its
 * neighbours still apply.
 */
#include "app/settings_file.h"

#include <nlohmann/json.hpp>

#include "engine/regular_file.h"

namespace app {
namespace {

constexpr std::size_t kMaxBytes = 1024 * 1024;

}  // namespace

void load_settings_file(const std::filesystem::path& file, engine::FieldOverrides& overrides,
                        engine::Log& log) {
    const engine::FileRead read = engine::read_regular_file(file, kMaxBytes, engine::Links::follow);
    if (read.outcome == engine::FileRead::Outcome::missing) {
        log.info("settings: no file at " + file.string() + "; using built-in values");
        return;
    }
    if (!read.ok()) {
        log.warning("settings: " + file.string() + " " + read.describe() +
                    "; using built-in values");
        return;
    }
    // The false turns off exceptions, so malformed text comes back as a discarded value that the
    // next check catches.
    const auto settings = nlohmann::json::parse(read.bytes, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        log.warning("settings: " + file.string() + " is not a JSON object; using built-in values");
        return;
    }
    for (const auto& [component, fields] : settings.items()) {
        if (!fields.is_object()) {
            log.warning("settings: entry " + component + " is not an object; skipped");
            continue;
        }
        for (const auto& [field, value] : fields.items()) {
            // Strings go through get because dump would keep their JSON quotes; for booleans and
            // numbers dump gives the bare text, such as true or 0.5.
            if (value.is_string()) {
                overrides.set(component, field, value.get<std::string>());
            } else if (value.is_boolean() || value.is_number()) {
                overrides.set(component, field, value.dump());
            } else {
                log.warning("settings: " + component + "." + field +
                            " is not a plain value; skipped");
            }
        }
    }
}

}  // namespace app
