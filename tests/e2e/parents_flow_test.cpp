// The real program, headless, across launches in one data folder, as a parent uses the parents'
// page: a daily play time that ends a ride at a station and keeps the train asleep for the rest of
// the day, more time granted through the gate, and a language chosen for later launches.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless_play.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ParentsFlow : public ::testing::Test {
  protected:
    ParentsFlow() : root(e2e::fresh_run_folder("poppo-parents")) {}
    ~ParentsFlow() override { fs::remove_all(root); }

    // One launch. `language` empty: none named, and the system's (LANG, Japanese) is used.
    json play(const std::string& scene, double seconds, const std::vector<std::string>& script,
              const std::string& date, const std::string& language = "en") {
        std::vector<std::string> more{"--fps",  "20", "--seed",  "7",
                                      "--date", date, "--scene", scene};
        if (!language.empty()) {
            more.insert(more.end(), {"--lang", language});
        }
        return e2e::play_headless(
            root, seconds, script, more,
            {{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}});
    }
    static json component(const json& dump, const std::string& type) {
        for (const auto& object : dump["objects"]) {
            if (object["components"].contains(type)) {
                return object["components"][type];
            }
        }
        return nullptr;
    }
    static json named(const json& dump, const std::string& name) {
        for (const auto& object : dump["objects"]) {
            if (object["name"] == name) {
                return object;
            }
        }
        return nullptr;
    }
    // Through the title's support menu and the gate onto the parents' page, then `then`.
    std::vector<std::string> on_parents_page(const std::string& date,
                                             const std::vector<std::string>& then,
                                             const std::string& gear = "SET_menu_Title") {
        std::vector<std::string> script{"at 1 tap-name " + gear, "at 2 tap-name setting_btn"};
        const json asked = play("TitleScene", 2.5, script, date);
        const std::string right =
            std::to_string(component(asked, "MIRABO_Gate_Script")["right_answer"].get<int>());
        script.push_back("at 3 tap-name key_" + right.substr(0, 1));
        script.push_back("at 3.2 tap-name key_" + right.substr(1, 1));
        script.push_back("at 3.4 tap-name key_ok");
        script.insert(script.end(), then.begin(), then.end());
        return script;
    }

    fs::path root;
};

TEST_F(ParentsFlow, AFifteenMinuteDayEndsAtAStationAndSleepsUntilTheNextDayOrMoreTime) {
    const std::string day = "2027-03-01";
    const json set =
        play("TitleScene", 5.5, on_parents_page(day, {"at 4.5 tap-name time_15_btn"}), day);
    ASSERT_EQ(set["preferences"]["play_time_minutes"], 15);

    // A ride of sixteen minutes: time runs out after fifteen, the train goes on to a station and
    // stops there, and falls asleep in its shed with the lullaby.
    const json ride = play("MainScene", 16 * 60, {}, day);
    const json bedtime = component(ride, "Bedtime_Script");
    EXPECT_EQ(bedtime["state"], "asleep");
    EXPECT_LT(bedtime["waited_for_station"].get<double>(), 60);
    EXPECT_EQ(ride["sounds"]["lullaby"], 1);
    EXPECT_EQ(component(ride, "GameControllerScript")["speed_densha"], 0);
    EXPECT_FALSE(named(ride, "shed").is_null());
    EXPECT_EQ(ride["save_store"]["played_seconds"], 15 * 60);

    // The same day: asleep at once, in the ride and on the title, whatever is tapped.
    const json again = play("MainScene", 4, {"at 2 tap 0.9 -0.8", "at 3 tap 0 0"}, day);
    EXPECT_EQ(component(again, "Bedtime_Script")["state"], "asleep");
    EXPECT_EQ(component(again, "GameControllerScript")["speed_densha"], 0);
    const json title = play("TitleScene", 3, {"at 1.5 tap 0 -0.2"}, day);
    EXPECT_EQ(title["scene"], "TitleScene");
    EXPECT_EQ(component(title, "Bedtime_title_Script")["state"], "asleep");
    EXPECT_FALSE(named(title, "StartBtn")["active"].get<bool>());
    // A clock set back a day is the same day.
    EXPECT_EQ(component(play("MainScene", 3, {}, "2027-02-28"), "Bedtime_Script")["state"],
              "asleep");

    // The next day plays.
    const json next = play("MainScene", 4, {}, "2027-03-02");
    EXPECT_EQ(component(next, "Bedtime_Script")["state"], "playing");
    EXPECT_GT(component(next, "GameControllerScript")["speed_densha"].get<double>(), 0);
}

TEST_F(ParentsFlow, MoreTimeThroughTheGatePlaysOn) {
    const std::string day = "2027-03-01";
    play("TitleScene", 5.5, on_parents_page(day, {"at 4.5 tap-name time_15_btn"}), day);
    play("MainScene", 16 * 60, {}, day);
    // On the sleeping title the night's own gear leads to the menu, the gate and the page.
    const json granted =
        play("TitleScene", 7,
             on_parents_page(day, {"at 4.5 tap-name more_time_btn", "at 5 tap-name close_btn"},
                             "night_gear"),
             day);
    EXPECT_EQ(granted["save_store"]["extra_minutes"], 15);
    EXPECT_EQ(component(granted, "Bedtime_title_Script")["state"], "awake");
    EXPECT_TRUE(named(granted, "StartBtn")["active"].get<bool>());
    const json ride = play("MainScene", 5, {}, day);
    EXPECT_EQ(component(ride, "Bedtime_Script")["state"], "playing");
    EXPECT_GT(component(ride, "GameControllerScript")["speed_densha"].get<double>(), 0);
}

TEST_F(ParentsFlow, TheChosenLanguageIsKeptAcrossLaunchesAndLangStillWins) {
    const std::string day = "2027-03-01";
    const json chosen =
        play("TitleScene", 5.5, on_parents_page(day, {"at 4.5 tap-name lang_en_btn"}), day, "");
    EXPECT_EQ(chosen["preferences"]["language"], "en");
    EXPECT_FALSE(component(chosen, "LocalizationController")["_isJapanese"].get<bool>());
    // The system says Japanese; the parents' English holds on the next launches.
    for (const char* scene : {"TitleScene", "MainScene"}) {
        const json later = play(scene, 2, {}, day, "");
        EXPECT_FALSE(component(later, "LocalizationController")["_isJapanese"].get<bool>())
            << scene;
    }
    EXPECT_TRUE(
        component(play("TitleScene", 2, {}, day, "ja"), "LocalizationController")["_isJapanese"]
            .get<bool>())
        << "--lang wins";
}

}  // namespace
