// The files of the folder older versions used move up into the data folder once, and a kill at
// any step of the move loses none of them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/data_folder_move.h"
#include "engine/faulty_disk.h"
#include "engine/log.h"
#include "engine/posix_disk.h"
#include "engine/preferences_store.h"
#include "engine/save_store.h"

namespace {

namespace fs = std::filesystem;
using app::FolderMove;
using store_testing::FaultyDisk;

using Files = std::map<std::string, std::string>;

// A file that cannot be opened reads as empty text. The files compared here have content, so a
// missing one does not pass for a whole one.
std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class FolderMoveTest : public ::testing::Test {
  protected:
    // The process id in the name keeps test processes running side by side out of each other's
    // folder. The path is worked out once, so a forked child works on the same folder as its
    // parent.
    FolderMoveTest()
        : folder(fs::temp_directory_path() / ("poppo-move-" + std::to_string(::getpid()))),
          old(folder / "poppo") {
        fresh();
    }
    ~FolderMoveTest() override { fs::remove_all(folder); }

    // An older version's folder: both stores with their backups, a log, a file once set aside,
    // its lock and a write it left half done.
    void fresh() {
        // Everything goes first, the new folder's files too, because the kill test calls this
        // again for each step.
        fs::remove_all(folder);
        fs::create_directories(old);
        engine::Log log;
        engine::SaveStore save(old / "save.json", log);
        // Each store is written twice so that a backup exists: the first value ends up in the .bak
        // file and the second in the main one. The tests expect the second, 50 and not 49.
        save.save_int("heartCount", 49);
        save.save_int("heartCount", 50);
        engine::PreferencesStore preferences(old / "preferences.json", log);
        preferences.set_int("kidou", 1);
        preferences.flush();
        preferences.set_int("SoundOff", 1);
        preferences.flush();
        std::ofstream(old / "poppo.log") << std::string(100000, 'l');
        std::ofstream(old / "save.json.bad-1") << "{broken";
        std::ofstream(old / "poppo.lock");
        std::ofstream(old / "save.json.tmp") << "half";
    }

    // The files a move must keep, by name.
    Files kept() const {
        // The lock and the half-written .tmp are left out on purpose, as they hold nothing worth
        // keeping. Call this before the move, while the old folder still has its files.
        Files files;
        for (const char* name : {"save.json", "save.json.bak", "preferences.json",
                                 "preferences.json.bak", "poppo.log", "save.json.bad-1"}) {
            files[name] = read_text(old / name);
        }
        return files;
    }

    // The stores read from the data folder as the game would, saying nothing.
    void expect_moved(const Files& files) {
        for (const auto& [name, bytes] : files) {
            EXPECT_EQ(read_text(folder / name), bytes) << name;
        }
        EXPECT_FALSE(fs::exists(old));
        EXPECT_FALSE(fs::exists(folder / app::kMoveMarker));
        // A new log, so that any line in it comes from the two stores opened here. The message may
        // use front() because it is only built when the check fails, and then there is at least
        // one line.
        engine::Log log;
        EXPECT_EQ(engine::SaveStore(folder / "save.json", log).load_int("heartCount", 0), 50);
        EXPECT_EQ(engine::PreferencesStore(folder / "preferences.json", log).get_int("SoundOff", 0),
                  1);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    fs::path folder;
    fs::path old;
};

TEST_F(FolderMoveTest, EveryFileMovesUpOnce) {
    const Files files = kept();
    engine::Log log;
    const FolderMove move = app::move_old_data_folder(engine::PosixDisk::shared(), folder, log);
    EXPECT_EQ(move.outcome, FolderMove::Outcome::moved) << move.reason;
    // The six names listed in kept(); the lock and the .tmp are not counted.
    EXPECT_EQ(move.files, 6);
    expect_moved(files);
    EXPECT_FALSE(fs::exists(folder / "save.json.tmp"));

    // The old folder is gone by now, so calling this at each start does no harm.
    const FolderMove again = app::move_old_data_folder(engine::PosixDisk::shared(), folder, log);
    EXPECT_EQ(again.outcome, FolderMove::Outcome::nothing);
}

// One save in the new folder is enough to hold back the whole move. The value 7 differs from the
// old folder's 50, so a replaced file would be noticed.
TEST_F(FolderMoveTest, SavesOfTheNewFolderAreNeverReplaced) {
    engine::Log log;
    engine::SaveStore(folder / "save.json", log).save_int("heartCount", 7);
    const FolderMove move = app::move_old_data_folder(engine::PosixDisk::shared(), folder, log);
    EXPECT_EQ(move.outcome, FolderMove::Outcome::kept_apart);
    EXPECT_TRUE(fs::exists(old / "save.json"));
    EXPECT_EQ(engine::SaveStore(folder / "save.json", log).load_int("heartCount", 0), 7);
    EXPECT_FALSE(fs::exists(folder / "preferences.json"));  // nothing of the old folder mixed in
}

TEST_F(FolderMoveTest, AKillAtAnyStepLosesNothing) {
    const Files files = kept();
    int steps = 0;
    {
        // A full run without faults counts the changes the move makes to the disk. That number
        // sets the loop below, so steps added to the move later are covered without touching this
        // test.
        FaultyDisk counting;
        engine::Log log;
        ASSERT_EQ(app::move_old_data_folder(counting, folder, log).outcome,
                  FolderMove::Outcome::moved);
        steps = counting.changes();
    }
    ASSERT_GT(steps, 20);
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE("killed before change " + std::to_string(step) + " of " +
                     std::to_string(steps));
        // The counting run and each earlier round have moved the files, so the old folder has to
        // be built again.
        fresh();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child should die inside the move with kCrashExitCode. If it gets through, it leaves
        // with 0 and the parent's check fails. It uses _exit so that the fixture's destructor does
        // not run in the child and delete the folder the parent is about to read.
        if (child == 0) {
            FaultyDisk dying;
            dying.crash_before_change(step);
            engine::Log log;
            app::move_old_data_folder(dying, folder, log);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == FaultyDisk::kCrashExitCode);
        // At the kill: each file is whole in the old folder or in the new one.
        for (const auto& [name, bytes] : files) {
            EXPECT_TRUE(read_text(old / name) == bytes || read_text(folder / name) == bytes)
                << name;
        }
        engine::Log log;
        // The next start, on a working disk, has to finish what the kill cut short. After it the
        // result must be the same as that of a move without a break.
        const FolderMove next = app::move_old_data_folder(engine::PosixDisk::shared(), folder, log);
        EXPECT_TRUE(next.outcome == FolderMove::Outcome::moved ||
                    next.outcome == FolderMove::Outcome::nothing)  // it had only its folder left
            << next.reason;
        expect_moved(files);
    }
}

// The disk runs full while preferences.json is being copied. A failed move must leave every kept
// file whole in the old folder, as the game goes on from there until a later start tries again.
TEST_F(FolderMoveTest, AFailedCopyLeavesTheOldFolderToPlayFromAndIsTakenUpLater) {
    const Files files = kept();
    FaultyDisk full;
    full.set(FaultyDisk::Fault{FaultyDisk::Stage::temp_partly_written, FaultyDisk::Action::fail,
                               false, ENOSPC, "preferences.json"});
    engine::Log log;
    const FolderMove move = app::move_old_data_folder(full, folder, log);
    EXPECT_EQ(move.outcome, FolderMove::Outcome::failed);
    EXPECT_NE(move.reason.find("No space left on device"), std::string::npos) << move.reason;
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(read_text(old / name), bytes) << name;
    }
    // That start played from the old folder; its next save is the one to keep.
    engine::SaveStore(old / "save.json", log).save_int("heartCount", 51);
    // Read again, because the save above changed the old folder. If the later move kept copies
    // from the failed try, heartCount would come out as 50 and not 51.
    Files now = kept();
    const FolderMove later = app::move_old_data_folder(engine::PosixDisk::shared(), folder, log);
    EXPECT_EQ(later.outcome, FolderMove::Outcome::moved) << later.reason;
    for (const auto& [name, bytes] : now) {
        EXPECT_EQ(read_text(folder / name), bytes) << name;
    }
    engine::Log quiet;
    EXPECT_EQ(engine::SaveStore(folder / "save.json", quiet).load_int("heartCount", 0), 51);
}

}  // namespace
