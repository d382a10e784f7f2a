// Where the data folder is, and what a start finds there before the stores open.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/data_folder.h"

namespace {

namespace fs = std::filesystem;

// The function takes both values as arguments, so no case has to change the process's environment.
// An absolute xdg wins even without a home; otherwise the folder goes under an absolute home. An
// empty path says that neither names a place, as with no xdg and a home of 'kid'.
TEST(UserDataFolder, FollowsTheXdgRules) {
    const struct {
        // Null stands for a variable that is not set and "" for one set to nothing; with the same
        // home both must give the same folder.
        const char* xdg;
        const char* home;
        fs::path expected;
    } cases[] = {
        {"/data/home", "/home/kid", "/data/home/poppo"},
        {nullptr, "/home/kid", "/home/kid/.local/share/poppo"},
        {"", "/home/kid", "/home/kid/.local/share/poppo"},       // empty counts as unset
        {"share", "/home/kid", "/home/kid/.local/share/poppo"},  // relative is ignored
        {"./share", "/home/kid", "/home/kid/.local/share/poppo"},
        {nullptr, nullptr, ""},
        {"", "", ""},
        {nullptr, "kid", ""},
        {"/data/home", nullptr, "/data/home/poppo"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::user_data_folder(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

// Gives each test an empty folder, named by process id so that test processes running at once do
// not share one.
class DataFolderTest : public ::testing::Test {
  protected:
    DataFolderTest()
        : root(fs::temp_directory_path() / ("poppo-data-folder-" + std::to_string(::getpid()))) {
        // A run that crashed under the same process id may have left its folder, and
        // create_symlink throws on a name that is taken.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    // remove_all deletes a link itself and never what it points at, which matters here: one test
    // leaves a link to "/" in this folder.
    ~DataFolderTest() override { fs::remove_all(root); }

    fs::path root;
};

TEST_F(DataFolderTest, TheRootOfTheFileSystemIsNoFolderOfTheGamesOwn) {
    fs::create_symlink("/", root / "to-root");
    EXPECT_TRUE(app::is_file_system_root("/"));
    EXPECT_TRUE(app::is_file_system_root("//"));
    EXPECT_TRUE(app::is_file_system_root("/tmp/.."));
    EXPECT_TRUE(app::is_file_system_root(root / "to-root"));
    EXPECT_FALSE(app::is_file_system_root("/tmp"));
    EXPECT_FALSE(app::is_file_system_root(root / "missing"));
}

TEST_F(DataFolderTest, SaysWhatStandsInTheWay) {
    fs::create_directories(root / "real");
    // Nothing creates "gone", so this link leads nowhere; create_symlink does not ask whether its
    // target exists.
    fs::create_symlink(root / "gone", root / "dangling");
    fs::create_symlink(root / "real", root / "linked");
    std::ofstream(root / "file") << "x";
    const struct {
        fs::path folder;
        std::optional<std::string> problem;
    } cases[] = {
        {root / "new" / "poppo", std::nullopt},
        {root / "real", std::nullopt},
        {root / "linked", std::nullopt},  // a link to a folder elsewhere is the user's choice
        {root / "dangling",
         "is a link to '" + (root / "gone").string() + "', which does not exist"},
        {root / "dangling" / "poppo", "lies under the link '" + (root / "dangling").string() +
                                          "' to '" + (root / "gone").string() +
                                          "', which does not exist"},
        {root / "file", "it is not a folder"},
        {root / "file" / "poppo", "cannot create it: Not a directory"},
    };
    for (const auto& c : cases) {
        const app::DataFolder folder = app::prepare_data_folder(c.folder);
        EXPECT_EQ(folder.problem, c.problem) << c.folder;
    }
    EXPECT_FALSE(fs::exists(root / "gone"));  // nothing was made at the end of the link
}

TEST_F(DataFolderTest, TheWriteProbeNeverWritesThroughALink) {
    const fs::path target = root / "precious.txt";
    std::ofstream(target) << "keep me";
    fs::create_directories(root / "data");
    // The link sits at the name the probe uses for this process. A plain open for writing would
    // follow it and empty precious.txt.
    fs::create_symlink(target, root / "data" / (".write-test-" + std::to_string(::getpid())));
    EXPECT_EQ(app::prepare_data_folder(root / "data").problem, std::nullopt);
    std::ifstream in(target);
    // The extra parentheses keep this from being read as a function declaration.
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "keep me");
    EXPECT_TRUE(fs::is_empty(root / "data"));  // neither the probe nor the planted link is left
}

}  // namespace
