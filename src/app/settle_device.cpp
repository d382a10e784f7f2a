/*
 * Turns the options into the device settings the game sees; language_given records whether the
 * language was named or merely taken from the system.
 */
#include "app/settle_device.h"

namespace app {

platform::DeviceSettings settle_device(const Options& options, const std::string& system_language) {
    platform::DeviceSettings settings;
    settings.language = options.language ? *options.language : system_language;
    settings.language_given = options.language.has_value();
    settings.date = options.date;
    settings.offline = options.offline;
    settings.compass_heading = options.compass_heading;
    return settings;
}

}  // namespace app
