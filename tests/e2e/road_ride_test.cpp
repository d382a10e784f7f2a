// Ten minutes of a ride with the real program: the child switches to the lever, speeds up and
// slows down now and then, and taps whatever passes on the road. The same seeded ride is cut
// off at several moments; each dump must show one vehicle per road line, one bus stop, and the
// taps' sounds and hearts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless_play.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kRide = 600;

// Taps on the road's tags in turn every 0.7 s; every 15 s two notches up, or every third time
// two down.
std::vector<std::string> ride_script() {
    std::vector<std::pair<double, std::string>> timed{{1, "tap-component PopUp_close_Script"},
                                                      {3, "tap-component MasconBtnScript"}};
    const char* tags[] = {"car_0",  "car_1",   "bus", "kinkyu", "work",
                          "tyrano", "donguri", "ufo", "tram"};
    int next = 0;
    for (double t = 4; t < kRide; t += 0.7) {
        timed.emplace_back(t, std::string("tap-tag ") + tags[next++ % 9]);
    }
    for (int k = 0; 5 + k * 15 < kRide; ++k) {
        const char* button = k % 3 == 2 ? "speed_con_down_BTN" : "speed_con_UP_BTN";
        for (int j = 0; j < 2; ++j) {
            timed.emplace_back(5 + k * 15 + 0.35 + j * 0.2, std::string("tap-component ") + button);
        }
    }
    std::stable_sort(timed.begin(), timed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> lines;
    for (const auto& [at, action] : timed) {
        lines.push_back("at " + std::to_string(at) + " " + action);
    }
    return lines;
}

json ride_until(double seconds, const std::vector<std::string>& script = ride_script()) {
    const fs::path root = e2e::fresh_run_folder("poppo-road");
    json dump = e2e::play_headless(
        root, seconds, script, {"--scene", "MainScene", "--seed", "11", "--date", "2027-01-01"});
    fs::remove_all(root);
    return dump;
}

std::size_t tagged(const json& dump, const std::string& tag) {
    std::size_t count = 0;
    for (const auto& object : dump["objects"]) {
        for (const auto& t : object["tags"]) {
            count += t == tag ? 1 : 0;
        }
    }
    return count;
}

int plays_starting(const json& dump, const std::string& prefix) {
    int count = 0;
    for (const auto& [label, plays] : dump["sounds"].items()) {
        if (label.starts_with(prefix)) {
            count += plays.get<int>();
        }
    }
    return count;
}

float speed_of(const json& dump) {
    for (const auto& object : dump["objects"]) {
        if (object["components"].contains("GameControllerScript")) {
            return object["components"]["GameControllerScript"]["speed_densha"].get<float>();
        }
    }
    return -1;
}

class RoadRide : public ::testing::TestWithParam<int> {};

TEST_P(RoadRide, OneVehiclePerLineOneBusStopAndHeartsFromTheTaps) {
    const int seconds = GetParam();
    const json dump = ride_until(seconds);
    ASSERT_EQ(dump["scene"], "MainScene");
    for (const char* tag : {"car_0", "car_1", "bus", "kinkyu", "work", "busStop", "tyrano"}) {
        EXPECT_EQ(tagged(dump, tag), 1u) << tag << " at " << seconds << " s";
    }
    EXPECT_LE(tagged(dump, "ufo"), 1u);
    EXPECT_LE(tagged(dump, "tram"), 1u);
    EXPECT_GT(plays_starting(dump, "car_tap.se"), seconds / 30) << "cars answered the taps";
    EXPECT_GT(plays_starting(dump, "kinkyu_Script.se"), 0);
    EXPECT_GT(plays_starting(dump, "work_Script.se"), 0);
    EXPECT_GT(plays_starting(dump, "bus_tap.se"), 0);
    // 8 hearts of the first launch; a heart for ten minutes of play comes at most once.
    EXPECT_GT(dump["save_store"]["heartCount"].get<int>(), 8 + 1) << "hearts won from taps";
    const float speed = speed_of(dump);
    EXPECT_GE(speed, 0);
    RecordProperty("speed", std::to_string(speed));
}

INSTANTIATE_TEST_SUITE_P(Moments, RoadRide,
                         ::testing::Values(60, 120, 180, 240, 300, 360, 420, 480, 540, 600),
                         [](const auto& param_info) {
                             return std::to_string(param_info.param) + "s";
                         });

// Only the lever's buttons, so that no tap meant for the road can reach the mode button: two
// taps on "Faster" put the lever in the middle power zone, four on "Slower" in the strong brake.
TEST(RoadRideSpeeds, TheChildsLeverChangesTheSpeedDuringTheRide) {
    const std::vector<std::string> script{
        "at 1 tap-component PopUp_close_Script",   "at 3 tap-component MasconBtnScript",
        "at 4 tap-component speed_con_UP_BTN",     "at 4.2 tap-component speed_con_UP_BTN",
        "at 9 tap-component speed_con_down_BTN",   "at 9.2 tap-component speed_con_down_BTN",
        "at 9.4 tap-component speed_con_down_BTN", "at 9.6 tap-component speed_con_down_BTN"};
    const float powered = speed_of(ride_until(8.5, script));
    const float braked = speed_of(ride_until(12, script));
    EXPECT_GT(powered, 1) << "four seconds of power";
    EXPECT_LT(braked, powered) << "then the brake";
}

}  // namespace
