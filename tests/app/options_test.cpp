/*
 * Feeds argument lists to parse_command_line and checks the CommandLine that comes back: its
 * action, its options when the action is run, its one error line when it is fail. Two tables carry
 * most of the cases, one pairing a list with a condition on the Options, the other with the exact
 * error text. The last test covers help and version, which end the parse early, and searches the
 * usage text for the flags.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/options.h"

namespace {

using app::CommandLine;
using app::Options;
using app::parse_command_line;

// Taking a vector lets a test write parse({...}). The vector is gone after the call, but the views
// in it point at string literals, which last for the whole run.
CommandLine parse(std::vector<std::string_view> arguments) {
    return parse_command_line(arguments);
}

TEST(CommandLineParser, DefaultsWithoutArguments) {
    const CommandLine command = parse({});
    ASSERT_EQ(command.action, CommandLine::Action::run);
    const Options& o = command.options;
    EXPECT_EQ(o.scene, "intro");
    EXPECT_EQ(o.window_width, 1280);
    EXPECT_EQ(o.window_height, 720);
    EXPECT_DOUBLE_EQ(o.fps, 60);
    EXPECT_FALSE(o.headless || o.mute || o.offline || o.fullscreen);
    // An optional setting that was not given must be empty, not filled with a default, so that
    // later code can tell the two apart.
    EXPECT_FALSE(o.frames || o.seconds || o.language || o.date || o.seed);
}

// Values may follow as the next argument or after '=', and both forms appear here. The seed
// 18446744073709551615 is 2^64 - 1; read through a double it would round up to 2^64 and no longer
// fit.
TEST(CommandLineParser, GoodArgumentLists) {
    const struct {
        std::vector<std::string_view> arguments;
        // Looks only at the settings its row is about. An empty optional never equals a plain
        // value, so a flag that was accepted but not stored fails its row.
        std::function<bool(const Options&)> holds;
    } cases[] = {
        {{"--data-dir", "/tmp/d"}, [](const Options& o) { return o.data_dir == "/tmp/d"; }},
        {{"--assets=/a"}, [](const Options& o) { return o.assets_dir == "/a"; }},
        {{"--lang", "en"}, [](const Options& o) { return o.language == "en"; }},
        {{"--date", "2028-02-29"},
         [](const Options& o) {
             // 2028 is a leap year, so this day is real; the same day in 2027 is among the bad
             // lists.
             return o.date == engine::Date{2028, 2, 29};
         }},
        {{"--offline", "--mute", "--headless"},
         [](const Options& o) { return o.offline && o.mute && o.headless; }},
        {{"--seed", "18446744073709551615"},
         [](const Options& o) { return o.seed == 18446744073709551615ull; }},
        {{"--fullscreen"}, [](const Options& o) { return o.fullscreen; }},
        {{"--window", "800x600"},
         [](const Options& o) { return o.window_width == 800 && o.window_height == 600; }},
        {{"--set", "A.b=1", "--set=C.d=x=y"},
         [](const Options& o) {
             // Only the first '=' after --set ends the flag's name. "--set=C.d=x=y" therefore
             // leaves "C.d=x=y", whose value "x=y" keeps its own sign. Repeated switches are
             // collected in the order given.
             return o.field_switches == std::vector<std::string>{"A.b=1", "C.d=x=y"};
         }},
        {{"--scene", "MainScene"}, [](const Options& o) { return o.scene == "MainScene"; }},
        {{"--fps", "30"}, [](const Options& o) { return o.fps == 30; }},
        {{"--fps", "29.97"}, [](const Options& o) { return o.fps == 29.97; }},
        {{"--frames", "720"}, [](const Options& o) { return o.frames == 720u; }},
        {{"--seconds", "2.5"}, [](const Options& o) { return o.seconds == 2.5; }},
        {{"--script", "s.txt", "--dump", "d.json", "--screenshot", "a.png"},
         [](const Options& o) {
             return o.script == "s.txt" && o.dump == "d.json" && o.screenshot == "a.png";
         }},
        {{"--headless", "--audio-out", "r.wav"},
         [](const Options& o) { return o.audio_out == "r.wav"; }},
        {{"--compass", "270"}, [](const Options& o) { return o.compass_heading == 270; }},
        {{"--pixel-ratio", "2.5"}, [](const Options& o) { return o.pixel_ratio == 2.5f; }},
        {{}, [](const Options& o) { return !o.pixel_ratio.has_value(); }},
        {{"--report-startup"}, [](const Options& o) { return o.report_startup; }},
        // A flag's value may itself look like a flag.
        {{"--scene", "--help"}, [](const Options& o) { return o.scene == "--help"; }},
    };
    for (const auto& c : cases) {
        const CommandLine command = parse(c.arguments);
        // The options mean something only after a good parse, so a wrong action ends the test here
        // and shows the parser's error.
        ASSERT_EQ(command.action, CommandLine::Action::run)
            << c.arguments.front() << ": " << command.error;
        EXPECT_TRUE(c.holds(command.options)) << c.arguments.front();
    }
}

// Errors are compared in full, so a changed wording needs a change here. A NaN compares false with
// every number, so a range check that asks only "below 1 or above 1000" would let it pass; the
// test must be for lying inside. "0x600" is a width of 0, not a hexadecimal number. "--audio-out="
// has a value, an empty one, and so gets another message than "--fps" with nothing after it. The
// last rows hold flags that are good alone and clash or lack a partner.
TEST(CommandLineParser, BadArgumentListsGiveOneLineNamingTheFlagAndValue) {
    const struct {
        std::vector<std::string_view> arguments;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "poppo: unknown option '--bogus' (see --help)"},
        {{"stray"}, "poppo: unexpected argument 'stray' (see --help)"},
        {{"--fps", "0"}, "poppo: --fps: expected a rate from 1 to 1000, got '0'"},
        {{"--fps", "-5"}, "poppo: --fps: expected a rate from 1 to 1000, got '-5'"},
        {{"--fps", "fast"}, "poppo: --fps: expected a rate from 1 to 1000, got 'fast'"},
        {{"--fps", "nan"}, "poppo: --fps: expected a rate from 1 to 1000, got 'nan'"},
        {{"--fps", "1e-300"}, "poppo: --fps: expected a rate from 1 to 1000, got '1e-300'"},
        {{"--compass", "nan"}, "poppo: --compass: expected degrees from 0 to below 360, got 'nan'"},
        {{"--compass", "-nan"},
         "poppo: --compass: expected degrees from 0 to below 360, got '-nan'"},
        {{"--date", "2027-13-40"},
         "poppo: --date: expected a real day as YYYY-MM-DD, got '2027-13-40'"},
        {{"--date", "2027-02-29"},
         "poppo: --date: expected a real day as YYYY-MM-DD, got '2027-02-29'"},
        {{"--lang", "fr"}, "poppo: --lang: expected ja or en, got 'fr'"},
        {{"--window", "800"}, "poppo: --window: expected WIDTHxHEIGHT such as 1280x720, got '800'"},
        {{"--window", "0x600"},
         "poppo: --window: expected WIDTHxHEIGHT such as 1280x720, got '0x600'"},
        {{"--frames", "0"}, "poppo: --frames: expected a positive whole number, got '0'"},
        {{"--frames", "1.5"}, "poppo: --frames: expected a positive whole number, got '1.5'"},
        {{"--seconds", "0"}, "poppo: --seconds: expected a positive number, got '0'"},
        {{"--seed", "-1"},
         "poppo: --seed: expected a whole number from 0 to 18446744073709551615, got '-1'"},
        {{"--set", "nodot=1"}, "poppo: --set: expected Class.field=value, got 'nodot=1'"},
        {{"--compass", "360"}, "poppo: --compass: expected degrees from 0 to below 360, got '360'"},
        {{"--pixel-ratio", "0"},
         "poppo: --pixel-ratio: expected a number from 0.25 to 8, such as 2, got '0'"},
        {{"--pixel-ratio", "inf"},
         "poppo: --pixel-ratio: expected a number from 0.25 to 8, such as 2, got 'inf'"},
        {{"--fps"}, "poppo: --fps: missing value"},
        {{"--mute=yes"}, "poppo: --mute: takes no value, got 'yes'"},
        {{"--fullscreen", "--window", "800x600"},
         "poppo: --fullscreen and --window cannot be used together"},
        {{"--frames", "10", "--seconds", "1"},
         "poppo: --frames and --seconds cannot be used together"},
        {{"--audio-out", "r.wav"}, "poppo: --audio-out records a headless run; add --headless"},
        {{"--headless", "--mute", "--audio-out", "r.wav"},
         "poppo: --audio-out and --mute cannot be used together"},
        {{"--headless", "--audio-out="}, "poppo: --audio-out: expected a file, got ''"},
    };
    for (const auto& c : cases) {
        const CommandLine command = parse(c.arguments);
        // These checks do not stop the test, so one run shows every row that is off.
        EXPECT_EQ(command.action, CommandLine::Action::fail) << c.error;
        EXPECT_EQ(command.error, c.error);
    }
}

TEST(CommandLineParser, HelpAndVersionWinOverWhatFollows) {
    // "--bogus" alone is an error, so getting help here shows that the parse ends at --help.
    EXPECT_EQ(parse({"--help", "--bogus"}).action, CommandLine::Action::help);
    // A flag that comes earlier does not get in the way either.
    EXPECT_EQ(parse({"--headless", "--version"}).action, CommandLine::Action::version);
    EXPECT_EQ(app::kVersion, "poppo 0.1.0");
    // Every flag the parser takes is in the usage text.
    for (const char* flag :
         {"--data-dir",  "--assets",     "--lang",       "--date",    "--offline",
          "--seed",      "--fullscreen", "--window",     "--mute",    "--set",
          "--scene",     "--headless",   "--fps",        "--frames",  "--seconds",
          "--script",    "--dump",       "--screenshot", "--compass", "--report-startup",
          "--audio-out", "--pixel-ratio"}) {
        // Looks for the flag's text anywhere in the usage. The list above is kept by hand, so a
        // new flag is checked only once it is added there.
        EXPECT_NE(app::usage().find(flag), std::string::npos) << flag;
    }
}

}  // namespace
