// The real program, headless, with the generated assets: the launch flow, the hearts across
// launches, the network alert, the first seconds of a ride, and the bar's station and
// background buttons, each read back from the dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless_play.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class GameFlow : public ::testing::Test {
  protected:
    GameFlow() : root(e2e::fresh_run_folder("poppo-flow")) {}
    ~GameFlow() override { fs::remove_all(root); }

    // Runs the game headless for `seconds` with the script lines given; returns the dump.
    json play(double seconds, const std::vector<std::string>& script,
              std::vector<std::string> more = {}) {
        more.insert(more.begin(), {"--seed", "11"});
        return e2e::play_headless(root, seconds, script, more);
    }

    fs::path root;
};

// Matches are copied out in dump order. The const lookups used by the predicates need the key to
// be present, so a predicate has to test an optional key with contains() first.
std::vector<json> objects_where(const json& dump, const std::function<bool(const json&)>& wanted) {
    std::vector<json> found;
    for (const auto& object : dump["objects"]) {
        if (wanted(object)) {
            found.push_back(object);
        }
    }
    return found;
}

std::vector<json> with_template(const json& dump, const std::string& name) {
    return objects_where(dump, [&](const json& o) { return o["template"] == name; });
}

std::vector<json> with_tag(const json& dump, const std::string& tag) {
    return objects_where(dump, [&](const json& o) {
        for (const auto& t : o["tags"]) {
            if (t == tag) {
                return true;
            }
        }
        return false;
    });
}

// Takes the first object that carries the component and ignores later ones. If none does, the
// result is a JSON null, and indexing that temporary gives null again, so a comparison with an
// expected number fails.
json component(const json& dump, const std::string& type) {
    for (const auto& object : dump["objects"]) {
        if (object["components"].contains(type)) {
            return object["components"][type];
        }
    }
    return nullptr;
}

// The label has to equal the text in full; a label that merely contains it does not count.
bool shows_text(const json& dump, const std::string& text) {
    return !objects_where(dump, [&](const json& o) {
                return o["components"].contains("TextLabel") &&
                       o["components"]["TextLabel"]["text"] == text;
            }).empty();
}

// Three launches over one data folder: the first leaves 8 hearts, a second on the same date still
// has 8 and shows no login popup, and one dated a day later has 8 + 5 = 13 with the popup back.
// The order of the runs matters, since the later counts build on the saved 8.
TEST_F(GameFlow, HeartsAcrossLaunchesAndDays) {
    const std::vector<std::string> tap_start = {"at 1 tap-name StartBtn"};
    const std::vector<std::string> japan_new_year = {"--lang", "ja", "--date", "2027-01-01"};

    const json first = play(4, tap_start, japan_new_year);
    EXPECT_EQ(first["scene"], "MainScene");
    EXPECT_EQ(component(first, "heart_controller_Script")["heart"], 8);
    EXPECT_EQ(with_template(first, "login_j").size(), 1u);
    EXPECT_EQ(first["save_store"]["heartCount"], 8);
    EXPECT_EQ(first["preferences"]["kidou"], 1);

    const json same_day = play(4, tap_start, japan_new_year);
    EXPECT_EQ(component(same_day, "heart_controller_Script")["heart"], 8);
    EXPECT_TRUE(with_template(same_day, "login_j").empty());

    const json next_day = play(4, tap_start, {"--lang", "ja", "--date", "2027-01-02"});
    EXPECT_EQ(component(next_day, "heart_controller_Script")["heart"], 13);
    EXPECT_EQ(next_day["save_store"]["heartCount"], 13);
    EXPECT_EQ(with_template(next_day, "login_j").size(), 1u);
}

TEST_F(GameFlow, NetworkAlertWhileOfflineInJapanese) {
    const json offline = play(2.5, {}, {"--lang", "ja", "--offline", "--scene", "MainScene"});
    EXPECT_EQ(with_tag(offline, "netAlt").size(), 1u);
    EXPECT_TRUE(shows_text(offline, "ネットワークエラー"));

    // This run starts offline as well, goes online at 3 s and is read at 4 s, which gives the
    // alert one second to disappear.
    const json back_online =
        play(4, {"at 3 online"}, {"--lang", "ja", "--offline", "--scene", "MainScene"});
    EXPECT_TRUE(with_tag(back_online, "netAlt").empty());
}

TEST_F(GameFlow, TwelveSecondsOfRideFromAFreshFolder) {
    const json ride = play(12, {}, {"--scene", "MainScene", "--date", "2027-01-01"});
    const json controller = component(ride, "GameControllerScript");
    // Departed at 2 s with +3 and decaying by frame step since, still in the 2-3 band.
    const float speed = controller["speed_densha"].get<float>();
    EXPECT_LT(speed, 3.0f);
    EXPECT_GT(speed, 2.9f);
    EXPECT_EQ(ride["sounds"]["bell"], 1);
    EXPECT_EQ(controller["FireGauge_flag"], 2);
    // The gauge on screen has to agree with the flag checked above: flag 2 goes with the object
    // made from FireGauge[2], and no second gauge may be left beside it.
    const auto gauges = with_tag(ride, "Fire_gauge");
    ASSERT_EQ(gauges.size(), 1u);
    EXPECT_EQ(gauges[0]["template"], "FireGauge[2]");
    EXPECT_TRUE(with_template(ride, "GameControllerScript.Ekisha").empty());
    // Eight layers of two pieces make 16 tags. Exactly one object per tag catches both a missing
    // piece and one that was added without its predecessor being removed.
    for (const char* layer : {"bg05", "bg04", "bg03", "bg02", "bg01", "bg00", "fb01", "fb02"}) {
        for (const char* piece : {"_1", "_2"}) {
            std::string tag = layer;
            tag.append(piece);
            EXPECT_EQ(with_tag(ride, tag).size(), 1u) << tag;
        }
    }
    EXPECT_EQ(with_tag(ride, "densha_0").size(), 1u);
}

