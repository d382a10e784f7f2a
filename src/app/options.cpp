/*
 * Turns the command line into an Options, or into one error line. parse_command_line splits each
 * argument into a flag and a value and looks the flag up in two tables: switches that set a bool,
 * and value flags whose function checks the text and stores it. The first problem ends the parse,
 * and the text at fault passes through quoted() so that it prints as plain ASCII. Rules about
 * pairs of flags wait until the whole line has been read. The usage text at the end is written by
 * hand beside the tables.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "app/escaped_text.h"
#include "engine/decimal.h"
#include "engine/fields.h"

namespace app {
namespace {

constexpr int kLargestWindow = 16384;
// Below one frame a second the frame time would leave what a frame step can honour.
constexpr double kSlowestFps = 1;
constexpr double kFastestFps = 1000;

struct Failure {
    std::string line;
};

// Appended piece by piece: GCC 12 at -O3 warns falsely about "'" + std::string(...).
std::string quoted(std::string_view text) {
    // escaped_text is called with its default limit, so at most 80 bytes of an argument are
    // quoted, then three dots.
    std::string out(1, '\'');
    out += escaped_text(text);
    out.push_back('\'');
    return out;
}

// For --lang fr the finished line reads: poppo: --lang: expected ja or en, got 'fr'.
Failure bad_value(std::string_view flag, std::string_view expected, std::string_view got) {
    return {std::string(flag) + ": expected " + std::string(expected) + ", got " + quoted(got)};
}

template <class Number>
std::optional<Number> parse_number(std::string_view text) {
    if constexpr (std::is_floating_point_v<Number>) {
        return engine::parse_decimal<Number>(text);
    } else {
        Number value{};
        // from_chars skips no blanks and takes no plus sign, and a number too big for the type
        // comes back as an error, so 18446744073709551616 is refused as a seed.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // A leftover character means the text was not only a number: in 12x parsing stops at the
        // x, before the end.
        if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
            return std::nullopt;
        }
        return value;
    }
}

std::optional<double> positive_number(std::string_view text) {
    const auto value = parse_number<double>(text);
    // NaN needs the finite test, since comparing it with 0 is false and would let it pass.
    if (!value || !std::isfinite(*value) || *value <= 0) {
        return std::nullopt;
    }
    return value;
}

// The flags that take a value, and what each does with it. A returned failure names the flag.
using ValueFlag = std::function<std::optional<Failure>(Options&, std::string_view)>;

// The table is built on the first call and then shared. Each function writes its option or returns
// a Failure; a flag given twice keeps its last value, except --set, which collects them. The keys
// view string literals, which live as long as the program.
const std::map<std::string_view, ValueFlag>& value_flags() {
    static const std::map<std::string_view, ValueFlag> flags = {
        {"--data-dir",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             // An empty value can arrive as --data-dir= or as an empty argument from the shell,
             // and must not turn into an empty path.
             if (v.empty()) {
                 return bad_value("--data-dir", "a folder", v);
             }
             o.data_dir = std::filesystem::path(v);
             return std::nullopt;
         }},
        {"--assets",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             if (v.empty()) {
                 return bad_value("--assets", "a folder", v);
             }
             o.assets_dir = std::filesystem::path(v);
             return std::nullopt;
         }},
        {"--lang",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             if (v != "ja" && v != "en") {
                 return bad_value("--lang", "ja or en", v);
             }
             o.language = std::string(v);
             return std::nullopt;
         }},
        {"--date",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             // The option is written before it is checked; on failure parse_command_line returns a
             // fresh CommandLine, so the empty value goes no further.
             o.date = engine::Date::parse(v);
             if (!o.date) {
                 return bad_value("--date", "a real day as YYYY-MM-DD", v);
             }
             return std::nullopt;
         }},
        {"--seed",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             // The type is unsigned, so from_chars refuses a minus sign rather than wrapping
             // round: -1 is an error.
             o.seed = parse_number<std::uint64_t>(v);
             if (!o.seed) {
                 return bad_value("--seed", "a whole number from 0 to 18446744073709551615", v);
             }
             return std::nullopt;
         }},
        {"--compass",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             const auto degrees = parse_number<double>(v);
             // The upper end is left out because 360 is the same heading as 0.
             if (!degrees || !std::isfinite(*degrees) || *degrees < 0 || *degrees >= 360) {
                 return bad_value("--compass", "degrees from 0 to below 360", v);
             }
             o.compass_heading = static_cast<float>(*degrees);
             return std::nullopt;
         }},
        {"--window",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             // For 1280x720 the x is at index 4, so the width is read from 1280 and the height
             // from 720. With no x both stay empty, and 1280x leaves an empty height text; the
             // test below refuses both.
             const auto x = v.find('x');
             const auto w =
                 x == std::string_view::npos ? std::nullopt : parse_number<int>(v.substr(0, x));
             const auto h =
                 x == std::string_view::npos ? std::nullopt : parse_number<int>(v.substr(x + 1));
             // An int may parse as negative, so the lower bound is needed as well; the order of
             // the tests keeps an empty optional from being read.
             if (!w || !h || *w < 1 || *h < 1 || *w > kLargestWindow || *h > kLargestWindow) {
                 return bad_value("--window", "WIDTHxHEIGHT such as 1280x720", v);
             }
             o.window_width = *w;
             o.window_height = *h;
             return std::nullopt;
         }},
        {"--pixel-ratio",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             const auto ratio = parse_number<double>(v);
             if (!ratio || !std::isfinite(*ratio) || *ratio < 0.25 || *ratio > 8) {
                 return bad_value("--pixel-ratio", "a number from 0.25 to 8, such as 2", v);
             }
             o.pixel_ratio = static_cast<float>(*ratio);
             return std::nullopt;
         }},
        {"--set",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             // This throwaway set only tests the form of the text. Whether the class and field
             // exist is checked by Game::check_switches, once the components are registered.
             engine::FieldOverrides check;
             if (!check.add(v)) {
                 return bad_value("--set", "Class.field=value", v);
             }
             o.field_switches.emplace_back(v);
             return std::nullopt;
         }},
        {"--scene",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             if (v.empty()) {
                 return bad_value("--scene", "a scene name", v);
             }
             o.scene = std::string(v);
             return std::nullopt;
         }},
        {"--fps",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             const auto fps = positive_number(v);
             // positive_number has ruled out 0 and NaN already, and the range keeps 1/fps, used as
             // a frame's length, between 1 ms and 1 s.
             if (!fps || *fps < kSlowestFps || *fps > kFastestFps) {
                 return bad_value("--fps", "a rate from 1 to 1000", v);
             }
             o.fps = *fps;
             return std::nullopt;
         }},
        {"--frames",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             o.frames = parse_number<std::uint64_t>(v);
             if (!o.frames || *o.frames == 0) {
                 return bad_value("--frames", "a positive whole number", v);
             }
             return std::nullopt;
         }},
        {"--seconds",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             o.seconds = positive_number(v);
             if (!o.seconds) {
                 return bad_value("--seconds", "a positive number", v);
             }
             return std::nullopt;
         }},
        {"--script",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             if (v.empty()) {
                 return bad_value("--script", "a file", v);
             }
             o.script = std::filesystem::path(v);
             return std::nullopt;
         }},
        {"--dump",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             if (v.empty()) {
                 return bad_value("--dump", "a file", v);
             }
             o.dump = std::filesystem::path(v);
             return std::nullopt;
         }},
        {"--screenshot",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             if (v.empty()) {
                 return bad_value("--screenshot", "a file", v);
             }
             o.screenshot = std::filesystem::path(v);
             return std::nullopt;
         }},
        {"--audio-out",
         [](Options& o, std::string_view v) -> std::optional<Failure> {
             if (v.empty()) {
                 return bad_value("--audio-out", "a file", v);
             }
             o.audio_out = std::filesystem::path(v);
             return std::nullopt;
         }},
    };
    return flags;
}

// Each switch maps to the bool member it sets, so a new one needs a row here and no code in the
// parser.
const std::map<std::string_view, bool Options::*>& switch_flags() {
    static const std::map<std::string_view, bool Options::*> flags = {
        {"--offline", &Options::offline},
        {"--fullscreen", &Options::fullscreen},
        {"--mute", &Options::mute},
        {"--headless", &Options::headless},
        {"--report-startup", &Options::report_startup},
    };
    return flags;
}

CommandLine failed(std::string line) {
    CommandLine result;
    result.action = CommandLine::Action::fail;
    result.error = "poppo: " + std::move(line);
    return result;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string_view>& arguments) {
    CommandLine result;
    Options& options = result.options;
    // Size alone cannot tell a typed --window 1280x720 from the default, so the flag itself is
    // remembered for the check after the loop and for the caller.
    bool window_given = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Help and version win over whatever follows them, but an earlier mistake is still
        // reported: --seed x --help fails at the seed.
        if (argument == "--help" || argument == "-h") {
            return {CommandLine::Action::help, {}, {}};
        }
        if (argument == "--version") {
            return {CommandLine::Action::version, {}, {}};
        }
        // The first equals sign splits, so --set=Train.speed=2 has the flag --set and the value
        // Train.speed=2. Without one, substr takes the whole argument as the flag.
        const auto equals = argument.find('=');
        const std::string_view flag = argument.substr(0, equals);

        if (auto found = switch_flags().find(flag); found != switch_flags().end()) {
            if (equals != std::string_view::npos) {
                return failed(std::string(flag) + ": takes no value, got " +
                              quoted(argument.substr(equals + 1)));
            }
            options.*(found->second) = true;
            continue;
        }
        auto found = value_flags().find(flag);
        if (found == value_flags().end()) {
            // Both cases fail; a single dash such as -x counts as an unexpected argument, since
            // only two dashes mark an option.
            if (argument.substr(0, 2) != "--") {
                return failed("unexpected argument " + quoted(argument) + " (see --help)");
            }
            return failed("unknown option " + quoted(argument) + " (see --help)");
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is used whatever it looks like, so --seed -5 reaches the seed's
            // own check; the increment keeps the loop from reading it again as a flag.
            value = arguments[++i];
        } else {
            return failed(std::string(flag) + ": missing value");
        }
        if (auto failure = found->second(options, value)) {
            return failed(failure->line);
        }
        window_given = window_given || flag == "--window";
    }
    // These checks follow the loop so that the order of the flags does not matter.
    if (options.fullscreen && window_given) {
        return failed("--fullscreen and --window cannot be used together");
    }
    if (options.frames && options.seconds) {
        return failed("--frames and --seconds cannot be used together");
    }
    if (options.audio_out && !options.headless) {
        return failed("--audio-out records a headless run; add --headless");
    }
    if (options.audio_out && options.mute) {
        return failed("--audio-out and --mute cannot be used together");
    }
    options.window_given = window_given;
    return result;
}

// Nothing ties this text to the tables or constants, so a flag, range or default changed above
// must be changed here too. The raw string ends at the first closing parenthesis followed by a
// double quote, so the text may not contain that pair.
std::string usage() {
    return R"(usage: poppo [options]
       poppo --help | --version

A steam train for small children, in Japanese and English.

  --data-dir DIR         where the save and preferences files live (default: the user's
                         data folder for poppo)
  --assets DIR           the generated assets (default: assets/ beside the program)
  --lang ja|en           the language instead of the system's
  --date YYYY-MM-DD      today's date instead of the clock's
  --offline              behave as if there were no network
  --seed N               seed the random numbers for a repeatable run
  --compass DEGREES      the compass heading to report (default 0; desktops have none)
  --fullscreen           fill the screen
  --window WxH           window size in pixels (default 1280x720)
  --pixel-ratio R        window pixels per CSS pixel, as a phone's browser reports it
                         (default 1); buttons grow to stay finger-sized
  --mute                 no sound
  --set Class.field=value
                         set a component's field in every scene (repeatable)
  --scene NAME           start in this scene instead of intro
  --headless             no window and no sound; an imagined display of --fps frames a second
  --fps N                display rate: headless, or the window's frame cap (default 60);
                         the game steps 60 times a second of display time at any rate
  --frames N             stop after N displayed frames
  --seconds S            stop after S seconds (headless without either: 10 seconds)
  --script FILE          timed input, one action a line (see below)
  --dump FILE.json       write the scene, stores, sounds and log tail after the run
  --screenshot FILE.png  render the last frame to a PNG at the window size
  --audio-out FILE.wav   headless: write the run's mixed sound to a WAV file (16-bit mono)
  --report-startup       print the time from start to the first presented frame
  --help                 show this text
  --version              show the version

Script lines (times in seconds; '#' starts a comment):
  at T tap X Y                 press and release at a world point
  at T tap-tag TAG             tap the centre of the oldest object with the tag
  at T tap-name NAME           tap the centre of the first object of that name on screen
  at T tap-component CLASS     tap the centre of the first object on screen with the component
  at T drag X1 Y1 X2 Y2 D      press at X1 Y1, move to X2 Y2 over D seconds, release
  at T press-px X Y            press and hold at a pixel, from the bottom left
  at T release                 let go
  at T offline | online        switch the network off or on
  at T focus-lost | focus-gained
)";
}

}  // namespace app
