/*
 * Runs the built program as a child process and checks what a user or a shell script sees of it:
 * exit status, message lines, screenshots, dumps and the files it leaves in its data folder. A
 * test gets its own temporary root from the fixture, builds a command line, mostly through
 * headless(), and hands it to run(), which collects status, output and errors. Exit status 2
 * stands for a refused start and 1 for an output that could not be written. Tests that need a
 * window run the program under xvfb-run and are skipped where that is not installed.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "binary_run.h"
#include "tiny_assets.h"

namespace {

using e2e::lines_of;
using e2e::Outcome;
using e2e::read_all;
using e2e::run_program;

namespace fs = std::filesystem;

// A data folder, an assets folder and room for outputs, removed afterwards.
class Poppo : public ::testing::Test {
  protected:
    Poppo() {
        // Process id and test name keep test processes running side by side out of each other's
        // folders. The name can be asked for here because the fixture is constructed while its
        // test is the current one.
        root = fs::temp_directory_path() /
               ("poppo-e2e-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run never reaches the destructor, and process ids are reused, so leftovers may
        // already lie here.
        fs::remove_all(root);
        fs::create_directories(root / "data");
        testing_support::write_tiny_assets(root / "assets");
    }
    ~Poppo() override { fs::remove_all(root); }

    // `program` is replaced when something else has to start the game, such as bash, env or
    // xvfb-run; the game's path then travels among the arguments.
    Outcome run(std::vector<std::string> arguments,
                const std::map<std::string, std::string>& env_changes = {},
                const std::string& program = POPPO_BINARY) {
        return run_program(program, std::move(arguments), env_changes, root);
    }

    // Uses the fixture's own data and assets folders, so saves never land in the home folder of
    // whoever runs the tests. The extra arguments follow the fixed ones.
    std::vector<std::string> headless(std::vector<std::string> more) {
        std::vector<std::string> arguments{"--headless", "--data-dir", (root / "data").string(),
                                           "--assets", (root / "assets").string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }

    fs::path root;
};

// Width and height from a PNG's header chunk.
std::optional<std::pair<std::uint32_t, std::uint32_t>> png_size(const fs::path& file) {
    const std::string bytes = read_all(file);
    // The 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type, then width at
    // 16 and height at 20, four bytes each. The size check comes first, so the reads below stay
    // inside the string.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return std::nullopt;
    }
    auto big_endian = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // PNG numbers come highest byte first: 00 00 05 00 gives 5 * 256 = 1280. Without the
            // cast a byte of 0x80 or more could be a negative char, whose sign bits would
            // overwrite the bytes gathered before it.
            value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    return std::pair{big_endian(16), big_endian(20)};
}

// The store files in `folder` (the save at least) hold what the stores wrote, and nothing was
// found damaged.
void expect_store_files_whole(const fs::path& folder) {
    // A failed ASSERT leaves only this helper; the calling test is marked failed but goes on.
    ASSERT_TRUE(fs::exists(folder / "save.json"));
    for (const char* name : {"save.json", "preferences.json"}) {
        // The preferences may be missing, as not every run writes them. The check for a .bad-1
        // file stands outside this condition, so it counts even when the file itself is gone.
        if (fs::exists(folder / name)) {
            EXPECT_FALSE(
                nlohmann::json::parse(read_all(folder / name), nullptr, false).is_discarded())
                << name;
        }
        EXPECT_FALSE(fs::exists(folder / (std::string(name) + ".bad-1"))) << name;
    }
}

// rfind with position 0 matches only at the very start, so the usage text must be the first thing
// printed.
TEST_F(Poppo, HelpAndVersionExitZero) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: poppo", 0), 0u);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "poppo 0.1.0\n");
}

TEST_F(Poppo, BadInputExitsTwoWithOneClearLine) {
    std::ofstream(root / "script.txt") << "# warm up\nat 1 tap 0 0\nat 2 jump\n";
    const std::string script = (root / "script.txt").string();
    const std::string assets = (root / "assets").string();
    const std::string locked = (root / "locked").string();
    // A folder of the lock's name stands where the game wants its lock file, which the last case
    // below relies on.
    fs::create_directories(root / "locked" / "poppo.lock");
    // Pairs a command line with the complete text expected on the error stream. When adding bytes
    // as hex escapes, mind that C++ takes every hex digit that follows: "\xff/d" works because the
    // slash ends the escape, while "\xffd" would not.
    const struct {
        std::vector<std::string> arguments;
        std::string line;
    } cases[] = {
        {{"--bogus"}, "poppo: unknown option '--bogus' (see --help)"},
        {{"--fps", "0"}, "poppo: --fps: expected a rate from 1 to 1000, got '0'"},
        {{"--date", "2027-13-40"},
         "poppo: --date: expected a real day as YYYY-MM-DD, got '2027-13-40'"},
        {headless({"--script", script}), "poppo: " + script + ":3: unknown action 'jump'"},
        {headless({"--script", (root / "none.txt").string()}),
         "poppo: --script: cannot read '" + (root / "none.txt").string() + "'"},
        {headless({"--scene", "Nowhere"}), "poppo: --scene: no scene named 'Nowhere'"},
        {{"--headless", "--assets", "/nonexistent"},
         "poppo: --assets: cannot read /nonexistent/manifest.json"},
        {headless({"--dump", "/nonexistent/d.json"}),
         "poppo: --dump: no folder '/nonexistent' to write into"},
        {headless({"--set", "NoSuchScript.speed=1"}),
         "poppo: --set: no component class 'NoSuchScript' (in 'NoSuchScript.speed=1')"},
        {headless({"--set", "GameControllerScript.no_such_field=1"}),
         "poppo: --set: GameControllerScript has no field 'no_such_field'"},
        {headless({"--set", "GameControllerScript.bg_kirikae=fast"}),
         "poppo: --set: GameControllerScript.bg_kirikae: 'fast' does not fit that field"},
        {headless({"--set", "GameControllerScript.bg_kirikae=99"}),
         "poppo: --set: GameControllerScript.bg_kirikae: '99' is outside 0 to 7"},
        {headless({"--set", "sp_Freight_BTN.list=99"}),
         "poppo: --set: sp_Freight_BTN.list: '99' is outside 0 to 6"},
        {headless({"--set", "sp_Freight_BTN.list=-1"}),
         "poppo: --set: sp_Freight_BTN.list: '-1' is outside 0 to 6"},
        {headless({"--set", "GameControllerScript.speed_densha=nan"}),
         "poppo: --set: GameControllerScript.speed_densha: 'nan' does not fit that field"},
        {{"--compass", "nan"}, "poppo: --compass: expected degrees from 0 to below 360, got 'nan'"},
        {{"--fps", "1e-300"}, "poppo: --fps: expected a rate from 1 to 1000, got '1e-300'"},
        {{"--lang", "e\nn"}, "poppo: --lang: expected ja or en, got 'e\\x0an'"},
        // Outside text reaches the terminal without its control characters or broken bytes.
        {{"--headless", "--assets", "/none\x1b[2J"},
         "poppo: --assets: cannot read /none\\x1b[2J/manifest.json"},
        {headless({"--dump", "/none\xff/d.json"}),
         "poppo: --dump: no folder '/none\\xff' to write into"},
        // Refused before the run, not after it.
        {headless({"--dump", "."}), "poppo: --dump: '.' is a folder; name a file to write"},
        {headless({"--screenshot", assets}),
         "poppo: --screenshot: '" + assets + "' is a folder; name a file to write"},
        {{"--headless", "--assets", assets, "--data-dir", "/"},
         "poppo: --data-dir: '/' is the root of the file system; give the game a folder of its "
         "own"},
        {{"--headless", "--assets", assets, "--data-dir", locked},
         "poppo: data folder '" + locked +
             "': poppo.lock is a folder; remove it, then start again"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.line;
        // The whole error output is compared with a list of one line, so an additional message
        // fails as well. This is also why the newline inside 'e\nn' has to come out as \x0a:
        // printed raw, it would make two lines.
        EXPECT_EQ(lines_of(outcome.err), std::vector<std::string>{c.line});
    }
}

// Counterpart to the refused --set cases: 7 is the top of the range 0 to 7 named there, so this
// holds the upper bound as allowed, and the dump shows that the value reached the component.
TEST_F(Poppo, SwitchesThatFitStartTheGame) {
    const fs::path dump = root / "d.json";
    const Outcome outcome =
        run(headless({"--scene", "MainScene", "--frames", "2", "--set",
                      "GameControllerScript.bg_kirikae=7", "--dump", dump.string()}));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const auto json = nlohmann::json::parse(read_all(dump));
    // Without this flag a dump that holds no such component would pass, since the expectation in
    // the loop would never run.
    bool found = false;
    for (const auto& object : json["objects"]) {
        if (object["components"].contains("GameControllerScript")) {
            EXPECT_EQ(object["components"]["GameControllerScript"]["bg_kirikae"], 7);
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(Poppo, HeadlessRunWritesScreenshotAndDump) {
    const fs::path png = root / "a.png";
    const fs::path dump = root / "d.json";
    const Outcome outcome = run(headless({"--seconds", "2", "--screenshot", png.string(), "--dump",
                                          dump.string(), "--date", "2027-01-01", "--seed", "7"}));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // No --window is given, so this is the default size.
    EXPECT_EQ(png_size(png), (std::pair<std::uint32_t, std::uint32_t>{1280, 720}));

    const auto json = nlohmann::json::parse(read_all(dump), nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    EXPECT_EQ(json["scene"], "TitleScene");  // the intro hands over at once
    // Two seconds in steps of 1/60 s are 120. The count is exact because headless time follows the
    // steps and not the clock on the wall.
    EXPECT_EQ(json["frame"], 120);
    EXPECT_DOUBLE_EQ(json["time"].get<double>(), 2.0);
    ASSERT_TRUE(json["objects"].is_array());
    ASSERT_FALSE(json["objects"].empty());
    for (const char* field : {"id", "name", "template", "tags", "parent", "position", "scale",
                              "rotation", "alpha", "active", "components"}) {
        // Only the first object is looked at: this checks which fields the dump offers, while
        // their values are left to other tests.
        EXPECT_TRUE(json["objects"][0].contains(field)) << field;
    }
    EXPECT_TRUE(json["save_store"].is_object());
    EXPECT_TRUE(json["preferences"].is_object());
    EXPECT_TRUE(json["sounds"].is_object());
    EXPECT_TRUE(json["opened"].is_array());
    EXPECT_TRUE(json["log_tail"].is_array());
}

TEST_F(Poppo, ScreenshotTakesTheWindowSizeAndFramesEndTheRun) {
    const fs::path png = root / "small.png";
    const fs::path dump = root / "d.json";
    // --frames counts frames of the display, here five at 30 Hz, while "frame" in the dump counts
    // the steps of the game.
    const Outcome outcome = run(headless({"--window", "320x200", "--frames", "5", "--fps", "30",
                                          "--screenshot", png.string(), "--dump", dump.string()}));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(png_size(png), (std::pair<std::uint32_t, std::uint32_t>{320, 200}));
    const auto json = nlohmann::json::parse(read_all(dump));
    // Five frames of a 30 Hz display are ten steps of 1/60 s.
    EXPECT_EQ(json["frame"], 10);
    // 5 / 30 and ten times 1/60 are both about 0.1667 s, but a sum of steps may differ in the last
    // digits, hence the tolerance.
    EXPECT_NEAR(json["time"].get<double>(), 5.0 / 30.0, 1e-6);
}

// A phone's browser reports two window pixels a CSS pixel; told the same, the desktop grows the
// "+" button to a finger's 48 CSS pixels (1.28 world units at 375 CSS pixels of height).
TEST_F(Poppo, APixelRatioGrowsTheButtonsForFingers) {
    // Starts the game with the extra arguments and returns the pixel ratio it reports, then the
    // growth of the button. The window stays at 1334x750 in both calls, so the ratio alone makes
    // the difference.
    const auto plus_growth = [&](std::vector<std::string> more) {
        const fs::path dump = root / "d.json";
        more.insert(more.end(), {"--scene", "MainScene", "--window", "1334x750", "--frames", "3",
                                 "--dump", dump.string()});
        const Outcome outcome = run(headless(more));
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        const auto json = nlohmann::json::parse(read_all(dump), nullptr, false);
        for (const auto& object : json["objects"]) {
            if (object["name"] == "Heart_plus_Btn") {
                return std::pair{json["pixel_ratio"].get<double>(),
                                 object["components"]["ScreenAnchor"]["grow"].get<double>()};
            }
        }
        // The lambda must still return a pair, and ADD_FAILURE does not end the test; the zeros
        // make the comparisons below fail too.
        ADD_FAILURE() << "no Heart_plus_Btn";
        return std::pair{0.0, 0.0};
    };
    const auto [ratio, grown] = plus_growth({"--pixel-ratio", "2"});
    EXPECT_DOUBLE_EQ(ratio, 2.0);
    // 750 window pixels at ratio 2 are 375 CSS pixels for a view 10 units high, so 48 of them are
    // 48 / 375 * 10 = 1.28 units.
    EXPECT_NEAR(grown, 1.28, 1e-3);
    const auto [desktop_ratio, desktop_grown] = plus_growth({});
    EXPECT_DOUBLE_EQ(desktop_ratio, 1.0);
    // Exactly 1 and not merely near it: with no ratio given the button must keep its size
    // untouched.
    EXPECT_DOUBLE_EQ(desktop_grown, 1.0);
}

// On Linux /dev/full can be opened but refuses each write as if the disk were full. The fault
// therefore shows only when the output is written, which gives status 1, not the 2 of a path
// refused before the run.
TEST_F(Poppo, AnOutputThatCannotBeWrittenExitsOneAndSaysSo) {
    for (const char* flag : {"--screenshot", "--dump"}) {
        const Outcome outcome = run(headless({"--frames", "2", flag, "/dev/full"}));
        EXPECT_EQ(outcome.status, 1) << flag;
        std::vector<std::string> said;  // the program's own lines, not the debug build's log
        for (const std::string& line : lines_of(outcome.err)) {
            if (line.rfind("poppo: ", 0) == 0) {
                said.push_back(line);
            }
        }
        ASSERT_EQ(said.size(), 1u) << outcome.err;
        // Compares the start of the line only, leaving whatever follows the file name free.
        EXPECT_EQ(said[0].rfind(std::string("poppo: ") + flag + ": cannot write '/dev/full'", 0),
                  0u)
            << said[0];
    }
}

TEST_F(Poppo, ADumpHoldsTextsThatAreNotUtf8) {
    const fs::path dump = root / "d.json";
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8. nlohmann's dump throws on such text by
    // default, so a log line naming this folder would cost the whole dump if it were passed on
    // unchanged.
    const std::string folder = (root / "d\xff\xfe").string();  // names it in its log lines
    const Outcome outcome =
        run({"--headless", "--data-dir", folder, "--assets", (root / "assets").string(), "--frames",
             "2", "--dump", dump.string()});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const auto json = nlohmann::json::parse(read_all(dump), nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    bool replaced = false;
    for (const auto& line : json["log_tail"]) {
        // EF BF BD is the replacement character U+FFFD in UTF-8. The "d" before it ties the match
        // to the folder's name, and a single such line is enough.
        replaced = replaced || line.get<std::string>().find("d\xef\xbf\xbd") != std::string::npos;
    }
    EXPECT_TRUE(replaced) << json["log_tail"].dump();
}

// A closed standard stream, or a reader of the messages that went away, ends nothing.
TEST_F(Poppo, StandardStreamsThatAreGoneEndNothing) {
    const std::string poppo = std::string(POPPO_BINARY) + " --headless --assets '" +
                              (root / "assets").string() + "' --data-dir '" +
                              (root / "data").string() + "' --scene MainScene --seconds 2";
    // `2>&-` starts the game with its error stream closed. In the second run `true` ends without
    // reading, so messages meet a broken pipe. The status of a pipeline is that of its last
    // command, so the game's own is taken from PIPESTATUS, which plain sh lacks; that is why bash
    // runs this.
    const Outcome outcome = run(
        {"-c", poppo + " --dump '" + (root / "closed.json").string() + "' 2>&-; echo closed=$?; " +
                   poppo + " --dump '" + (root / "piped.json").string() +
                   "' 2>&1 | true; echo piped=${PIPESTATUS[0]}"},
        {}, "bash");
    EXPECT_NE(outcome.out.find("closed=0"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("piped=0"), std::string::npos) << outcome.out;
    for (const char* name : {"closed.json", "piped.json"}) {
        EXPECT_FALSE(nlohmann::json::parse(read_all(root / name), nullptr, false).is_discarded())
            << name;
    }
    // No message went into a file the game opened in a closed stream's place: the lock, held
    // all along, would have taken the number of the closed stderr.
    expect_store_files_whole(root / "data");
    EXPECT_EQ(fs::file_size(root / "data" / "poppo.lock"), 0u);
}

// Without --data-dir the saves go where the XDG rules say.
TEST_F(Poppo, TheDataFolderFollowsXdgDataHome) {
    // HOME points into the test's root, so the two cases that fall back on it leave the real home
    // folder alone.
    const fs::path home = root / "home";
    const struct {
        std::string xdg;
        fs::path folder;
    } cases[] = {
        {(root / "xdg").string(), root / "xdg" / "poppo"},
        {"", home / ".local" / "share" / "poppo"},          // empty counts as unset
        {"relative", home / ".local" / "share" / "poppo"},  // a relative one is ignored
    };
    for (const auto& c : cases) {
        // The last two cases expect the same folder; a save left by the first of them would let
        // the other pass without writing anything.
        fs::remove_all(c.folder);
        // Through env(1), which can also set a variable to the empty string.
        const Outcome outcome =
            run({"HOME=" + home.string(), "XDG_DATA_HOME=" + c.xdg, POPPO_BINARY, "--headless",
                 "--assets", (root / "assets").string(), "--scene", "MainScene", "--frames", "2"},
                {}, "env");
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_TRUE(fs::exists(c.folder / "save.json")) << c.xdg;
        EXPECT_FALSE(fs::exists(root / "relative")) << c.xdg;
        EXPECT_FALSE(fs::exists(c.folder / "poppo")) << c.xdg;  // the name once, not twice
    }
}

// The folder of older versions (the name twice) moves up at the first start, hearts and all.
TEST_F(Poppo, AnOldDataFolderMovesUpWithItsHearts) {
    const fs::path folder = root / "xdg" / "poppo";
    const fs::path old = folder / "poppo";
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (root / "xdg").string()}};
    // One short launch on the given day, returning the hearts it saved. Without --data-dir among
    // the extra arguments, XDG_DATA_HOME decides and the game uses `folder`.
    const auto play = [&](std::vector<std::string> more, const std::string& date) {
        std::vector<std::string> arguments = {"--headless",
                                              "--assets",
                                              (root / "assets").string(),
                                              "--scene",
                                              "MainScene",
                                              "--date",
                                              date,
                                              "--frames",
                                              "2",
                                              "--dump",
                                              (root / "d.json").string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const Outcome outcome = run(arguments, env);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return nlohmann::json::parse(read_all(root / "d.json"))["save_store"]["heartCount"];
    };
    play({"--data-dir", old.string()}, "2027-01-01");
    const auto hearts = play({"--data-dir", old.string()}, "2027-01-02");  // a daily grant more
    // The second day's grant lifts the count above 8, so the comparison below can tell the moved
    // save from one begun afresh.
    ASSERT_GT(hearts.get<int>(), 8);

    // The date stays that of the last launch, so no further daily grant changes the number.
    EXPECT_EQ(play({}, "2027-01-02"), hearts);
    EXPECT_FALSE(fs::exists(old));
    expect_store_files_whole(folder);
    EXPECT_EQ(play({}, "2027-01-02"), hearts);  // and once only
}

TEST_F(Poppo, WithoutADisplayAWindowRunExitsTwoNamingTheWayOut) {
    const Outcome outcome =
        run({"--seconds", "1", "--data-dir", (root / "data").string()}, {{"DISPLAY", ""},
                                                                         {"WAYLAND_DISPLAY", ""},
                                                                         {"SDL_VIDEODRIVER", ""},
                                                                         {"XDG_RUNTIME_DIR", ""}});
    EXPECT_EQ(outcome.status, 2);
    const auto lines = lines_of(outcome.err);
    ASSERT_EQ(lines.size(), 1u) << outcome.err;
    EXPECT_NE(lines[0].find("--headless"), std::string::npos);
    EXPECT_NE(lines[0].find("xvfb-run"), std::string::npos);
}

// Adds a virtual X server to the fixture, so the windowed path can be tested on machines without a
// screen. A skip in SetUp keeps the test body from running, and the folders are still removed.
class PoppoWindow : public Poppo {
  protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
            GTEST_SKIP() << "xvfb-run is not installed";
        }
    }
    // xvfb-run takes its own options first, then the command: `-a`, the game, the game's
    // arguments. With `-a` it looks for a free server number, so that tests running side by side
    // do not collide.
    Outcome run_in_xvfb(std::vector<std::string> arguments,
                        std::map<std::string, std::string> env = {}) {
        // The leak check stays on: the program itself suppresses only D-Bus's leaks.
        arguments.insert(arguments.begin(), {"-a", POPPO_BINARY});
        return run(arguments, env, "xvfb-run");
    }
};

TEST_F(PoppoWindow, OpensDrawsAndEndsAfterItsSeconds) {
    const fs::path dump = root / "d.json";
    const Outcome outcome =
        run_in_xvfb({"--seconds", "3", "--data-dir", (root / "data").string(), "--assets",
                     (root / "assets").string(), "--dump", dump.string()});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const auto json = nlohmann::json::parse(read_all(dump));
    // Lower bounds only, unlike the exact 120 steps of the headless run: how far a windowed run
    // gets past its three seconds is left open.
    EXPECT_GE(json["time"].get<double>(), 3.0);
    EXPECT_GT(json["frame"].get<int>(), 10);
}

TEST_F(PoppoWindow, WithoutAnAudioDeviceItPlaysSilently) {
    const Outcome outcome = run_in_xvfb({"--seconds", "1", "--data-dir", (root / "data").string(),
                                         "--assets", (root / "assets").string()},
                                        {{"SDL_AUDIODRIVER", "nonexistent"}});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // Searches the whole error output, as other lines may stand beside this one.
    EXPECT_NE(outcome.err.find("poppo: no audio device"), std::string::npos) << outcome.err;
}

}  // namespace
