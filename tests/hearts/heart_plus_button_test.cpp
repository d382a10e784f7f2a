/*
 * Taps the plus button for each pairing of language and reward state, then reads back which popup
 * opened, how many there are, the sound, the log line and the animator state. The fixture fills
 * the device and the save store before it starts the scene, and both tests then act on the running
 * world through taps and the ledger.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animator.h"
#include "hearts/Heart_plus_Btn_Script.h"
#include "hearts/heart_controller_Script.h"
#include "shell/game_world.h"

namespace {

using testing_support::GameWorld;

struct PlusCase {
    const char* language;
    bool rewarded;  // an entry-1 advert reward came in just before the tap
    const char* popup;
    const char* log_line;
};

class HeartPlusButton : public ::testing::TestWithParam<PlusCase> {
  protected:
    void SetUp() override {
        world.device().language = GetParam().language;
        world.save_store().save_bool("easyS_sumi", true);
        world.save_store().save_int("kidouCount", 1);
        world.save_store().save_int("heartCount", 20);
        // The saved day equals the device's, because the tests count on no popup being open before
        // the tap.
        world.save_store().save_date("todayNow", world.device().date);
        world.start_scene("ShellMain");
        world.step();
    }

    hearts::heart_controller_Script& ledger() {
        return *world.scene().find_component<hearts::heart_controller_Script>("heart_controller");
    }

    GameWorld world;
};

TEST_P(HeartPlusButton, OpensTheVariantOfTheCooldown) {
    if (GetParam().rewarded) {
        ledger().add_Heart();
    }
    world.tap(world.centre_of("Heart_plus_Btn"));

    EXPECT_EQ(world.copies(GetParam().popup), 1u);
    // Counting by tag as well catches a second popup opened under another name.
    EXPECT_EQ(world.tagged("popup"), 1u);
    EXPECT_EQ(world.audio().plays("se"), 1);
    EXPECT_TRUE(world.log().contains(GetParam().log_line));
    EXPECT_EQ(world.scene().find_component<engine::Animator>("Heart_plus_Btn")->current_state(),
              "tap");
}

TEST_P(HeartPlusButton, OfferReturnsWhenTheCooldownEnds) {
    world.set_frame_time(0.25f);
    // The reward is given in every row here, so the rewarded column plays no part and language
    // alone picks the offer.
    ledger().add_Heart();
    // At 0.25 s a frame this is about 3604 frames.
    world.step_seconds(901);
    world.tap(world.centre_of("Heart_plus_Btn"));
    const std::string offer =
        std::string("Heart_plus_0") + (GetParam().language[0] == 'j' ? "_j" : "_e");
    EXPECT_EQ(world.copies(offer), 1u);
}

INSTANTIATE_TEST_SUITE_P(Variants, HeartPlusButton,
                         ::testing::Values(PlusCase{"ja", false, "Heart_plus_0_j", "日本語:"},
                                           PlusCase{"ja", true, "Heart_plus_1_j", "日本語:"},
                                           PlusCase{"en", false, "Heart_plus_0_e", "日本語以外"},
                                           PlusCase{"en", true, "Heart_plus_1_e", "日本語以外"}));

}  // namespace
