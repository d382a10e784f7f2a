// The sound level a parent sets: kept across launches, read from the old on/off switch where that
// is all there is, and applied to every sound the game starts.
#include <gtest/gtest.h>

#include <optional>

#include "engine/preferences_store.h"
#include "shell/SoundSetting.h"
#include "shell/game_world.h"
#include "shell/leave_game.h"

namespace {

using testing_support::GameWorld;

shell::SoundSetting& setting(GameWorld& world) {
    return *world.scene().find_component<shell::SoundSetting>("_ScriptFolder");
}

TEST(SoundLevel, EachLevelSoundsAsItShouldAndStaysAcrossLaunches) {
    struct Case {
        shell::SoundLevel level;
        float pop;    // an answer to the child
        float siren;  // the loudest thing on the road
        float chuff;  // the train running
    };
    const float quiet = shell::kQuietVolume;
    for (const Case& c :
         {Case{shell::SoundLevel::quiet, quiet, quiet * shell::kQuietSofter, 0},
          Case{shell::SoundLevel::off, 0, 0, 0}, Case{shell::SoundLevel::normal, 1, 1, 1}}) {
        GameWorld world;
        world.start_scene("ShellMain");
        setting(world).set_level(c.level);
        for (bool relaunched : {false, true}) {
            if (relaunched) {
                world.audio().set_muted(false);
                world.audio().set_volume(1);
                world.audio().clear_clip_gains();
                world.relaunch_stores();
                world.start_scene("ShellMain");
                EXPECT_EQ(setting(world).level(), c.level);
            }
            const auto& audio = world.audio();
            EXPECT_FLOAT_EQ(audio.level_of({"pop", "pop"}), c.pop) << relaunched;
            EXPECT_FLOAT_EQ(audio.level_of({"siren_1", "se1"}), c.siren) << relaunched;
            EXPECT_FLOAT_EQ(audio.level_of({"chuff", "chuff"}), c.chuff) << relaunched;
        }
    }
}

TEST(SoundLevel, TheOldOnOffSwitchCarriesOver) {
    struct Case {
        std::optional<int> sound_off;
        std::optional<int> sound_quiet;
        shell::SoundLevel level;
    };
    for (const Case& c :
         {Case{std::nullopt, std::nullopt, shell::SoundLevel::normal},
          Case{1, std::nullopt, shell::SoundLevel::off},
          Case{0, std::nullopt, shell::SoundLevel::normal}, Case{0, 1, shell::SoundLevel::quiet},
          Case{1, 1, shell::SoundLevel::off}}) {
        GameWorld world;
        if (c.sound_off) {
            world.preferences().set_int(shell::kSoundOff, *c.sound_off);
        }
        if (c.sound_quiet) {
            world.preferences().set_int(shell::kSoundQuiet, *c.sound_quiet);
        }
        world.preferences().flush();
        world.relaunch_stores();
        world.start_scene("ShellMain");
        EXPECT_EQ(setting(world).level(), c.level)
            << c.sound_off.value_or(-1) << " " << c.sound_quiet.value_or(-1);
        EXPECT_EQ(world.audio().muted(), c.level == shell::SoundLevel::off);
    }
}

// The old switch stays true to the level, for a build that knows only on and off.
TEST(SoundLevel, TheOldSwitchSaysOffExactlyWhenTheSoundIsOff) {
    GameWorld world;
    world.start_scene("ShellMain");
    for (shell::SoundLevel level :
         {shell::SoundLevel::off, shell::SoundLevel::quiet, shell::SoundLevel::normal}) {
        setting(world).set_level(level);
        EXPECT_EQ(shell::sound_off(world.scene()), level == shell::SoundLevel::off);
    }
}

}  // namespace
