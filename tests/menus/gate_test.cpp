// The parental gate: its question and keypad, the lock-out after wrong answers, and what a child
// tapping keys at random gets out of it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/sprite.h"
#include "menus/MIRABO_Gate_Script.h"
#include "review/corner_world.h"
#include "shell/GateLock.h"
#include "shell/leave_game.h"

namespace {

using testing_support::CornerWorld;

class Gate : public ::testing::Test {
  protected:
    void SetUp() override {
        world.save_store().save_int("review", 1);
        world.random().seed(29);
        world.start_scene("TitleScene");
        world.step(2);
    }
    // Opens the gate in front of the title's website button.
    menus::MIRABO_Gate_Script& open() {
        world.step();
        EXPECT_TRUE(world.tap_tag_or_name("MiraboApplink_Btn"));
        world.step();
        return *gate();
    }
    menus::MIRABO_Gate_Script* gate() {
        for (const engine::ObjectHandle& handle : world.scene().find_all_with_tag("MIRABO_Gate")) {
            if (!handle.get()->removal_pending()) {
                return handle.get()->get_component<menus::MIRABO_Gate_Script>();
            }
        }
        return nullptr;
    }
    shell::GateLock& lock() { return *shell::gate_lock(world.scene()); }
    // Taps a key through the hit test, as a finger would.
    void press(const std::string& key) {
        ASSERT_TRUE(world.tap_child_of("keypad", "key_" + key));
        world.step();
    }
    // Types a two-digit entry and the tick.
    void enter(int number) {
        const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
        for (char digit : digits) {
            press(std::string(1, digit));
        }
        press("ok");
    }
    std::size_t opened() { return world.device().opened.size(); }

