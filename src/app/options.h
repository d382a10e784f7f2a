#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date.h"

namespace app {

inline constexpr std::string_view kVersion = "poppo " POPPO_VERSION;

// Everything the command line can say about one run.
struct Options {
    std::optional<std::filesystem::path> data_dir;
    std::optional<std::filesystem::path> assets_dir;
    std::optional<std::string> language;  // "ja" or "en"
    std::optional<engine::Date> date;
    bool offline = false;
    std::optional<std::uint64_t> seed;
    float compass_heading = 0;

    bool fullscreen = false;
    bool window_given = false;  // --window was on the command line
    int window_width = 1280;
    int window_height = 720;
    // Window pixels per CSS pixel, as a phone's browser would report: sizes the finger targets.
    std::optional<float> pixel_ratio;
    bool mute = false;

    std::vector<std::string> field_switches;  // "Class.field=value"
    std::string scene = "intro";

    bool headless = false;
    double fps = 60;
    std::optional<std::uint64_t> frames;
    std::optional<double> seconds;

    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dump;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> audio_out;  // headless: the run's mixed sound
    bool report_startup = false;
};

struct CommandLine {
    enum class Action { run, help, version, fail };

    Action action = Action::run;
    Options options;
    std::string error;  // one line, when the action is fail
};

// Reads the arguments after the program name. Values may follow their flag as the next argument
// or after '='.
CommandLine parse_command_line(const std::vector<std::string_view>& arguments);

std::string usage();

}  // namespace app
