// The rising button bar: rise speeds, one tap per button, what each kind drops, and the refill
// of the column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "bar/BTN_seisei.h"
#include "bar/BarButton.h"
#include "bar/BgCange_BTN.h"
#include "bar/Eki_BTN.h"
#include "bar/Fumikiri_BTN.h"
#include "bar/Item_BTN.h"
#include "bar/Linear_BTN.h"
#include "bar/SL_BTN.h"
#include "bar/itemscript.h"
#include "bar/keiteki_BTN.h"
#include "bar/shinkansen_BTN.h"
#include "bar/tunnel_BTN.h"
#include "bar/zairaisen_BTN.h"
#include "bar_world.h"
#include "content/bar.h"
#include "engine/animator.h"
#include "ride/Ushiro_Densha_Script.h"

namespace bar_test {
namespace {

using engine::GameObject;

std::vector<std::string> column_names() {
    std::vector<std::string> names;
    for (int i = 0; i < content::kBarSlots; ++i) {
        names.push_back("btn[" + std::to_string(i) + "]");
    }
    return names;
}

// A bare ride whose controller lays out one column before the first frame.
void start_with_column(BarWorld& bar) {
    bar.start_bare([](engine::Scene&, ride::GameControllerScript& c) { c.btn = column_names(); });
}

template <class T>
GameObject* first_button(BarWorld& bar) {
    auto all = bar.scene().components_of_type<T>();
    return all.empty() ? nullptr : &all.front()->object();
}

struct ClampCase {
    float speed, speed_densha, speed_btn;
};

TEST(BarRiseSpeeds, TenAndAboveCountAsNineAndOneIsTheFloor) {
    for (const ClampCase c :
         {ClampCase{0, 0, 1}, ClampCase{0.5f, 0.5f, 1}, ClampCase{9.5f, 9.5f, 9.5f},
          ClampCase{9.99f, 9.99f, 9.99f}, ClampCase{10, 9, 9}, ClampCase{25, 9, 9}}) {
        bar::RiseSpeeds speeds;
        speeds.read(c.speed);
        EXPECT_EQ(speeds.speed, c.speed);
        EXPECT_EQ(speeds.speed_densha, c.speed_densha) << c.speed;
        EXPECT_EQ(speeds.speed_btn, c.speed_btn) << c.speed;
        EXPECT_EQ(speeds.factor(false), c.speed_densha);
    }
}

// The ride's decay runs before the buttons read the speed, so "10" is held a hair above it.
struct RiseCase {
    float speed;
    float floor_rate;     // units per second of the kinds with a floor
    float no_floor_rate;  // of the three back-track kinds
};

class BarRise : public ::testing::TestWithParam<RiseCase> {};

TEST_P(BarRise, EveryKindRisesAtItsRate) {
    const RiseCase c = GetParam();
    BarWorld bar;
    start_with_column(bar);
    bar.world.step();

    std::map<GameObject*, float> start_y;
    std::map<GameObject*, bool> floored;
    auto note = [&](GameObject& button, bool floor) {
        start_y[&button] = button.position().y;
        floored[&button] = floor;
    };
    for (auto* b : bar.scene().components_of_type<bar::BarButton>()) {
        const bool no_floor = dynamic_cast<bar::Linear_BTN*>(b) != nullptr ||
                              dynamic_cast<bar::shinkansen_BTN*>(b) != nullptr ||
                              dynamic_cast<bar::zairaisen_BTN*>(b) != nullptr;
        note(b->object(), !no_floor);
    }
    for (auto* b : bar.scene().components_of_type<bar::BgCange_BTN>()) {
        note(b->object(), true);
    }
    ASSERT_EQ(start_y.size(), static_cast<std::size_t>(content::kBarSlots));

    bar.hold_speed(c.speed, 60);
    for (const auto& [button, y0] : start_y) {
        const float expected = floored[button] ? c.floor_rate : c.no_floor_rate;
        EXPECT_NEAR(button->position().y - y0, expected, 2e-3f)
            << button->name() << " at speed " << c.speed;
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, BarRise,
                         ::testing::Values(RiseCase{0, 0.3f, 0}, RiseCase{0.5f, 0.3f, 0.15f},
                                           RiseCase{9.5f, 2.85f, 2.85f},
                                           RiseCase{10.01f, 2.7f, 2.7f}, RiseCase{14, 2.7f, 2.7f}));

TEST(BarButtons, LeaveAtTheTopWithoutEffect) {
    BarWorld bar;
    start_with_column(bar);
    bar.world.step();
    GameObject* crossing = first_button<bar::Fumikiri_BTN>(bar);
    ASSERT_NE(crossing, nullptr);
    crossing->set_position({crossing->position().x, 9.99f, crossing->position().z});
    const engine::ObjectHandle handle = crossing->handle();
    bar.hold_speed(3, 3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(bar.live_with_tag("fumikiri").size(), 0u);
    EXPECT_EQ(bar.world.audio().plays("kankan"), 0);
}

// Every kind reacts once: a second tap plays nothing and drops nothing.
TEST(BarButtons, ASecondTapOnAUsedButtonDoesNothing) {
    BarWorld bar;
    start_with_column(bar);
    bar.world.step();
    struct Probe {
        GameObject* button;
        std::string sound;
    };
    const std::vector<Probe> probes{
        {first_button<bar::Fumikiri_BTN>(bar), "kankan"},
        {first_button<bar::Item_BTN>(bar), "kirakirarinn"},
        {first_button<bar::tunnel_BTN>(bar), "kirakirarinn"},
        {first_button<bar::keiteki_BTN>(bar), "sl_kiteki"},
        {first_button<bar::Eki_BTN>(bar), "pinpon"},
        {first_button<bar::BgCange_BTN>(bar), "horn"},
    };
    for (const Probe& probe : probes) {
        ASSERT_NE(probe.button, nullptr);
        // Bring the button on screen, away from the others.
        probe.button->set_position({0, 0, -1});
        bar.world.tap({0, 0});
        const int plays = bar.world.audio().plays(probe.sound);
        const std::size_t objects = bar.scene().object_count();
        const auto tunnel_set = bar.controller().tunnel_set;
        const auto set = bar.controller().bg_kirikae;
        EXPECT_GE(plays, 1) << probe.sound;
        auto* animator = probe.button->get_component<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->get_bool("tap"));

        bar.world.tap({0, 0});
        EXPECT_EQ(bar.world.audio().plays(probe.sound), plays) << probe.sound;
        EXPECT_EQ(bar.scene().object_count(), objects) << probe.sound;
        EXPECT_EQ(bar.controller().tunnel_set, tunnel_set);
        EXPECT_EQ(bar.controller().bg_kirikae, set);
        probe.button->remove();
        bar.world.step();
    }
}

TEST(BarButtons, CrossingAndItemDropTheSetCurrentAtTheTap) {
    BarWorld bar;
    start_with_column(bar);
    bar.world.step();
    bar.controller().bg_kirikae = 2;
    bar.world.step(5);
    // The set changes between the button's making and the tap.
    bar.controller().bg_kirikae = 6;
    first_button<bar::Fumikiri_BTN>(bar)->get_component<bar::Fumikiri_BTN>()->onClickAct();
    first_button<bar::Item_BTN>(bar)->get_component<bar::Item_BTN>()->onClickAct();
    EXPECT_EQ(bar.copies_of("Fumikiri_BTN.bg_kirikae[6]"), 1);
    EXPECT_EQ(bar.copies_of("Item_BTN.bg_kirikae[6]"), 1);
    EXPECT_EQ(bar.copies_of("Fumikiri_BTN.bg_kirikae[2]"), 0);
}

TEST(BarButtons, DroppedThingsTravelWithTheNearLayerAndLeave) {
    BarWorld bar;
    start_with_column(bar);
    bar.world.step();
    first_button<bar::Fumikiri_BTN>(bar)->get_component<bar::Fumikiri_BTN>()->onClickAct();
    GameObject* crossing = bar.tagged("fumikiri");
    ASSERT_NE(crossing, nullptr);
    ASSERT_NE(crossing->get_component<bar::itemscript>(), nullptr);
    const float x0 = crossing->position().x;
    bar.hold_speed(3, 60);
    EXPECT_NEAR(crossing->position().x - x0, 4.8f, 1e-2f);

    const engine::ObjectHandle handle = crossing->handle();
    crossing->set_position({19.99f, crossing->position().y, crossing->position().z});
    bar.hold_speed(3, 2);
    EXPECT_FALSE(handle);
}

TEST(BarButtons, StationButtonCallsAStationFromOffScreenWithItsGauge) {
    BarWorld bar;
    bar.start_ride();
    bar.world.step(2);  // the column is laid out in the first frame and starts in the second
    GameObject* button = first_button<bar::Eki_BTN>(bar);
    ASSERT_NE(button, nullptr);
    const std::size_t stations = bar.live_with_tag("eki").size();
    button->get_component<bar::Eki_BTN>()->onClickAct();
    const auto stations_now = bar.live_with_tag("eki");
    ASSERT_EQ(stations_now.size(), stations + 1);
    const engine::Vec3 at = stations_now.back()->position();
    EXPECT_FLOAT_EQ(at.x, -80);
    EXPECT_FLOAT_EQ(at.y, -1.708f);
    EXPECT_FLOAT_EQ(at.z, 37);
    GameObject* gauge = bar.tagged("ekigage");
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->parent(), bar.canvas());
}

TEST(BarButtons, TunnelButtonRestoresTheTrainAndMarksTheTransition) {
    BarWorld bar;
    bar.start_ride();
    bar.world.step(2);  // the column is laid out in the first frame and starts in the second
    bar.controller().bg_kirikae = 4;
    GameObject* train = bar.tagged("densha_0");
    ASSERT_NE(train, nullptr);
    train->set_local_scale({0.03f, 0.03f, 0});
    first_button<bar::tunnel_BTN>(bar)->get_component<bar::tunnel_BTN>()->onClickAct();
    EXPECT_EQ(bar.copies_of("tunnel_BTN.bg_kirikae[4]"), 1);
    EXPECT_EQ(bar.controller().tunnel_set, 1);
    EXPECT_FLOAT_EQ(train->local_scale().x, 0.01562f);
    EXPECT_FLOAT_EQ(train->local_scale().z, 0);
}

TEST(BarButtons, SteamTrainButtonChangesTheTrain) {
    BarWorld bar;
    bar.start_ride();
    bar.world.step(2);  // the column is laid out in the first frame and starts in the second
    const engine::ObjectHandle before = bar.scene().find_with_tag("densha_0");
    const int shown = bar.controller().densha_serect;
    bar.world.random().script({static_cast<double>((shown + 1) % 15)});
    first_button<bar::SL_BTN>(bar)->get_component<bar::SL_BTN>()->onClickAct();
    bar.world.step();
    EXPECT_FALSE(before);
    EXPECT_EQ(bar.controller().densha_serect, (shown + 1) % 15);
    EXPECT_EQ(bar.live_with_tag("densha_0").size(), 1u);
    EXPECT_EQ(bar.world.audio().plays("sl_kiteki"), 1);
}

TEST(BarButtons, BackTrackButtonsSendTheirTrainAtOnce) {
    BarWorld bar;
    bar.start_ride();
    bar.world.step(2);
    auto* back_track = bar.scene().find_component<ride::Ushiro_Densha_Script>("Ushiro_Densha");
    ASSERT_NE(back_track, nullptr);

    first_button<bar::zairaisen_BTN>(bar)->get_component<bar::zairaisen_BTN>()->onClickAct();
    bar.world.step(2);
    auto trains = bar.live_with_tag("densha_1");
    ASSERT_EQ(trains.size(), 1u);
    EXPECT_EQ(trains.front()->template_name().rfind("zairaisen[", 0), 0u);
    EXPECT_EQ(back_track->ikkai2, 1) << "a bullet train comes next";

    first_button<bar::shinkansen_BTN>(bar)->get_component<bar::shinkansen_BTN>()->onClickAct();
    bar.world.step(2);
    trains = bar.live_with_tag("densha_1");
    ASSERT_EQ(trains.size(), 1u);
    EXPECT_EQ(trains.front()->template_name().rfind("shinkansen[", 0), 0u);
    EXPECT_EQ(back_track->ikkai2, 0);
}

TEST(BarButtons, LinearButtonSurgesTheTrain) {
    BarWorld bar;
    bar.start_ride();
    bar.world.step(2);  // the column is laid out in the first frame and starts in the second
    first_button<bar::Linear_BTN>(bar)->get_component<bar::Linear_BTN>()->onClickAct();
    bar.world.step_seconds(1.1);
    EXPECT_NEAR(bar.tagged("densha_0")->position().x, 1, 1e-4f);
}

// The next column follows the old one at one spacing in each lane, even when the train stood.
// A trigger in the back-track lane (slot 35, as first laid out) never rose while the train stood,
// so after about four minutes standing the screen had no buttons left; the trigger now rides in
// the main lane, and the new back-track buttons are put back by what that lane fell behind.
TEST(BarColumn, RefillsWhileTheTrainStandsAndJoinsAtOneSpacingInEachLane) {
    BarWorld bar;
    start_with_column(bar);
    bar.world.step();
    ASSERT_EQ(bar.live_with_tag("bar_btn").size(), static_cast<std::size_t>(content::kBarSlots));
    auto triggers = bar.scene().components_of_type<bar::BTN_seisei>();
    ASSERT_EQ(triggers.size(), 1u);
    bar::BTN_seisei* trigger = triggers.front();

    // Slot i of the old column and of the new one.
    auto slot = [&](int i, bool newest) {
        GameObject* found = nullptr;
        for (GameObject* b : bar.live_with_tag("bar_btn")) {
            if (b->template_name() != "btn[" + std::to_string(i) + "]") {
                continue;
            }
            if (found == nullptr || (newest == (b->serial() > found->serial()))) {
                found = b;
            }
        }
        return found;
    };
    GameObject* first_side = slot(35, false);
    ASSERT_NE(first_side, nullptr);
    const float side_start = first_side->position().y;

    bar.hold_speed(2, 600);  // 10 s moving, then standing until the column refills
    int frames = 0;
    while (trigger->btn_on == 0 && frames < 60 * 300) {
        bar.hold_speed(0, 1);
        ++frames;
    }
    ASSERT_EQ(trigger->btn_on, 1) << "no refill after five minutes standing";
    EXPECT_EQ(bar.scene().components_of_type<bar::BTN_seisei>().size(), 2u);
    // The literal trigger's button stood all that time.
    EXPECT_NEAR(first_side->position().y - side_start, 2 * 0.3f * 10, 1e-2);

    const float rise_per_frame = 2.7f / 60;
    GameObject* old_last = slot(38, false);
    GameObject* new_first = slot(0, true);
    ASSERT_TRUE(old_last != nullptr && new_first != nullptr);
    EXPECT_NEAR(old_last->position().y - new_first->position().y, content::kBarSpacing,
                rise_per_frame);
    GameObject* old_side = slot(35, false);
    GameObject* new_side = slot(5, true);
    ASSERT_TRUE(old_side != nullptr && new_side != nullptr);
    EXPECT_NEAR(old_side->position().y - new_side->position().y,
                (content::kBarSlots - 35 + 5) * content::kBarSpacing, rise_per_frame);

    std::map<float, std::vector<float>> lanes;
    for (GameObject* button : bar.live_with_tag("bar_btn")) {
        lanes[button->position().x].push_back(button->position().y);
    }
    ASSERT_EQ(lanes.size(), 2u);
    for (auto& [x, ys] : lanes) {
        std::sort(ys.begin(), ys.end());
        for (std::size_t i = 1; i < ys.size(); ++i) {
            EXPECT_GE(ys[i] - ys[i - 1], content::kBarSpacing - rise_per_frame)
                << "lane at x " << x;
        }
    }

    // The old trigger has fired for good.
    bar.hold_speed(9, 30);
    EXPECT_EQ(bar.scene().components_of_type<bar::BTN_seisei>().size(), 2u);
    EXPECT_EQ(trigger->btn_on, 1);
}

}  // namespace
}  // namespace bar_test
