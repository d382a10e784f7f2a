// Any bytes as a --script file: a script in time order, or one error line of printable bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const app::Script script = app::parse_script(text, "fuzz.txt");
    if (!script.ok()) {
        for (const char c : script.error) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x7f) {
                std::abort();  // an error line carries no raw control or high bytes
            }
        }
        if (!script.actions.empty()) {
            std::abort();
        }
        return 0;
    }
    double last = 0;
    for (const app::ScriptAction& action : script.actions) {
        if (!std::isfinite(action.at) || action.at < last || action.duration < 0) {
            std::abort();
        }
        last = action.at;
    }
    return 0;
}
