// The real program, headless, with the generated assets: a coal tap stokes a slow train and the
// firebox door opens and shuts; the additive bought with hearts raises the speed by each caught
// token's grade while SP mode lasts, and the additive buttons stop once the countdown ends it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless_play.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::vector<std::string> kRide = {"--scene", "MainScene", "--date", "2027-01-01"};

class FireboxFlow : public ::testing::Test {
  protected:
    FireboxFlow() : root(e2e::fresh_run_folder("poppo-firebox")) {}
    ~FireboxFlow() override { fs::remove_all(root); }

    // Every run starts from the saved state the day's first launch left, so purchases of an
    // earlier run do not carry over.
    json play(double seconds, const std::vector<std::string>& script) {
        if (fs::exists(root / "day")) {
            fs::remove_all(root / "data");
            fs::copy(root / "day", root / "data", fs::copy_options::recursive);
        }
        std::vector<std::string> more{"--seed", "11"};
        more.insert(more.end(), kRide.begin(), kRide.end());
        return e2e::play_headless(root, seconds, script, more);
    }

    // The day's first launch grants hearts behind a popup; later launches start clear.
    void first_launch_of_the_day() {
        play(1, {});
        fs::copy(root / "data", root / "day", fs::copy_options::recursive);
    }

    fs::path root;
};

const json* object_named(const json& dump, const std::string& name) {
    for (const auto& object : dump["objects"]) {
        if (object["name"] == name) {
            return &object;
        }
    }
    return nullptr;
}

json component(const json& dump, const std::string& type) {
    for (const auto& object : dump["objects"]) {
        if (object["components"].contains(type)) {
            return object["components"][type];
        }
    }
    return nullptr;
}

int count_with_tag(const json& dump, const std::string& tag) {
    int count = 0;
    for (const auto& object : dump["objects"]) {
        for (const auto& t : object["tags"]) {
            count += t == tag ? 1 : 0;
        }
    }
    return count;
}

float speed_of(const json& dump) {
    return component(dump, "GameControllerScript")["speed_densha"].get<float>();
}

std::string door_of(const json& dump) {
    const json* box = object_named(dump, "fire_box");
    return box != nullptr ? (*box)["components"]["Animator"]["state"].get<std::string>() : "";
}

int plays(const json& dump, const std::string& sound) {
    return dump["sounds"].value(sound, 0);
}

TEST_F(FireboxFlow, ACoalTapStokesASlowTrainAndTheDoorOpensAndShuts) {
    first_launch_of_the_day();
    // By 24 s the first coal button of the column has risen on screen.
    const std::vector<std::string> tap = {"at 24 tap-component coal_BTN"};
    const json before = play(23.9, {});
    ASSERT_LT(speed_of(before), 4);

    const json tapped = play(24.05, tap);
    EXPECT_NEAR(speed_of(tapped), speed_of(before) + 2, 0.01);
    EXPECT_EQ(plays(tapped, "po"), 1);
    EXPECT_EQ(count_with_tag(tapped, "coal_stone"), 1);
    EXPECT_EQ(door_of(tapped), "shut");

    const json open = play(25.2, tap);
    EXPECT_EQ(door_of(open), "open");
    EXPECT_EQ(component(open, "fire_box_Script")["fire_on"], true);
    EXPECT_EQ(plays(open, "gachan"), 1);

    const json shut = play(25.7, tap);
    EXPECT_EQ(door_of(shut), "shut");
    EXPECT_EQ(component(shut, "fire_box_Script")["fire_on"], false);
    EXPECT_EQ(plays(shut, "gachan"), 2);

    const json later = play(26.5, tap);
    EXPECT_EQ(count_with_tag(later, "coal_stone"), 0);
}

TEST_F(FireboxFlow, TheAdditiveBoughtWithHeartsFeedsGradeAfterGradeUntilTheCountdownEnds) {
    first_launch_of_the_day();
    // Buy at 3.5 s; then three times: take the button, catch the token. The countdown ends SP
    // mode about 60 s after the purchase; a token caught just before still lands, but brings no
    // button after the end: the additive goes with its period.
    const std::vector<std::string> script = {
        "at 3 tap-component BTN_SP_Script",     "at 3.5 tap-component SP_PopUp_tenkazai_Script",
        "at 4.5 tap-component sp_Tenkazai_BTN", "at 5.5 tap-component tenkazai_Script",
        "at 7 tap-component sp_Tenkazai_BTN",   "at 8 tap-component tenkazai_Script",
        "at 9.5 tap-component sp_Tenkazai_BTN", "at 10.5 tap-component tenkazai_Script",
        "at 60 tap-component sp_Tenkazai_BTN",  "at 63.2 tap-component tenkazai_Script",
    };

    const json bought = play(4, script);
    EXPECT_EQ(component(bought, "heart_controller_Script")["heart"], 3);
    EXPECT_EQ(component(bought, "heart_controller_Script")["sp_BTN_on"], 1);
    EXPECT_EQ(count_with_tag(bought, "SP_item_BTN"), 1);

    // Which grade each of the three tokens is, read while it floats.
    float expected_gain = 0;
    for (const double at : {5.2, 7.7, 10.2}) {
        const json floating = play(at, script);
        int found = 0;
        for (const auto& object : floating["objects"]) {
            for (int g = 0; g < 3; ++g) {
                if (object["template"] == "tenkazai[" + std::to_string(g) + "]") {
                    expected_gain += static_cast<float>(g + 3);
                    ++found;
                }
            }
        }
        EXPECT_EQ(found, 1) << "at " << at;
    }

    // The first catch holds the speed at 5 or more; each piece then adds its grade as it lands.
    const json fed = play(12.5, script);
    EXPECT_NEAR(speed_of(fed), 5 + expected_gain, 0.06);
    EXPECT_EQ(plays(fed, "bom"), 3);
    EXPECT_EQ(count_with_tag(fed, "SP_item_BTN"), 1);
    EXPECT_EQ(component(fed, "GameControllerScript")["sp_on"], 1);

    const json ended = play(64.5, script);
    EXPECT_EQ(component(ended, "GameControllerScript")["sp_on"], 0);
    EXPECT_EQ(component(ended, "heart_controller_Script")["sp_BTN_on"], 0);
    EXPECT_EQ(count_with_tag(ended, "sp_timer"), 0);
    EXPECT_EQ(count_with_tag(ended, "SP_item_BTN"), 0);

    const json after = play(68, script);
    EXPECT_EQ(count_with_tag(after, "SP_item_BTN"), 0);
    EXPECT_EQ(count_with_tag(after, "tenkazai"), 0);
    EXPECT_EQ(plays(after, "bom"), 4);
}

}  // namespace