    CornerWorld world;
};

TEST_F(Gate, TheQuestionShownIsTheOneItsAnswerChecks) {
    for (const char* language : {"ja", "en"}) {
        world.device().language = language;
        world.start_scene("TitleScene");
        world.step(2);
        for (int i = 0; i < 60; ++i) {
            menus::MIRABO_Gate_Script& shown = open();
            ASSERT_EQ(shown.result, "asking");
            EXPECT_GE(shown.a, 3);
            EXPECT_LE(shown.a, 9);
            EXPECT_GE(shown.b, 3);
            EXPECT_LE(shown.b, 9);
            EXPECT_EQ(shown.right_answer, shown.a * shown.b);
            EXPECT_GE(shown.right_answer, 10) << "the answer always takes both boxes";
            const auto* words =
                world.scene().find("question").get()->get_component<engine::TextLabel>();
            EXPECT_EQ(words->text,
                      "gate_q_" + std::to_string(shown.a) + "_" + std::to_string(shown.b));
            EXPECT_EQ(words->language, language);
            shown.onClickClose();
        }
    }
}

TEST_F(Gate, EveryWrongAnswerIsRefusedAndTheRightOneLetsThrough) {
    for (int number = 0; number < 100; ++number) {
        lock().right_answer();
        menus::MIRABO_Gate_Script& shown = open();
        const int right = shown.right_answer;
        enter(number);
        if (number == right) {
            EXPECT_EQ(gate(), nullptr) << number;
            ASSERT_EQ(opened(), 1u) << number;
            world.device().opened.clear();
            continue;
        }
        EXPECT_EQ(opened(), 0u) << number << " for " << right;
        ASSERT_NE(gate(), nullptr);
        EXPECT_EQ(gate()->result, "wrong");
        EXPECT_EQ(gate()->entered.size(), 2u);
        EXPECT_TRUE(lock().locked());
        if (number % 10 == 0) {
            world.step_seconds(menus::MIRABO_Gate_Script::kWrongShownFor + 0.1);
            EXPECT_EQ(gate(), nullptr) << "the gate closes after a wrong answer";
        } else {
            gate()->onClickClose();
        }
    }
    // And the right answer, typed in, always passes.
    for (int i = 0; i < 20; ++i) {
        lock().right_answer();
        enter(open().right_answer);
        EXPECT_EQ(opened(), static_cast<std::size_t>(i + 1));
    }
}

TEST_F(Gate, WrongAnswersInARowShutItLongerAndARightOneResetsIt) {
    const std::vector<float> waits{10, 20, 40, 80, 160, 300, 300};
    for (std::size_t i = 0; i < waits.size(); ++i) {
        menus::MIRABO_Gate_Script& shown = open();
        ASSERT_EQ(shown.result, "asking") << i;
        enter((shown.right_answer + 1) % 100);
        // The frame of the answer already counts.
        EXPECT_NEAR(lock().seconds_left(), waits[i], 0.1) << i;
        world.step_seconds(menus::MIRABO_Gate_Script::kWrongShownFor + 0.1);
        // Shut: opened again it shows the padlock, and its keys are gone.
        menus::MIRABO_Gate_Script& shut = open();
        EXPECT_EQ(shut.result, "locked");
        EXPECT_FALSE(world.scene().find("keypad").get()->active());
        EXPECT_TRUE(world.scene().find("padlock").get()->active());
        shut.onClickKey(shut.right_answer / 10);
        EXPECT_TRUE(shut.entered.empty());
        // Closing and opening again does not lift it.
        shut.onClickClose();
        world.step_seconds(waits[i] - 2 * menus::MIRABO_Gate_Script::kWrongShownFor - 0.5);
        EXPECT_EQ(open().result, "locked") << i;
        // It wakes with a fresh question when the wait is over, while it is shown.
        world.step_seconds(menus::MIRABO_Gate_Script::kWrongShownFor + 1);
        EXPECT_EQ(gate()->result, "asking") << i;
        EXPECT_TRUE(world.scene().find("keypad").get()->active());
        gate()->onClickClose();
    }
    enter(open().right_answer);
    EXPECT_EQ(opened(), 1u);
    EXPECT_EQ(lock().wrong_in_a_row(), 0);
    menus::MIRABO_Gate_Script& again = open();
    enter((again.right_answer + 1) % 100);
    EXPECT_NEAR(lock().seconds_left(), 10, 0.1) << "a right answer starts the waits afresh";
}

TEST_F(Gate, TheLockOutOutlastsTheSceneAndALaunch) {
    menus::MIRABO_Gate_Script& shown = open();
    enter((shown.right_answer + 1) % 100);
    world.step_seconds(4);
    // To the ride's corner and back, then a new launch: the wait left goes with it.
    world.start_scene("CornerMain");
    world.step();
    EXPECT_NEAR(lock().seconds_left(), 6, 0.1);
    world.launch();
    EXPECT_NEAR(lock().seconds_left(), 6, 0.1);
    EXPECT_EQ(lock().wrong_in_a_row(), 1);
    world.step_seconds(6.1);
    EXPECT_FALSE(lock().locked());
}

TEST_F(Gate, TheTickWaitsForBothDigitsAndAThirdDigitIsWrong) {
    const std::string right = std::to_string(open().right_answer);
    press("ok");
    press(right.substr(0, 1));
    press("ok");
    ASSERT_NE(gate(), nullptr);
    EXPECT_EQ(gate()->result, "asking") << "the tick does nothing before both digits";
    EXPECT_FALSE(lock().locked());
    press(right.substr(1, 1));
    ASSERT_NE(gate(), nullptr) << "both digits wait for the tick";
    EXPECT_EQ(gate()->result, "asking");
    press(right.substr(1, 1));
    ASSERT_NE(gate(), nullptr);
    EXPECT_EQ(gate()->result, "wrong")
        << "a third digit is a wrong answer, even after the right two";
    EXPECT_TRUE(lock().locked());
    EXPECT_EQ(opened(), 0u);
}

TEST(GateAlone, BlindTapsOnTheKeypadPassFewerThanOnceInAHundredTries) {
    // The gate on its own in a bare scene, so that thousands of tries stay quick.
    CornerWorld world;
    world.runtime().add_scene("GateAlone", [](engine::Scene& scene) {
        scene.create("_ScriptFolder").get()->add_component<shell::GateLock>();
        scene.create("Canvas");
    });
    world.start_scene("GateAlone");
    shell::GateLock& lock = *shell::gate_lock(world.scene());
    std::mt19937 finger(2029);
    std::uniform_int_distribution<int> key(0, 10);
    constexpr int kTries = 1000;
    int passed = 0;
    for (int i = 0; i < kTries; ++i) {
        // The waits are lifted here, to count tries; the tests above keep them honest.
        lock.right_answer();
        const engine::ObjectHandle gate = shell::place_gate(world.scene(), "https://example.org/");
        world.step();
        // A right answer removes the gate at once; a wrong one leaves it up on its padlock.
        while (true) {
            engine::GameObject* up = gate.get();
            if (up == nullptr) {
                ++passed;
                break;
            }
            if (up->get_component<menus::MIRABO_Gate_Script>()->result != "asking") {
                break;
            }
            const int pick = key(finger);
            world.tap_child_of("keypad", pick == 10 ? "key_ok" : "key_" + std::to_string(pick));
            world.step();
        }
        world.scene().remove(gate);
        world.step();
    }
    EXPECT_EQ(static_cast<std::size_t>(passed), world.device().opened.size());
    // Both digits and then the tick: about one try in eleven hundred. Without the tick a blind try
    // passes one in a hundred (10 here), a gate of three answers over three hundred.
    EXPECT_LT(passed, kTries / 100);
}

}  // namespace
