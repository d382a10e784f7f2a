// Kills a process in the middle of heavy saving, again and again on one data folder, and checks
// that the save store always loads and always holds a count that was really being saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/save_store.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct WriterRun {
    int last_announced = 0;  // the highest value the writer said it was about to save
};

// Starts the writer, waits until it has announced `saves` values, lets it go on for `extra`, kills
// it with SIGKILL, and reads everything it printed. Waiting on its output rather than on the clock
// keeps the test meaningful on a loaded machine.
WriterRun run_and_kill(const fs::path& folder, int saves, std::chrono::microseconds extra) {
    int pipe_ends[2];
    EXPECT_EQ(::pipe(pipe_ends), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    const std::string program = SAVE_HAMMER;
    const std::string dir = folder.string();
    char* args[] = {const_cast<char*>(program.c_str()), const_cast<char*>(dir.c_str()), nullptr};
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, args, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);

    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    auto lines = [&] { return std::count(text.begin(), text.end(), '\n'); };
    while (lines() < saves && (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    std::this_thread::sleep_for(extra);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while ((got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe_ends[0]);

    WriterRun run;
    const auto last_newline = text.find_last_of('\n');
    if (last_newline != std::string::npos) {
        const auto before = text.find_last_of('\n', last_newline - 1);
        const auto start = before == std::string::npos ? 0 : before + 1;
        run.last_announced = std::stoi(text.substr(start, last_newline - start));
    }
    return run;
}

TEST(StoreCrashTest, TwoHundredKillsDuringHeavySavingNeverLoseTheStore) {
    const fs::path folder =
        fs::temp_directory_path() / ("poppo-crash-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> saves(1, 6);
    std::uniform_int_distribution<int> extra_us(0, 3000);

    int previous = 0;
    for (int round = 0; round < 200; ++round) {
        const WriterRun run =
            run_and_kill(folder, saves(random), std::chrono::microseconds(extra_us(random)));
        engine::Log log;
        engine::SaveStore store(folder / "save.json", log);
        const int hearts = store.load_int("heartCount", 0);  // 0: nothing saved yet
        // A count it had saved: no older than where this round began, no newer than the last it
        // announced (the one being written may or may not have landed).
        if (run.last_announced > 0) {
            ASSERT_GE(hearts, previous) << "round " << round;
            ASSERT_LE(hearts, run.last_announced) << "round " << round;
            ASSERT_GE(hearts, run.last_announced - 1) << "round " << round;
        } else {
            ASSERT_EQ(hearts, previous) << "round " << round;
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            ASSERT_EQ(entry.path().filename().string().find(".bad"), std::string::npos)
                << "round " << round << ": a store file was found corrupt";
        }
        previous = hearts;
    }
    // The writer must really have been saving when it died, or the test proves nothing.
    EXPECT_GT(previous, 200);
    fs::remove_all(folder);
}

}  // namespace
