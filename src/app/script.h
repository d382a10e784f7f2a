#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace app {

// One timed line of a script. Points are world coordinates except for press-px.
struct ScriptAction {
    enum class Kind {
        tap,
        tap_tag,
        tap_name,
        tap_component,
        drag,
        press_px,
        release,
        offline,
        online,
        focus_lost,
        focus_gained,
    };

    double at = 0;
    Kind kind = Kind::tap;
    engine::Vec2 from;  // tap, drag start, press-px
    engine::Vec2 to;    // drag end
    double duration = 0;
    std::string target;  // tag, name or component class
    int line = 0;
};

struct Script {
    std::vector<ScriptAction> actions;  // sorted by time; ties keep their order in the file
    std::string error;                  // "FILE:LINE: why", when a line could not be read

    bool ok() const { return error.empty(); }
};

// The largest script read; anything longer is surely not a hand-written test.
inline constexpr std::size_t kMaxScriptBytes = 1024 * 1024;

// `source` names the script in error messages. A UTF-8 byte-order mark at the start is skipped;
// bytes of the script quoted in an error are escaped.
Script parse_script(std::string_view text, std::string_view source);
Script load_script(const std::filesystem::path& path);

}  // namespace app
