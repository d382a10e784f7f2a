// Any argument list (the input split at NUL bytes): a run, help, version, or one error line; the
// options of a run are all in range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    std::size_t at = 0;
    while (at <= text.size() && arguments.size() < 64) {
        const std::size_t end = std::min(text.find('\0', at), text.size());
        arguments.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    const app::CommandLine command = app::parse_command_line(arguments);
    if (command.action == app::CommandLine::Action::fail) {
        if (command.error.rfind("poppo: ", 0) != 0 ||
            command.error.find_first_of("\n\r\x1b") != std::string::npos) {
            std::abort();
        }
        return 0;
    }
    const app::Options& o = command.options;
    if (!(o.fps >= 1 && o.fps <= 1000) || !std::isfinite(o.compass_heading) ||
        o.compass_heading < 0 || o.compass_heading >= 360 || o.window_width < 1 ||
        o.window_height < 1 || (o.seconds && !(std::isfinite(*o.seconds) && *o.seconds > 0))) {
        std::abort();
    }
    return 0;
}
