/*
 * Checks which folder desktop::find_game_folder picks, given the program's folder and a relative
 * path to the installed one. Each test lays out a small tree under a temporary root, plants
 * manifests in the candidates that should count, and compares the path that comes back.
 */
#include "desktop/game_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class GameFolder : public ::testing::Test {
  protected:
    GameFolder() {
        root = fs::temp_directory_path() / ("poppo-game-folder-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "usr/games");
    }
    ~GameFolder() override { fs::remove_all(root); }

    void give_assets(const fs::path& folder) {
        fs::create_directories(folder / "assets");
        std::ofstream(folder / "assets" / "manifest.json") << "{}";
    }

    fs::path root;
    const fs::path installed = "../share/games/poppo";
};

TEST_F(GameFolder, PrefersAssetsBesideTheProgram) {
    give_assets(root / "usr/games");
    give_assets(root / "usr/share/games/poppo");
    EXPECT_EQ(desktop::find_game_folder(root / "usr/games", installed), root / "usr/games");
}

TEST_F(GameFolder, FindsTheInstalledFolderRelativeToTheProgram) {
    give_assets(root / "usr/share/games/poppo");
    // From usr/games the relative path climbs to usr and comes down to usr/share/games/poppo.
    // Paths compare element by element, so the answer must hold no leftover dots.
    EXPECT_EQ(desktop::find_game_folder(root / "usr/games", installed),
              root / "usr/share/games/poppo");
}

TEST_F(GameFolder, StaysBesideTheProgramWhenNeitherHasAssets) {
    // A folder named assets without a manifest is not a set of assets.
    fs::create_directories(root / "usr/share/games/poppo/assets");
    EXPECT_EQ(desktop::find_game_folder(root / "usr/games", installed), root / "usr/games");
}

}  // namespace