TEST_F(GameFlow, StationButtonStopsTheTrainInAutoMode) {
    // The login popup of a first launch is closed first: while it is open the game takes no taps.
    const std::vector<std::string> tap = {"at 9 tap-name close_btn", "at 10 tap-component Eki_BTN"};
    // The run ends 0.1 s after the tap, so the station is read close to where it was placed. The
    // tolerance of 0.5 leaves room for the little it may have moved.
    const json placed = play(10.1, tap, {"--scene", "MainScene", "--date", "2027-01-01"});
    const auto stations = with_template(placed, "Eki_BTN.Ekisha");
    ASSERT_EQ(stations.size(), 1u);
    EXPECT_NEAR(stations[0]["position"][0].get<double>(), -80, 0.5);

    // By 40 s it has stopped the train, waited and sent it off with the second bell.
    const json later = play(40, tap, {"--scene", "MainScene", "--date", "2027-01-01"});
    EXPECT_EQ(later["sounds"]["bell"], 2);
}

TEST_F(GameFlow, BackgroundButtonSweepsInANewSet) {
    const std::vector<std::string> tap = {"at 9 tap-name close_btn",
                                          "at 10 tap-component BgCange_BTN"};
    const std::vector<std::string> ride = {"--scene", "MainScene", "--date", "2027-01-01"};

    // Ending 0.05 s after the tap catches the sweep near its start. Its x is already changing and
    // gets a tolerance of 0.5, while y and z are held to a thousandth.
    const json swept = play(10.05, tap, ride);
    const auto sweeps = with_tag(swept, "bgchange");
    ASSERT_EQ(sweeps.size(), 1u);
    EXPECT_NEAR(sweeps[0]["position"][0].get<double>(), -30, 0.5);
    EXPECT_NEAR(sweeps[0]["position"][1].get<double>(), -1.68, 1e-3);
    EXPECT_NEAR(sweeps[0]["position"][2].get<double>(), 29, 1e-3);

    // Long enough for the sweep to cross the screen and leave.
    const json after = play(40, tap, ride);
    const json controller = component(after, "GameControllerScript");
    EXPECT_EQ(controller["tunnel_set"], 0);
    EXPECT_TRUE(with_tag(after, "bgchange").empty());
    const int set = controller["bg_kirikae"].get<int>();
    EXPECT_NE(set, 0);  // seed 11 draws another set
    const auto pieces = with_tag(after, "bg00_1");
    ASSERT_EQ(pieces.size(), 1u);
    for (const auto& piece : pieces) {
        // A find() result of 0 means that the template name begins with "bg_".
        EXPECT_EQ(piece["template"].get<std::string>().find("bg_"), 0u);
        // The brackets are part of the search, so that set 1 looks for "[1]" and is not satisfied
        // by "[11]".
        std::string index = "[";
        index.append(std::to_string(set)).append("]");
        EXPECT_NE(piece["template"].get<std::string>().find(index), std::string::npos)
            << piece["template"];
    }
}

}  // namespace

namespace {

// A drag down the lever in drive mode powers the train on windows at most 995 pixels wide too,
// where a fixed drag column at pixel 995 left the lever dead.
class LeverDrag : public GameFlow, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LeverDrag, MovesTheTrain) {
    const auto [width, height] = GetParam();
    // The lever sits 1.6 units in from the right edge; the view is 10 units high.
    const double x = 5.0 * width / height - 1.6;
    const std::string window = std::to_string(width) + "x" + std::to_string(height);
    const std::vector<std::string> ride = {"--scene",    "MainScene", "--date",
                                           "2027-01-01", "--window",  window};
    // The popup is closed before the drive button is tapped, because an open popup blocks taps.
    // The drag follows at 3 s, once drive mode is on.
    const std::vector<std::string> drive = {"at 1 tap-component PopUp_close_Script",
                                            "at 2 tap-component MasconBtnScript"};
    std::vector<std::string> drag = drive;
    drag.push_back("at 3 drag " + std::to_string(x) + " 0.9 " + std::to_string(x) + " -0.9 0.5");

    // The two scripts differ by the drag alone and share the seed, so the run without it is the
    // baseline for the speed gained.
    const json standing = play(8, drive, ride);
    const json driven = play(8, drag, ride);
    const auto levers =
        objects_where(driven, [](const json& o) { return o["name"] == "mascon_lever"; });
    ASSERT_EQ(levers.size(), 1u);
    EXPECT_LT(levers[0]["position"][1].get<double>(), -0.4);  // in the strongest power zone
    const double before = component(standing, "GameControllerScript")["speed_densha"].get<double>();
    const double after = component(driven, "GameControllerScript")["speed_densha"].get<double>();
    EXPECT_EQ(component(driven, "GameControllerScript")["mascon_mode"], 1.0);
    EXPECT_GT(after, before + 5);
}

// At 10 units of height, 1.6 units are 122.9, 86.4 and 115.2 pixels in these windows, so the lever
// sits near columns 901, 874 and 1165. That covers both sides of the old fixed column.
INSTANTIATE_TEST_SUITE_P(Windows, LeverDrag,
                         ::testing::Values(std::pair{1024, 768}, std::pair{960, 540},
                                           std::pair{1280, 720}));

}  // namespace
