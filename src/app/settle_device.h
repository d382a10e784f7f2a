#pragma once

#include <string>

#include "app/options.h"
#include "platform/host_device.h"

namespace app {

// The device every program hands the game, as the options settle it: the language they name or
// else the system's, and their date, network switch and compass heading.
platform::DeviceSettings settle_device(const Options& options, const std::string& system_language);

}  // namespace app
