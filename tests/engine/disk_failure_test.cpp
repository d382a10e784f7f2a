// An I/O error at every single step of a save and of a load: play goes on with one log line, the
// value in play is the last good one, and what is on the disk still loads.

#include <cerrno>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/save_store.h"
#include "sim_disk.h"

namespace {

using engine::Log;
using engine::SaveStore;
using store_testing::SimDisk;
using Call = SimDisk::Call;

constexpr const char* kPath = "/data/save.json";

std::string lines(const Log& log) {
    std::string text;
    for (const auto& line : log.lines()) {
        text += line + "\n";
    }
    return text;
}

// A disk holding 2 in the save file and 1 in its backup.
SimDisk two_saves() {
    SimDisk disk;
    Log log;
    SaveStore store(kPath, log, disk);
    store.save_int("heartCount", 1);
    store.save_int("heartCount", 2);
    return disk;
}

int calls_of_one_save(Call call) {
    SimDisk disk = two_saves();
    Log log;
    SaveStore store(kPath, log, disk);
    const int before = disk.calls(call);
    store.save_int("heartCount", 3);
    return disk.calls(call) - before;
}

const std::vector<int> kErrors = {ENOSPC, EIO, EROFS, EACCES};

TEST(DiskFailureTest, AnyFailingStepOfASaveKeepsPlayAndTheFile) {
    int points = 0;
    for (const Call call : {Call::create, Call::write, Call::flush, Call::close, Call::rename,
                            Call::remove, Call::flush_folder}) {
        const int count = calls_of_one_save(call);
        for (int nth = 1; nth <= count; ++nth) {
            for (const int error : kErrors) {
                ++points;
                SCOPED_TRACE("call " + std::to_string(static_cast<int>(call)) + " #" +
                             std::to_string(nth) + " errno " + std::to_string(error));
                SimDisk disk = two_saves();
                Log log;
                SaveStore store(kPath, log, disk);
                disk.fail(call, nth, error);
                store.save_int("heartCount", 3);
                EXPECT_EQ(store.load_int("heartCount", 0), 3);  // play goes on with it
                EXPECT_LE(log.lines().size(), 1u) << lines(log);

                SimDisk after(disk.image());
                Log restart;
                const std::int32_t loaded =
                    SaveStore(kPath, restart, after).load_int("heartCount", 0);
                EXPECT_TRUE(loaded == 2 || loaded == 3) << loaded << "\n" << lines(restart);

                store.save_int("heartCount", 4);  // the next save works again
                SimDisk later(disk.image());
                Log again;
                EXPECT_EQ(SaveStore(kPath, again, later).load_int("heartCount", 0), 4)
                    << lines(again);
            }
        }
    }
    EXPECT_GT(points, 40);
    std::cout << "disk failures: " << points << " failing save steps injected\n";
}

TEST(DiskFailureTest, AFailingReadKeepsTheLastGoodValueAndTheFile) {
    int points = 0;
    for (int nth = 1; nth <= 3; ++nth) {
        for (const int error : kErrors) {
            ++points;
            SimDisk disk = two_saves();
            const SimDisk::Image before = disk.image();
            disk.fail(Call::read, nth, error);
            Log log;
            SaveStore store(kPath, log, disk);
            EXPECT_EQ(store.load_int("heartCount", 0), 2) << nth << " " << lines(log);
            EXPECT_LE(log.lines().size(), 1u) << lines(log);
            store.save_int("heartCount", 3);
            SimDisk after(disk.image());
            Log restart;
            EXPECT_EQ(SaveStore(kPath, restart, after).load_int("heartCount", 0), 3);
            EXPECT_NE(disk.image(), before);
        }
    }
    std::cout << "disk failures: " << points << " failing load steps injected\n";
}

// Not ours to read is not damaged: the file is left as it is, the backup plays, and nothing is
// written over the file.
TEST(DiskFailureTest, AFileThatMayNotBeReadIsLeftAloneAndPlayGoesOn) {
    SimDisk disk = two_saves();
    const SimDisk::Image before = disk.image();
    disk.deny("save.json");
    Log log;
    SaveStore store(kPath, log, disk);
    EXPECT_EQ(store.load_int("heartCount", 0), 1);  // the backup's
    store.save_int("heartCount", 3);
    store.save_int("heartCount", 4);
    EXPECT_EQ(store.load_int("heartCount", 0), 4);
    ASSERT_EQ(log.lines().size(), 1u) << lines(log);
    EXPECT_NE(log.lines()[0].find("permission denied"), std::string::npos) << lines(log);
    EXPECT_NE(log.lines()[0].find("left as it is"), std::string::npos) << lines(log);
    EXPECT_EQ(disk.image(), before);  // neither set aside nor written over
}

}  // namespace
