// One game per data folder, whatever sits under the lock's name: a lock file the player may only
// read still locks, and a folder, a link or a FIFO in its place refuses the folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "desktop/data_folder_lock.h"

namespace {

namespace fs = std::filesystem;
using desktop::DataFolderLock;
using Outcome = DataFolderLock::Outcome;

constexpr uid_t kNobody = 65534;

class DataFolderLockTest : public ::testing::Test {
  protected:
    DataFolderLockTest()
        : folder(fs::temp_directory_path() / ("poppo-lock-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~DataFolderLockTest() override { fs::remove_all(folder); }

    fs::path lock_file() const { return DataFolderLock::file_in(folder); }

    // The outcome for another player in a child process, as a second game would see it. As
    // root, the child drops to an ordinary user, for whom permissions hold.
    Outcome outcome_for_another_player() const {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
                ::_exit(100);
            }
            const DataFolderLock lock(folder);
            ::_exit(static_cast<int>(lock.outcome()));
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 100);
        return static_cast<Outcome>(WEXITSTATUS(status));
    }

    fs::path folder;
};

TEST_F(DataFolderLockTest, ALockFileThatMayOnlyBeReadStillLocks) {
    std::ofstream{lock_file()};
    fs::permissions(lock_file(), fs::perms::owner_read | fs::perms::group_read |
                                     fs::perms::others_read);  // as a run as root leaves it
    EXPECT_EQ(outcome_for_another_player(), Outcome::held);
    {
        const DataFolderLock playing(folder);
        ASSERT_EQ(playing.outcome(), Outcome::held);
        EXPECT_EQ(outcome_for_another_player(), Outcome::taken);
    }
    EXPECT_EQ(outcome_for_another_player(), Outcome::held);
}

TEST_F(DataFolderLockTest, AnythingButAFileUnderItsNameRefusesTheFolder) {
    const fs::path elsewhere = folder / "elsewhere";
    const struct {
        const char* name;
        void (*plant)(const fs::path& lock, const fs::path& elsewhere);
        const char* problem;
    } cases[] = {
        {"folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); },
         "poppo.lock is a folder"},
        {"dangling link",
         [](const fs::path& lock, const fs::path& target) { fs::create_symlink(target, lock); },
         "poppo.lock is a link"},
        {"link to a file",
         [](const fs::path& lock, const fs::path& target) {
             std::ofstream(target) << "not the game's";
             fs::create_symlink(target, lock);
         },
         "poppo.lock is a link"},
        {"fifo", [](const fs::path& lock, const fs::path&) { ::mkfifo(lock.c_str(), 0644); },
         "poppo.lock is not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(lock_file());
        fs::remove_all(elsewhere);
        c.plant(lock_file(), elsewhere);
        const DataFolderLock lock(folder);
        EXPECT_EQ(lock.outcome(), Outcome::refused);
        EXPECT_EQ(lock.problem(), c.problem);
        if (std::string(c.name) == "dangling link") {
            EXPECT_FALSE(fs::exists(elsewhere));  // the link's target is not made
        }
    }
}

TEST_F(DataFolderLockTest, AFolderThatTakesNoWritesNeedsNoLock) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    EXPECT_EQ(outcome_for_another_player(), Outcome::unusable);
    fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
