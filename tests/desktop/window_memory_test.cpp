// The window comes back as it was left, unless the command line says otherwise.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "desktop/window_memory.h"
#include "engine/log.h"
#include "engine/preferences_store.h"

namespace {

namespace fs = std::filesystem;

class WindowMemory : public ::testing::Test {
  protected:
    WindowMemory()
        : folder(fs::temp_directory_path() / ("poppo-window-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~WindowMemory() override { fs::remove_all(folder); }

    fs::path file() const { return folder / "preferences.json"; }

    fs::path folder;
    engine::Log log;
};

TEST_F(WindowMemory, WhatWasLeftComesBackAcrossARestart) {
    {
        // The block ends this store before the next one opens the same file, which stands in for a
        // restart. The flush comes before remember_window, so the window's values have to reach
        // the file without another flush here.
        engine::PreferencesStore preferences(file(), log);
        preferences.set_int("kidou", 1);
        preferences.flush();
        // In order: x, y, width, height and whether the window was fullscreen.
        desktop::remember_window({40, 60, 900, 600, true}, preferences);
    }
    const engine::PreferencesStore again(file(), log);
    const auto options = desktop::window_options(app::Options{}, again);
    EXPECT_EQ(options.width, 900);
    EXPECT_EQ(options.height, 600);
    EXPECT_TRUE(options.fullscreen);
    ASSERT_TRUE(options.position.has_value());
    EXPECT_EQ(options.position->x, 40);
    EXPECT_EQ(options.position->y, 60);
    EXPECT_EQ(again.get_int("kidou", 0), 1);  // the game's own keys stay as they were
}

TEST_F(WindowMemory, TheCommandLineWinsAndNothingKeptMeansTheDefaults) {
    engine::PreferencesStore preferences(file(), log);
    EXPECT_EQ(desktop::window_options(app::Options{}, preferences).width, 1280);
    EXPECT_FALSE(desktop::window_options(app::Options{}, preferences).position.has_value());

    desktop::remember_window({40, 60, 900, 600, true}, preferences);
    app::Options sized;
    // A size on the command line sets aside all that was remembered: 320 replaces 900, and the
    // kept fullscreen flag and position are dropped with it.
    sized.window_given = true;
    sized.window_width = 320;
    sized.window_height = 200;
    const auto window = desktop::window_options(sized, preferences);
    EXPECT_EQ(window.width, 320);
    EXPECT_FALSE(window.fullscreen);
    EXPECT_FALSE(window.position.has_value());

    app::Options full;
    // Asking for fullscreen without a size drops the kept position as well.
    full.fullscreen = true;
    EXPECT_TRUE(desktop::window_options(full, preferences).fullscreen);
    EXPECT_FALSE(desktop::window_options(full, preferences).position.has_value());
}

TEST_F(WindowMemory, ANonsenseSizeIsNotKept) {
    // Too small to mean anything, or larger than SDL opens: either would stop every start.
    const struct {
        int width;
        int height;
        int expected_width;
    } cases[] = {
        {3, 2, 1280},       {159, 600, 1280},   {160, 160, 160},      {16384, 600, 16384},
        {16385, 600, 1280}, {900, 16385, 1280}, {2000000, 600, 1280},
    };
    // The cases share one file, so their order matters: 16385 comes right after 16384 was kept and
    // must still give the default 1280, not the earlier width. Both sides have to fit, as
    // 900x16385 shows: its width alone would pass. The limits 160 and 16384 are themselves
    // allowed.
    for (const auto& c : cases) {
        engine::PreferencesStore preferences(file(), log);
        desktop::remember_window({0, 0, c.width, c.height, false}, preferences);
        EXPECT_EQ(desktop::window_options(app::Options{}, preferences).width, c.expected_width)
            << c.width << "x" << c.height;
    }
}

}  // namespace
