// The real program on the desktop: the same ride at any display rate, one game per data folder,
// and the window's keys and memory, driven under Xvfb with a small window manager and xdotool.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "binary_run.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Close the first launch's login popup, switch to the lever, pull it to full power by 2 s.
constexpr const char* kFullPower =
    "at 0.5 tap-name close_btn\n"
    "at 1 tap-name mascon_btn\n"
    "at 1.5 drag 7.29 0.9 7.29 -0.7 0.5\n";

bool have(const char* command) {
    return std::system(("command -v " + std::string(command) + " >/dev/null 2>&1").c_str()) == 0;
}

class Desktop : public ::testing::Test {
  protected:
    Desktop() {
        root = fs::temp_directory_path() /
               ("poppo-desktop-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
        std::ofstream(root / "full.txt") << kFullPower;
    }
    ~Desktop() override { fs::remove_all(root); }

    std::vector<std::string> common(const std::string& dump) const {
        return {"--data-dir", (root / "data").string(), "--assets", POPPO_ASSETS, "--seed", "3",
                "--dump",     (root / dump).string()};
    }

    json read_dump(const std::string& name) const {
        auto parsed = json::parse(e2e::read_all(root / name), nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << name;
        return parsed;
    }

    // Runs a shell script on a fresh X server with a window manager; its standard output.
    e2e::Outcome in_xvfb(const std::string& script) const {
        const fs::path file = root / "run.sh";
        std::ofstream(file) << "jwm >/dev/null 2>&1 &\nsleep 0.5\n" << script;
        return e2e::run_program("xvfb-run",
                                {"-a", "-s", "-screen 0 1920x1080x24", "sh", file.string()},
                                {{"LSAN_OPTIONS", "detect_leaks=0"}}, root);
    }

    static void need_desktop_tools() {
        for (const char* tool : {"xvfb-run", "xdotool", "jwm"}) {
            if (!have(tool)) {
                GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
            }
        }
    }

    fs::path root;
};

double speed_of(const json& dump) {
    for (const auto& object : dump["objects"]) {
        if (object["name"] == "BgController") {
            return object["components"]["GameControllerScript"]["speed_densha"].get<double>();
        }
    }
    ADD_FAILURE() << "no ride controller in the dump";
    return -1;
}

// Full power from 2 s to 8 s: the same speed on a 30, 60 or 144 Hz display.
TEST_F(Desktop, SixSecondsOfFullPowerGiveOneSpeedAtEveryDisplayRate) {
    std::vector<double> speeds;
    for (const char* fps : {"30", "60", "144"}) {
        fs::remove_all(root / "data");
        auto arguments = common("d.json");
        arguments.insert(arguments.end(), {"--headless", "--scene", "MainScene", "--seconds", "8",
                                           "--fps", fps, "--script", (root / "full.txt").string()});
        const e2e::Outcome outcome = e2e::run_program(POPPO_BINARY, arguments, {}, root);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        const json dump = read_dump("d.json");
        EXPECT_EQ(dump["frame"], 480) << fps;  // steps of 1/60 s
        speeds.push_back(speed_of(dump));
    }
    EXPECT_GT(speeds[1], 8);  // the lever really was at full power
    EXPECT_NEAR(speeds[0], speeds[1], speeds[1] * 0.01);
    EXPECT_NEAR(speeds[2], speeds[1], speeds[1] * 0.01);
}

// In a window the display rate is the frame cap of a display without vsync (Xvfb has none):
// 30 frames a second make two steps of most frames, 144 none of some.
TEST_F(Desktop, InAWindowTooTheSpeedDoesNotFollowTheDisplayRate) {
    need_desktop_tools();
    std::vector<double> speeds;
    for (const char* fps : {"30", "60", "144"}) {
        fs::remove_all(root / "data");
        auto arguments = common(std::string("w") + fps + ".json");
        arguments.insert(arguments.end(), {"--mute", "--scene", "MainScene", "--seconds", "8",
                                           "--fps", fps, "--script", (root / "full.txt").string()});
        std::string line = POPPO_BINARY;
        for (const auto& argument : arguments) {
            line += " '" + argument + "'";
        }
        const e2e::Outcome outcome = in_xvfb(line + "\necho status=$?\n");
        ASSERT_NE(outcome.out.find("status=0"), std::string::npos) << outcome.out << outcome.err;
        const json dump = read_dump(std::string("w") + fps + ".json");
        EXPECT_EQ(dump["frame"], 480) << fps;
        speeds.push_back(speed_of(dump));
        std::cout << "window at --fps " << fps << ": " << dump["display_frames"]
                  << " display frames for 480 steps, speed " << speeds.back() << '\n';
    }
    EXPECT_NEAR(speeds[0], speeds[1], speeds[1] * 0.01);
    EXPECT_NEAR(speeds[2], speeds[1], speeds[1] * 0.01);
}

TEST_F(Desktop, ASecondGameOnTheSameFolderIsTurnedAwayAndAKilledOneNeverBlocks) {
    const fs::path save = root / "data" / "save.json";
    auto first_arguments = common("first.json");
    first_arguments.insert(first_arguments.end(),
                           {"--headless", "--scene", "MainScene", "--seconds", "360000"});
    const int first = e2e::start_program(POPPO_BINARY, first_arguments, root, "first");
    ASSERT_GT(first, 0);
    // Playing: the first launch's hearts are on disk.
    for (int i = 0; i < 200 && !fs::exists(save); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(fs::exists(save));
    const std::string save_before = e2e::read_all(save);

    auto second_arguments = common("second.json");
    second_arguments.insert(second_arguments.end(), {"--headless", "--seconds", "1"});
    const e2e::Outcome second = e2e::run_program(POPPO_BINARY, second_arguments, {}, root);
    EXPECT_EQ(second.status, 2);
    const auto lines = e2e::lines_of(second.err);
    ASSERT_EQ(lines.size(), 1u) << second.err;
    EXPECT_NE(lines[0].find("already playing"), std::string::npos) << lines[0];
    EXPECT_FALSE(fs::exists(root / "second.json"));

    // The first plays on and saves: a heart every ten minutes of play comes fast headless (within
    // seconds, longer in a sanitizer build on a busy machine).
    bool saved_again = false;
    for (int i = 0; i < 2400 && !saved_again; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        saved_again = e2e::read_all(save) != save_before;
    }
    EXPECT_TRUE(saved_again);
    EXPECT_EQ(::kill(first, 0), 0) << "the first game stopped";

    ::kill(first, SIGKILL);
    e2e::wait_program(first);
    auto third_arguments = common("third.json");
    third_arguments.insert(third_arguments.end(), {"--headless", "--seconds", "1"});
    const e2e::Outcome third = e2e::run_program(POPPO_BINARY, third_arguments, {}, root);
    EXPECT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(read_dump("third.json")["time"], 1.0);
}

TEST_F(Desktop, ASecondGameOnTheDesktopShowsItsNoticeAndExitsTwo) {
    need_desktop_tools();
    auto first_arguments = common("first.json");
    first_arguments.insert(first_arguments.end(), {"--headless", "--seconds", "360000"});
    const int first = e2e::start_program(POPPO_BINARY, first_arguments, root, "first");
    ASSERT_GT(first, 0);
    for (int i = 0; i < 200 && !fs::exists(root / "data" / "save.json"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const e2e::Outcome second =
        in_xvfb(std::string(POPPO_BINARY) + " --mute --data-dir '" + (root / "data").string() +
                "' --assets '" + POPPO_ASSETS + "' 2>'" + (root / "second-stderr.txt").string() +
                "' &\npid=$!\n"
                "xdotool search --sync --class poppo >/dev/null && echo notice\n"
                "wait $pid; echo status=$?\n");
    ::kill(first, SIGKILL);
    e2e::wait_program(first);
    EXPECT_NE(second.out.find("notice"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("status=2"), std::string::npos) << second.out;
}

// What a task bar, a window switcher and a dock read off the window: its icon, its name in the
// game's language, and the class that ties it to the menu entry.
TEST_F(Desktop, TheWindowShowsItsIconNameAndClass) {
    need_desktop_tools();
    if (!have("xprop")) {
        GTEST_SKIP() << "xprop is not installed (scripts/setup installs it)";
    }
    // The English run goes through a link of another name: the class is the game's, not the file's.
    const fs::path renamed = root / "toy";
    std::error_code error;
    fs::create_hard_link(POPPO_BINARY, renamed, error);
    if (error) {
        fs::copy_file(POPPO_BINARY, renamed);
    }
    std::string script;
    for (const char* language : {"ja", "en"}) {
        const std::string program = language == std::string("ja") ? POPPO_BINARY : renamed.string();
        script += program + " --mute --lang " + language + " --data-dir '" +
                  (root / "data").string() + "' --assets '" + POPPO_ASSETS +
                  "' --seconds 30 &\npid=$!\n"
                  // A window of another class is never found: give up rather than wait for ever.
                  "wid=$(timeout 20 xdotool search --sync --class poppo | head -1)\n"
                  "echo \"== " +
                  language +
                  "\"\n"
                  "xprop -id $wid WM_CLASS _NET_WM_NAME\n"
                  "xprop -id $wid _NET_WM_ICON | head -1 | cut -c1-40\n"
                  "kill $pid; wait $pid\n";
    }
    const std::string out = in_xvfb(script).out;
    const std::string ja = out.substr(0, out.find("== en"));
    const std::string en = out.substr(out.find("== en"));
    for (const std::string& part : {ja, en}) {
        EXPECT_NE(part.find("WM_CLASS(STRING) = \"poppo\", \"poppo\""), std::string::npos) << out;
        EXPECT_NE(part.find("_NET_WM_ICON(CARDINAL) = \tIcon (32 x 32)"), std::string::npos) << out;
    }
    EXPECT_NE(
        ja.find("_NET_WM_NAME(UTF8_STRING) = \"\xe3\x81\xbd\xe3\x81\xa3\xe3\x81\xbd\xe5\x8f\xb7\""),
        std::string::npos)
        << out;
    EXPECT_NE(en.find("_NET_WM_NAME(UTF8_STRING) = \"Poppo\""), std::string::npos) << out;
    // The menu entry names that class.
    EXPECT_NE(e2e::read_all(POPPO_DESKTOP_ENTRY).find("\nStartupWMClass=poppo\n"),
              std::string::npos);
}

// A closed terminal (SIGHUP) ends the game as SIGTERM does: what it keeps on the way out is kept.
TEST_F(Desktop, AHangUpEndsTheGameAsTerminateDoes) {
    need_desktop_tools();
    std::string script;
    for (const char* signal : {"TERM", "HUP"}) {
        script += std::string(POPPO_BINARY) + " --mute --data-dir '" + (root / "data").string() +
                  "' --assets '" + POPPO_ASSETS + "' --seconds 60 --dump '" +
                  (root / (std::string(signal) + ".json")).string() +
                  "' &\npid=$!\n"
                  "wid=$(xdotool search --sync --class poppo | head -1)\n"
                  "xdotool windowsize --sync $wid 900 600; sleep 1\n"
                  "kill -" +
                  signal + " $pid; wait $pid; echo " + signal + "=$?\n";
    }
    const std::string out = in_xvfb(script).out;
    for (const char* signal : {"TERM", "HUP"}) {
        EXPECT_NE(out.find(std::string(signal) + "=0"), std::string::npos) << out;
        const json dump = read_dump(std::string(signal) + ".json");
        EXPECT_EQ(dump["preferences"]["window_width"], 900) << signal;
    }
}

// F11 goes fullscreen and back, random keys do nothing, Ctrl+Q quits with 0, and the window
// comes back next time at the size it was left at.
TEST_F(Desktop, KeysAndAWindowThatRemembersItself) {
    need_desktop_tools();
    const std::string poppo = std::string(POPPO_BINARY) + " --mute --seed 3 --data-dir '" +
                              (root / "data").string() + "' --assets '" + POPPO_ASSETS + "'";
    const std::string script =
        poppo + " --seconds 60 --dump '" + (root / "keys.json").string() +
        "' &\npid=$!\n"
        "wid=$(xdotool search --sync --class poppo | head -1)\n"
        "sleep 1\n"
        "xdotool windowfocus --sync $wid\n"
        "xdotool key F11; sleep 1\n"
        "xwininfo -id $wid | grep -E 'Width|Height' | tr -d ' ' | tr '\\n' ' '; echo\n"
        "xdotool key F11; sleep 1\n"
        "xdotool key a q w Escape Return space Tab BackSpace F1 F5 F10 F12 Left Up ctrl+c "
        "ctrl+w ctrl+z alt+q shift+q 1 2 3 KP_Add super_L; sleep 1\n"
        "kill -0 $pid && echo alive-after-keys\n"
        "xdotool windowsize --sync $wid 900 600; sleep 1\n"
        "xdotool key ctrl+q\n"
        "wait $pid; echo status=$?\n" +
        poppo + " --seconds 1 --dump '" + (root / "again.json").string() + "'\necho again=$?\n";
    const e2e::Outcome outcome = in_xvfb(script);
    const std::string& out = outcome.out;
    EXPECT_NE(out.find("Width:1920 Height:1080"), std::string::npos) << out;
    EXPECT_NE(out.find("alive-after-keys"), std::string::npos) << out;
    EXPECT_NE(out.find("status=0"), std::string::npos) << out;
    EXPECT_NE(out.find("again=0"), std::string::npos) << out;

    const json keys = read_dump("keys.json");
    EXPECT_LT(keys["time"].get<double>(), 60.0);  // Ctrl+Q ended it, not its length
    EXPECT_EQ(keys["viewport"], json::array({900, 600}));
    EXPECT_EQ(keys["preferences"]["window_fullscreen"], 0);
    const json again = read_dump("again.json");
    EXPECT_EQ(again["viewport"], json::array({900, 600}));
}

}  // namespace
