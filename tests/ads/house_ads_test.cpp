/*
 * Drives the house adverts through the service interface on an almost empty scene and checks when
 * each answer, reward and event comes. An advert is loaded first, which gives its id; listen()
 * ties the event record to that id, and show() then starts it. The short times set in SetUp are
 * the base for the steps in the tests, which stop just before and just after each moment.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/HouseAdCard.h"
#include "ads/HouseAds.h"
#include "ads/ads_platform.h"
#include "content/house_ads.h"
#include "engine/game_object.h"
#include "shell/TimeLeftClock.h"
#include "shell/game_world.h"

namespace {

using testing_support::GameWorld;

// The house services on an empty scene with a canvas, and a record of what they answered.
class HouseAdsTest : public ::testing::Test {
  protected:
    // The canvas is made before the platform that puts adverts on screen. A load takes 0.5 s, an
    // advert runs 2 s, and a rewarded one stays 1 s more, so it is gone 3 s after it is shown.
    void SetUp() override {
        engine::Scene& scene = world.start_empty_scene();
        scene.create("Canvas");
        content::add_ads_platform(scene);
        house().load_delay = 0.5f;
        house().ad_length = 2.0f;
        house().reward_close_delay = 1.0f;
    }

    ads::HouseAds& house() {
        return *world.scene().find_component<ads::HouseAds>(std::string(ads::kPlatformObject));
    }
    ads::AdsService& service() { return *ads::ads_service(world.scene()); }

    // Gives kNoAd when the load fails. The callback writes to a local variable, so the answer must
    // come within the 0.6 s stepped here: keep load_delay below that.
    ads::AdId load_rewarded() {
        ads::AdId got = ads::kNoAd;
        service().load_rewarded("unit", {{"a", "b", "c"}},
                                [&got](ads::AdId ad, const std::optional<ads::AdError>& error) {
                                    got = error ? ads::kNoAd : ad;
                                });
        world.step_seconds(0.6);
        return got;
    }

    // Call this before show(), or the opening may go unrecorded. The events are kept in the order
    // they come.
    void listen(ads::AdId ad) {
        service().set_full_screen_events(
            ad, {[this] { events.push_back("opened"); }, [this] { events.push_back("closed"); },
                 [this](const ads::AdError&) { events.push_back("failed_to_show"); }});
    }

    GameWorld world;
    std::vector<std::string> events;
    int rewards = 0;
};

// A caller may therefore finish its own set-up after the load call without the answer cutting in.
TEST_F(HouseAdsTest, AnswersComeInAFrameStepNeverInsideTheCall) {
    bool answered = false;
    service().load_interstitial("unit", {},
                                [&answered](ads::AdId, const auto&) { answered = true; });
    EXPECT_FALSE(answered);
    world.step_seconds(0.4);
    EXPECT_FALSE(answered) << "before the load delay";
    world.step_seconds(0.2);
    EXPECT_TRUE(answered);
}

TEST_F(HouseAdsTest, FillSwitchesDecideWhichLoadsFail) {
    struct Case {
        const char* fill;
        int fail_every;
        std::vector<bool> filled;
    };
    for (const Case& c : {Case{"always", 0, {true, true, true}}, Case{"never", 0, {false, false}},
                          Case{"always", 3, {true, true, false, true, true, false}}}) {
        // A new scene for each case, so that loads are counted from the start again. With
        // fail_every at 3, the third and sixth loads are the ones that fail.
        SetUp();
        house().fill = c.fill;
        house().fail_every = c.fail_every;
        std::vector<bool> filled;
        for (std::size_t i = 0; i < c.filled.size(); ++i) {
            filled.push_back(load_rewarded() != ads::kNoAd);
        }
        EXPECT_EQ(filled, c.filled) << c.fill << " " << c.fail_every;
    }
}

TEST_F(HouseAdsTest, RewardedAdvertWatchedToItsEndEarnsThenClosesByItself) {
    const ads::AdId ad = load_rewarded();
    ASSERT_NE(ad, ads::kNoAd);
    listen(ad);
    ASSERT_TRUE(service().can_show(ad));
    service().show(ad, [this](const ads::Reward&) { ++rewards; });
    EXPECT_FALSE(service().can_show(ad)) << "an advert shows once";
    EXPECT_EQ(world.tagged("house_ad"), 1u);
    world.step();
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    // With the single step before it this is just under the 2 s of the advert. The next 0.2 s pass
    // its end and bring the reward, and 1.1 s more pass the closing delay.
    world.step_seconds(1.9);
    EXPECT_EQ(rewards, 0) << "not before its end";
    world.step_seconds(0.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(world.tagged("house_ad"), 1u) << "it stays a moment after its end";
    world.step_seconds(1.1);
    EXPECT_EQ(world.tagged("house_ad"), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAdsTest, RewardedAdvertClosedEarlyEarnsNothing) {
    const ads::AdId ad = load_rewarded();
    listen(ad);
    service().show(ad, [this](const ads::Reward&) { ++rewards; });
    world.step_seconds(0.5);
    world.tap(world.scene().find("close_btn").get()->position().xy());
    // Long enough for the advert's full length and its closing delay, so a late reward or a second
    // closing event would show up here.
    world.step_seconds(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_EQ(world.tagged("house_ad"), 0u);
}

// The 2 s countdown is passed at 2.1 s, which brings up the button. Unlike a rewarded advert, this
// one is still there 5 s later because nobody tapped.
TEST_F(HouseAdsTest, InterstitialOffersItsCloseButtonOnlyAfterTheCountdown) {
    ads::AdId ad = ads::kNoAd;
    service().load_interstitial("unit", {}, [&ad](ads::AdId got, const auto&) { ad = got; });
    world.step_seconds(0.6);
    service().show(ad);
    world.step();
    const engine::GameObject& close = *world.scene().find("close_btn").get();
    auto& card = *world.scene().find_component<ads::HouseAdCard>("house_interstitial");
    EXPECT_FALSE(close.active());
    EXPECT_EQ(card.seconds_left, 2);
    world.step_seconds(2.1);
    EXPECT_TRUE(close.active());
    world.step_seconds(5);
    EXPECT_EQ(world.tagged("house_ad"), 1u) << "an interstitial waits for its close button";
}

// The plate under the countdown never stands empty: its dots run down over the advert, and a
// rewarded one's go on running down until it closes itself; an interstitial ends on a tick.
TEST_F(HouseAdsTest, ThePlateShowsTheTimeLeftToTheEnd) {
    const auto dots = [this] {
        return world.scene().find_component<shell::TimeLeftClock>("time_left")->dots;
    };
    const ads::AdId rewarded = load_rewarded();
    service().show(rewarded, [](const ads::Reward&) {});
    world.step();
    EXPECT_EQ(dots(), 12);
    int last = 12;
    // The 12 dots cover the rewarded advert's whole 3 s, a quarter of a second each. About 2.65 s
    // in, 0.35 s are left, which is 1.4 dots and shows as 2.
    for (double at = 0; world.tagged("house_ad") == 1u; at += world.frame_time()) {
        EXPECT_GT(dots(), 0) << "empty at " << at << " s";
        EXPECT_LE(dots(), last);
        last = dots();
        if (at > 2.62 && at < 2.68) {
            EXPECT_EQ(dots(), 2) << "a third of a second left of three";
        }
        world.step();
    }

    ads::AdId interstitial = ads::kNoAd;
    service().load_interstitial("unit", {},
                                [&](ads::AdId got, const auto&) { interstitial = got; });
    world.step_seconds(0.6);
    service().show(interstitial);
    world.step_seconds(1.1);
    // An interstitial's dots cover only its 2 s: with 0.9 s left, 5.4 dots show as 6.
    EXPECT_EQ(dots(), 6);
    world.step_seconds(1);
    EXPECT_EQ(dots(), 0) << "done: the tick, beside the close button";
}

// The unknown id leaves nothing in this advert's record. The first show of the real id opens it,
// and the second fails because an advert shows once. The 5 s after release would cover the end and
// the closing, yet no event is added.
TEST_F(HouseAdsTest, ShowingWhatCannotBeShownReportsAFailureAndReleasedAdvertsFallSilent) {
    const ads::AdId ad = load_rewarded();
    listen(ad);
    service().show(ad + 100);
    service().show(ad);
    world.step();
    service().show(ad);
    world.step();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "failed_to_show"}));
    service().release(ad);
    world.step_seconds(5);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(events.size(), 2u) << "nothing after release";
}

}  // namespace
