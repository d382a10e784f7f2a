// The development log: what stays in memory, what reaches the file, and how a line logged at every
// frame step is kept to two lines.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/log.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;

struct LogFileTest : ::testing::Test {
    LogFileTest()
        : folder(fs::temp_directory_path() / ("poppo-log-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~LogFileTest() override { fs::remove_all(folder); }
    std::string read(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path folder;
};

TEST(LogTest, MemoryHoldsABoundedTailHoweverLongTheLines) {
    Log log;
    const std::string long_line(100000, 'x');
    for (int i = 0; i < 5000; ++i) {
        log.info(std::to_string(i) + long_line);
    }
    EXPECT_EQ(log.lines().size(), Log::kKeptLines);
    EXPECT_LE(log.kept_bytes(), Log::kKeptLines * (Log::kKeptLineBytes + 3));
    EXPECT_EQ(log.lines().back().rfind("info: 4999xx", 0), 0u);
}

TEST(LogTest, ALineRepeatedAtEveryStepIsWrittenOnceWithItsCountWhenItStopsOrChanges) {
    Log log;
    for (int step = 0; step < 60; ++step) {
        log.info("station passed");
        log.step_done();
    }
    EXPECT_EQ(log.lines().size(), 1u);
    log.step_done();  // a step without it: it has stopped
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[1], "info: (the line above came 59 more times)");

    for (int step = 0; step < 3; ++step) {
        log.warning("speed low");
        log.step_done();
    }
    log.warning("speed high");  // changed
    ASSERT_EQ(log.lines().size(), 5u);
    EXPECT_EQ(log.lines()[2], "warning: speed low");
    EXPECT_EQ(log.lines()[3], "warning: (the line above came 2 more times)");
    EXPECT_EQ(log.lines()[4], "warning: speed high");

    // Within one step, each line is an event of its own.
    log.step_done();
    log.info("hop");
    log.info("hop");
    EXPECT_EQ(log.lines().size(), 7u);
    log.warning("speed high");

    // Once it has stopped, the same line later is news again.
    log.step_done();
    log.step_done();
    log.warning("speed high");
    EXPECT_EQ(log.lines().back(), "warning: speed high");
    EXPECT_EQ(log.lines().size(), 9u);
}

TEST_F(LogFileTest, TheFileRotatesAtItsLimitKeepingOneOlderFile) {
    const fs::path file = folder / "poppo.log";
    {
        Log log;
        ASSERT_TRUE(log.open_file(file));
        const std::string line(998, 'a');  // 1000 bytes with the digit and the newline
        for (int i = 0; i < 3000; ++i) {
            log.info(std::to_string(i % 10).append(line));
        }
    }
    EXPECT_LE(fs::file_size(file), Log::kFileLimit);
    EXPECT_LE(fs::file_size(folder / "poppo.log.1"), Log::kFileLimit);
    EXPECT_GT(fs::file_size(folder / "poppo.log.1"), Log::kFileLimit - 2000);
    EXPECT_FALSE(fs::exists(folder / "poppo.log.2"));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++files;
    }
    EXPECT_EQ(files, 2u);
}

TEST_F(LogFileTest, ALinkOrFifoInPlaceOfTheFileIsRefused) {
    const fs::path victim = folder / "elsewhere.txt";
    std::ofstream(victim) << "keep me";
    fs::create_symlink(victim, folder / "poppo.log");
    Log log;
    EXPECT_FALSE(log.open_file(folder / "poppo.log"));
    log.info("a line");
    EXPECT_EQ(read(victim), "keep me");

    ASSERT_EQ(::mkfifo((folder / "fifo.log").c_str(), 0600), 0);
    EXPECT_FALSE(log.open_file(folder / "fifo.log"));  // and does not wait for a reader
}

}  // namespace
