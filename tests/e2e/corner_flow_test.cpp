// The real program, headless, across launches in one data folder: the rating popup of the third
// launch, the parental gate, the parents' "ask a grown-up first" switch, and the banner offline.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless_play.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class CornerFlow : public ::testing::Test {
  protected:
    CornerFlow() : root(e2e::fresh_run_folder("poppo-corner")) {}
    ~CornerFlow() override { fs::remove_all(root); }

    // Each call is one launch, and what it saves is there for the next. The seed is fixed because
    // the gate tests read the right answer in one launch and type it in another, so both must be
    // asked the same question.
    json play(const std::string& scene, double seconds, const std::vector<std::string>& script,
              std::vector<std::string> more = {}) {
        more.insert(more.begin(), {"--seed", "7", "--lang", "en", "--scene", scene});
        return e2e::play_headless(root, seconds, script, more);
    }

    // Gives the component of the first object that has it, or JSON null when none does.
    static json component(const json& dump, const std::string& type) {
        for (const auto& object : dump["objects"]) {
            if (object["components"].contains(type)) {
                return object["components"][type];
            }
        }
        return nullptr;
    }
    static std::size_t tagged(const json& dump, const std::string& tag) {
        std::size_t found = 0;
        for (const auto& object : dump["objects"]) {
            for (const auto& t : object["tags"]) {
                found += t == tag ? 1 : 0;
            }
        }
        return found;
    }

    fs::path root;
};

TEST_F(CornerFlow, TheThirdLaunchAsksForARating) {
    for (int launch = 1; launch <= 4; ++launch) {
        const json dump = play("MainScene", 2, {});
        EXPECT_EQ(tagged(dump, "review"), launch == 3 ? 1u : 0u) << "launch " << launch;
        EXPECT_EQ(tagged(dump, "hoshi_01"), launch == 3 ? 1u : 0u) << "launch " << launch;
        EXPECT_EQ(tagged(dump, "star_btn"), launch == 4 ? 1u : 0u) << "launch " << launch;
        // The saved counter goes 1, 2, 3 and then stays at 3, so the popup comes once and the
        // fourth launch shows star_btn instead.
        EXPECT_EQ(dump["save_store"]["kidou_rev"], launch < 3 ? launch : 3);
    }
}

// Script lines that type a two-digit number and the tick on the gate's keypad from second `at`.
std::vector<std::string> keys(int number, double at) {
    // The number must have two digits, since each gets its own tap: 47 from second 2 gives key_4
    // at 2.0, key_7 at 2.2 and key_ok at 2.4.
    const std::string digits = std::to_string(number);
    return {"at " + std::to_string(at) + " tap-name key_" + digits.substr(0, 1),
            "at " + std::to_string(at + 0.2) + " tap-name key_" + digits.substr(1, 1),
            "at " + std::to_string(at + 0.4) + " tap-name key_ok"};
}

TEST_F(CornerFlow, TheGateRefusesAWrongAnswerAndLetsARightOneThrough) {
    const std::vector<std::string> open_gate{"at 1 tap-name MiraboApplink_Btn"};
    const json asked = play("TitleScene", 2, open_gate);
    // Stops here if no gate came up, as the lines below read fields of its component.
    ASSERT_EQ(tagged(asked, "MIRABO_Gate"), 1u);
    const json question = component(asked, "MIRABO_Gate_Script");
    const int right = question["right_answer"];
    EXPECT_EQ(question["result"], "asking");
    EXPECT_EQ(question["question"], "gate_q_" + std::to_string(question["a"].get<int>()) + "_" +
                                        std::to_string(question["b"].get<int>()));
    EXPECT_TRUE(asked["opened"].empty());

    // Replays the tap that opens the gate, then types from second 2. The tick falls at 2.4, so a
    // run of 2.5 seconds ends with the verdict still on the gate, while 3 seconds give it time to
    // go away. The right answer is tried first because a wrong one locks the gate for the next
    // launch.
    auto answering = [&](int answer, double seconds) {
        std::vector<std::string> script = open_gate;
        for (const std::string& line : keys(answer, 2)) {
            script.push_back(line);
        }
        return play("TitleScene", seconds, script);
    };
    const json through = answering(right, 3);
    EXPECT_EQ(tagged(through, "MIRABO_Gate"), 0u);
    ASSERT_EQ(through["opened"].size(), 1u);
    const std::string page = through["opened"][0];
    EXPECT_TRUE(page.ends_with("/data/about.html")) << page;

    // Always two digits and never the right answer: 47 becomes 57, and 95 becomes 15.
    const json wrong = answering(right % 90 + 10, 2.5);
    EXPECT_EQ(component(wrong, "MIRABO_Gate_Script")["result"], "wrong");
    EXPECT_EQ(component(wrong, "MIRABO_Gate_Script")["entered"], std::to_string(right % 90 + 10));
    EXPECT_TRUE(wrong["opened"].empty());
    EXPECT_EQ(wrong["preferences"]["gate_wrong_in_a_row"], 1);

    // The wait outlasts the launch: the next one finds the gate asleep.
    const json shut = play("TitleScene", 2, open_gate);
    EXPECT_EQ(component(shut, "MIRABO_Gate_Script")["result"], "locked");
}

