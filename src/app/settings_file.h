#pragma once

#include <filesystem>

#include "engine/fields.h"
#include "engine/log.h"

namespace app {

// Reads the settings shipped with the game ({"Class": {"field": value}}) into the switches that
// components receive before their creation step. The command line's --set entries are added after
// and win. A missing or damaged file is logged and leaves the components' own defaults in place.
void load_settings_file(const std::filesystem::path& file, engine::FieldOverrides& overrides,
                        engine::Log& log);

}  // namespace app
