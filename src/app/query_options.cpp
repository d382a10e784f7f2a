#include "app/query_options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/escaped_text.h"

namespace app {
namespace {

// The query names a player may set; each is the command-line flag of the same name.
constexpr std::array<std::string_view, 7> kSettings = {"lang",  "date",    "seed", "set",
                                                       "scene", "offline", "mute"};

bool has_control_character(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

std::vector<std::string> as_arguments(const std::string& name, const std::string& value) {
    std::vector<std::string> arguments{"--" + name};
    if (!value.empty()) {
        arguments.push_back(value);
    }
    return arguments;
}

CommandLine parsed(const std::vector<std::string>& arguments) {
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return parse_command_line(views);
}

}  // namespace

QueryOptions options_from_query(const std::vector<std::pair<std::string, std::string>>& query) {
    QueryOptions result;
    std::vector<std::string> accepted;
    for (const auto& [name, value] : query) {
        // Appended, not "'" + ...: GCC 12's -Wrestrict misreads that form in optimised builds.
        const std::string shown = std::string("'").append(escaped_text(name)).append("'");
        if (has_control_character(name) || has_control_character(value)) {
            result.refused.push_back(shown + " holds a control character");
        } else if (name == "dump") {
            result.dump = true;
        } else if (std::find(kSettings.begin(), kSettings.end(), name) == kSettings.end()) {
            result.refused.push_back(shown + " is not a setting");
        } else if (const CommandLine alone = parsed(as_arguments(name, value));
                   alone.action != CommandLine::Action::run) {
            result.refused.push_back(alone.error);
        } else {
            const auto arguments = as_arguments(name, value);
            accepted.insert(accepted.end(), arguments.begin(), arguments.end());
        }
    }
    // Each stands alone; together they read as they did one by one.
    result.options = parsed(accepted).options;
    return result;
}

}  // namespace app