TEST_F(CornerFlow, AFreshSaveGatesEveryWayOutUntilAParentSaysOtherwise) {
    // One way out of the game: the scene to start in, the taps that lead to it and any extra
    // arguments.
    struct Exit {
        const char* scene;
        std::vector<std::string> script;
        std::vector<std::string> more;
    };
    // Brings up the rating popup on the second launch of a save, where it would otherwise wait for
    // the third.
    const std::vector<std::string> rating{"--set",
                                          "StoreReviewManager_controller.ForceTest_2kai=true"};
    // The fourth case turns off the button's own oyanogate_on, and the gate must come up all the
    // same. In the rating popup, four or five stars need one tap to reach the gate, one star a
    // further tap on RATE_btn.
    const std::vector<Exit> exits{
        {"TitleScene", {"at 1 tap-name SET_menu_Title", "at 2 tap-name pp_btn"}, {}},
        {"TitleScene", {"at 1 tap-name SET_menu_Title", "at 2 tap-name mirabo_btn"}, {}},
        {"TitleScene", {"at 1 tap-name SET_menu_Title", "at 2 tap-name inquiry_btn"}, {}},
        {"TitleScene",
         {"at 1 tap-name MiraboApplink_Btn"},
         {"--set", "MiraboApplink_BtnScript.oyanogate_on=false"}},
        {"MainScene", {"at 1.5 tap-tag hoshi_04"}, rating},
        {"MainScene", {"at 1.5 tap-tag hoshi_05"}, rating},
        {"MainScene", {"at 1.5 tap-tag hoshi_01", "at 2.5 tap-tag RATE_btn"}, rating},
        {"MainScene", {"at 1.5 tap-name SET_menu", "at 2.5 tap-name mirabo_btn"}, {}},
    };
    for (const Exit& exit : exits) {
        // Each way out starts from an empty save, so no preference or count left by the one before
        // can change the result.
        fs::remove_all(root / "data");
        fs::create_directories(root / "data");
        // The ride's first launch shows the login popup, which would take the taps.
        play("MainScene", 1, {});
        const json dump = play(exit.scene, 4, exit.script, exit.more);
        EXPECT_TRUE(dump["opened"].empty()) << exit.script.back();
        EXPECT_EQ(tagged(dump, "MIRABO_Gate"), 1u) << exit.script.back();
    }

    // A parent turns asking off on the parents' page; the next launch's way out opens at once.
    std::vector<std::string> to_page{"at 1 tap-name SET_menu_Title", "at 2 tap-name setting_btn"};
    // The first run stops at second 3, with the gate open, to learn the answer. The second repeats
    // the same taps, types that answer from second 3 and reaches ask_btn at 4.5, after the tick at
    // 3.4.
    const json asked = play("TitleScene", 3, to_page);
    ASSERT_EQ(tagged(asked, "MIRABO_Gate"), 1u);
    const int right = component(asked, "MIRABO_Gate_Script")["right_answer"];
    for (const std::string& line : keys(right, 3)) {
        to_page.push_back(line);
    }
    to_page.push_back("at 4.5 tap-name ask_btn");
    const json switched = play("TitleScene", 5, to_page);
    EXPECT_EQ(switched["preferences"]["ask_grown_up"], 0);
    EXPECT_TRUE(switched["opened"].empty());
    // The very taps that met the gate in the first case above, now with asking switched off in the
    // same data folder.
    const json direct = play("TitleScene", 3, exits[0].script);
    EXPECT_EQ(tagged(direct, "MIRABO_Gate"), 0u);
    EXPECT_EQ(direct["opened"].size(), 1u);
}

TEST_F(CornerFlow, RandomTapsFromTheFirstLaunchOpenNothing) {
    // Ten minutes of a child tapping anywhere twice a second from the intro on; with the ways out
    // left open these taps leave the game. scripts/no-way-out makes ten such runs.
    std::mt19937 finger(1);
    std::uniform_real_distribution<float> across(-8.85f, 8.85f);
    std::uniform_real_distribution<float> up(-4.95f, 4.95f);
    std::vector<std::string> taps;
    for (double at = 1; at < 600; at += 0.5) {
        taps.push_back("at " + std::to_string(at) + " tap " + std::to_string(across(finger)) + " " +
                       std::to_string(up(finger)));
    }
    const json dump = play("intro", 600, taps, {"--fps", "20"});
    // Shows that the taps got past the intro into the ride; otherwise an empty list of opened
    // pages would prove little.
    EXPECT_EQ(dump["scene"], "MainScene");
    EXPECT_TRUE(dump["opened"].empty()) << dump["opened"];
}

TEST_F(CornerFlow, OfflineForTenMinutesTheBannerIsAskedForRarely) {
    const json dump = play("MainScene", 600, {}, {"--offline", "--fps", "10"});
    const json banner = component(dump, "GoogleAds");
    // Bounds on both sides: under 20 requests in 600 seconds means more than 30 seconds for each
    // on average, while more than 5 failures shows that it keeps trying.
    EXPECT_LT(banner["requests"].get<int>(), 20);
    EXPECT_GT(banner["failures"].get<int>(), 5);
    EXPECT_EQ(tagged(dump, "house_banner"), 0u);
    // HouseAds has to count the same loads as GoogleAds requests, though no house_banner is on
    // screen at the end.
    EXPECT_EQ(component(dump, "HouseAds")["banner_loads"], banner["requests"]);
}

}  // namespace
