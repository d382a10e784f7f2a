/*
 * Checks how script text becomes a list of timed actions, and how a script file is opened. The
 * parser tests pass text straight in and compare either the sorted actions or the one error
 * message, which carries file name, line number and reason. The file tests use a scratch folder to
 * show that load_script refuses a missing file, a folder, a FIFO and an oversized file, each with
 * its own message. Both sets also check that unprintable bytes are shown escaped in errors.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/script.h"

namespace {

using app::parse_script;
using Kind = app::ScriptAction::Kind;

TEST(ScriptParser, ReadsEveryKindOfLine) {
    const auto script = parse_script(R"(# a comment line

at 0 tap 1.5 -2
at 0.5 tap-tag densha     # trailing comment
at 1 tap-name StartButton
at 1 tap-component Tappable
at 2 drag 0 0 3 1 0.5
at 3 press-px 640 360
at 3.5 release
at 4 offline
at 4 online
at 5 focus-lost
at 5 focus-gained
)",
                                     "s.txt");
    ASSERT_TRUE(script.ok()) << script.error;
    const Kind kinds[] = {Kind::tap,    Kind::tap_tag,    Kind::tap_name,    Kind::tap_component,
                          Kind::drag,   Kind::press_px,   Kind::release,     Kind::offline,
                          Kind::online, Kind::focus_lost, Kind::focus_gained};
    // The sizes must match before the loop, which indexes the actions by the position of the
    // expected kind.
    ASSERT_EQ(script.actions.size(), std::size(kinds));
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(script.actions[i].kind, kinds[i]) << i;
    }
    const auto& tap = script.actions[0];
    EXPECT_EQ(tap.from, (engine::Vec2{1.5f, -2}));
    EXPECT_EQ(tap.line, 3);
    EXPECT_EQ(script.actions[1].target, "densha");
    const auto& drag = script.actions[4];
    EXPECT_EQ(drag.from, (engine::Vec2{0, 0}));
    EXPECT_EQ(drag.to, (engine::Vec2{3, 1}));
    EXPECT_DOUBLE_EQ(drag.duration, 0.5);
    EXPECT_EQ(script.actions[5].from, (engine::Vec2{640, 360}));
}

// The two actions at time 1 must keep their order in the file, since swapping them would leave the
// network off instead of on. A sort that is not stable would break this.
TEST(ScriptParser, SortsByTimeKeepingFileOrderForTies) {
    const auto script =
        parse_script("at 2 release\nat 1 offline\nat 1 online\nat 0 focus-lost\n", "s.txt");
    ASSERT_TRUE(script.ok());
    ASSERT_EQ(script.actions.size(), 4u);
    EXPECT_EQ(script.actions[0].kind, Kind::focus_lost);
    EXPECT_EQ(script.actions[1].kind, Kind::offline);
    EXPECT_EQ(script.actions[2].kind, Kind::online);
    EXPECT_EQ(script.actions[3].kind, Kind::release);
}

TEST(ScriptParser, BrokenLinesNameFileLineAndReason) {
    // The first case has a good line before the bad one, and its action must be dropped as well:
    // one error empties the whole list. "release now" shows that the number of arguments is
    // checked before their form, as the message speaks of the count and not of "now". Infinity is
    // refused as a time although it reads as a floating-point value.
    const std::pair<const char*, const char*> cases[] = {
        {"at 1 tap 0 0\n\nat 2 jump\n", "s.txt:3: unknown action 'jump'"},
        {"tap 0 0", "s.txt:1: expected 'at SECONDS ACTION', got 'tap'"},
        {"at", "s.txt:1: missing time after 'at'"},
        {"at soon tap 0 0", "s.txt:1: expected a time in seconds, got 'soon'"},
        {"at -1 release", "s.txt:1: expected a time in seconds, got '-1'"},
        {"at 1", "s.txt:1: missing action"},
        {"at 1 tap 0", "s.txt:1: 'tap' takes 2 numbers, got 1"},
        {"at 1 tap 0 zero", "s.txt:1: expected a number, got 'zero'"},
        {"at 1 tap-tag", "s.txt:1: 'tap-tag' takes one name, got 0"},
        {"at 1 release now", "s.txt:1: 'release' takes 0 numbers, got 1"},
        {"at 1 drag 0 0 1 1 -2", "s.txt:1: a drag cannot last a negative time"},
        {"at inf offline", "s.txt:1: expected a time in seconds, got 'inf'"},
    };
    for (const auto& [text, error] : cases) {
        const auto script = parse_script(text, "s.txt");
        EXPECT_EQ(script.error, error) << text;
        EXPECT_TRUE(script.actions.empty()) << text;
    }
}

TEST(ScriptParser, AByteOrderMarkIsSkippedAndErrorsShowBytesEscaped) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the "a" of "at" is one.
    const auto script = parse_script(
        "\xEF\xBB\xBF"
        "at 1 release\n",
        "s.txt");
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_EQ(script.actions.size(), 1u);

    EXPECT_EQ(parse_script("at 1 \x1b[2J"
                           "jump\xff\n",
                           "s.txt")
                  .error,
              "s.txt:1: unknown action '\\x1b[2Jjump\\xff'");
    // The same three bytes are skipped only at the start of the text; here they are an ordinary
    // word that is not a number.
    EXPECT_EQ(parse_script("at 1 tap 0 \xEF\xBB\xBF\n", "s.txt").error,
              "s.txt:1: expected a number, got '\\xef\\xbb\\xbf'");
}

// Gives each test a folder of its own, named by process id so that test processes running at once
// do not share it, and removes it with its contents afterwards.
struct ScriptFileTest : ::testing::Test {
    ScriptFileTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("poppo-script-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
    }
    ~ScriptFileTest() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(ScriptFileTest, OnlyARegularFileOfASaneSizeIsRead) {
    EXPECT_EQ(app::load_script("/nonexistent/s.txt").error,
              "--script: cannot read '/nonexistent/s.txt'");
    EXPECT_EQ(app::load_script(folder).error,
              "--script: cannot read '" + folder.string() + "': it is not a regular file");

    // A FIFO with no writer would block an ordinary open for ever.
    const auto fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(app::load_script(fifo).error,
              "--script: cannot read '" + fifo.string() + "': it is not a regular file");

    const auto big = folder / "big.txt";
    {
        std::ofstream out(big);
        // Each line is 13 bytes. With the limit of 1048576 the loop writes 80660 lines, 1048580
        // bytes, just over it. All lines are valid, so size is the only reason to refuse the file.
        // The enclosing block closes the stream, which puts all bytes on disk before the load.
        for (std::size_t i = 0; i * 13 <= app::kMaxScriptBytes; ++i) {
            out << "at 1 release\n";
        }
    }
    EXPECT_EQ(app::load_script(big).error,
              "--script: cannot read '" + big.string() + "': it is larger than 1048576 bytes");
    const auto odd = folder /
                     "odd\x1b]"
                     "name.txt";
    // The temporary stream closes at the end of the statement, so the file is complete when it is
    // loaded.
    std::ofstream(odd) << "at 1 release\n";
    // An escape character in the name does not stop a file from loading; it only changes how the
    // name is shown in an error.
    EXPECT_TRUE(app::load_script(odd).ok());
    EXPECT_EQ(app::load_script(folder / "gone\x1b"
                                        ".txt")
                  .error,
              "--script: cannot read '" + folder.string() + "/gone\\x1b.txt'");
}

}  // namespace
