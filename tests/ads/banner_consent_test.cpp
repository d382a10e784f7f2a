/*
 * Runs the main corner scene and checks how banner requests, the consent form and retries follow
 * one another. Each test sets its overrides or device state first, then starts the scene and steps
 * simulated time. The results are read from counters on the advert components, from the number of
 * tagged objects on screen and from the log. The start makes one banner request of its own, and a
 * settled consent adds a second, so many tests tell the flows apart by 1 or 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdGDPR.h"
#include "ads/GoogleAds.h"
#include "ads/HouseAds.h"
#include "ads/HouseConsent.h"
#include "ads/ads_platform.h"
#include "review/corner_world.h"

namespace {

using testing_support::CornerWorld;

// The accessors look their component up at each call, so after a new launch they give that
// launch's component. A reference kept across launch() would not.
class BannerAndConsent : public ::testing::Test {
  protected:
    ads::GoogleAds& banner() {
        return *world.scene().find_component<ads::GoogleAds>("AdMobObject");
    }
    ads::AdGDPR& consent() { return *world.scene().find_component<ads::AdGDPR>("AdMobObject"); }
    ads::HouseAds& house() {
        return *world.scene().find_component<ads::HouseAds>(std::string(ads::kPlatformObject));
    }
    ads::HouseConsent& house_consent() {
        return *world.scene().find_component<ads::HouseConsent>(std::string(ads::kPlatformObject));
    }
    // Call this before start(): the tests rely on the values being there when the scene's
    // components begin.
    void set(const char* component, const char* field, const char* value) {
        world.overrides().set(component, field, value);
    }
    void start() {
        world.start_scene("CornerMain");
        world.step_seconds(3);
    }

    CornerWorld world;
};

// in_eea is on so that a form would be due if consent were asked; the switch has to win over it.
// The single request is the one made at the start.
TEST_F(BannerAndConsent, ConsentSwitchedOffAsksNothing) {
    set("GoogleAds", "gdpr_Off", "true");
    set("HouseConsent", "in_eea", "true");
    start();
    EXPECT_EQ(house_consent().updates, 0);
    EXPECT_FALSE(consent().Eu_kennai());
    EXPECT_EQ(banner().requests, 1);
    EXPECT_EQ(world.tagged("house_banner"), 1u);
}

TEST_F(BannerAndConsent, BannerSwitchedOffRequestsNoneAtStart) {
    set("GoogleAds", "ad_banner_off", "true");
    set("GoogleAds", "gdpr_Off", "true");
    start();
    EXPECT_EQ(house().banner_loads, 0);
    EXPECT_EQ(world.tagged("house_banner"), 0u);
    EXPECT_TRUE(world.log().contains("********************* 注意　広告バナー非表示"));
}

// Consent that is not required still counts as settled, so the adverts are asked for again. That
// gives two banner requests and two rewarded loads, while the interstitial is loaded once.
TEST_F(BannerAndConsent, OutsideTheEeaNoFormAndTheAdvertsOnceMore) {
    start();
    EXPECT_EQ(house_consent().forms_shown, 0);
    EXPECT_EQ(world.tagged("consent_form"), 0u);
    EXPECT_FALSE(consent().Eu_kennai());
    EXPECT_EQ(banner().requests, 2);
    EXPECT_EQ(house().full_screen_loads, 2 + 1) << "rewarded at start and after consent, "
                                                   "and the interstitial";
    EXPECT_EQ(world.tagged("house_banner"), 1u) << "the second banner replaced the first";
    EXPECT_TRUE(world.log().contains("同意ステータス = NotRequired"));
}

TEST_F(BannerAndConsent, InsideTheEeaTheFormWaitsForAnAnswer) {
    set("HouseConsent", "in_eea", "true");
    start();
    ASSERT_EQ(world.tagged("consent_form"), 1u);
    EXPECT_EQ(banner().requests, 1) << "only the start's banner until the form is answered";
    ASSERT_TRUE(world.tap_child("consent_form", "agree_btn"));
    world.step_seconds(1);
    EXPECT_EQ(world.tagged("consent_form"), 0u);
    EXPECT_TRUE(consent().Eu_kennai());
    EXPECT_EQ(banner().requests, 2);
    EXPECT_TRUE(world.log().contains("同意ステータス = Obtained"));

    // This form is opened by hand after an answer exists, so it may change the answer but must not
    // set off another round of adverts.
    consent().LoadAndShowConsentForm();
    world.step_seconds(1);
    EXPECT_EQ(world.tagged("consent_form"), 1u);
    ASSERT_TRUE(world.tap_child("consent_form", "disagree_btn"));
    world.step_seconds(1);
    EXPECT_EQ(world.tagged("consent_form"), 0u);
    EXPECT_EQ(banner().requests, 2) << "nothing follows a form opened on request";
}

// The answer is kept from launch to launch: the form does not come back in front of the child,
// and the adverts follow the answer at once, until a parent opens the form again from the menu.
TEST_F(BannerAndConsent, AnAnswerInsideTheEeaIsKeptUntilTheFormIsOpenedAgain) {
    set("HouseConsent", "in_eea", "true");
    start();
    ASSERT_TRUE(world.tap_child("consent_form", "agree_btn"));
    world.step_seconds(1);

    // A second launch in the same world keeps what the first one stored, which is what this test
    // is about.
    world.launch();
    world.step_seconds(3);
    EXPECT_EQ(world.tagged("consent_form"), 0u);
    EXPECT_EQ(house_consent().forms_shown, 0);
    EXPECT_TRUE(house_consent().agreed);
    EXPECT_TRUE(consent().Eu_kennai()) << "the menu still offers the form";
    EXPECT_EQ(banner().requests, 2) << "consent known: the adverts come as after an answer";

    consent().LoadAndShowConsentForm();
    world.step_seconds(1);
    ASSERT_TRUE(world.tap_child("consent_form", "disagree_btn"));
    world.step_seconds(1);
    world.launch();
    world.step_seconds(3);
    EXPECT_EQ(world.tagged("consent_form"), 0u);
    EXPECT_FALSE(house_consent().agreed) << "the new answer is the one kept";
}

// The failed update gets its own world, so that its override does not reach the second half. There
// the banner count stays at 1 because the round after consent never comes. In the second half the
// form is asked for by hand, since outside the EEA none opens by itself.
TEST_F(BannerAndConsent, ConsentFailuresStopTheFlowAndAreLogged) {
    {
        CornerWorld failing;
        failing.overrides().set("HouseConsent", "fail_update", "true");
        failing.start_scene("CornerMain");
        failing.step_seconds(3);
        EXPECT_TRUE(failing.log().contains("error consentError = "));
        EXPECT_EQ(failing.scene().find_component<ads::GoogleAds>("AdMobObject")->requests, 1);
    }
    set("HouseConsent", "fail_form", "true");
    start();
    consent().LoadAndShowConsentForm();
    world.step_seconds(1);
    EXPECT_TRUE(world.log().contains("error loadError = "));
    EXPECT_EQ(world.tagged("consent_form"), 0u);
}

// Losing focus asks for nothing; only getting it back does. Two requests leave two test mode
// popups but one banner, as the new banner takes the old one's place.
TEST_F(BannerAndConsent, FocusRenewsTheBannerAndTestModeMarksEachRequest) {
    set("GoogleAds", "ad_test_on", "true");
    set("GoogleAds", "gdpr_Off", "true");
    start();
    world.runtime().focus_changed(false);
    world.step();
    EXPECT_EQ(banner().requests, 1);
    world.runtime().focus_changed(true);
    world.step_seconds(2);
    EXPECT_EQ(banner().requests, 2);
    EXPECT_EQ(world.tagged("testmode_popup"), 2u);
    EXPECT_EQ(world.tagged("house_banner"), 1u);
}

TEST_F(BannerAndConsent, KeywordsFollowTheDeviceLanguage) {
    world.device().language = "en";
    set("GoogleAds", "gdpr_Off", "true");
    start();
    const std::vector<std::string> english{"game", "mobile games", "train"};
    EXPECT_EQ(house().last_banner_keywords(), english);
}

// With 1 s for each load, the requests fall at about 0, 2, 5, 10, 19, 36 and 69 s, and then 61 s
// apart. That makes about fifteen in ten minutes, well inside the bounds of 10 and 20 below.
TEST_F(BannerAndConsent, AFailingBannerBacksOffAndComesBackWithTheNetwork) {
    set("GoogleAds", "gdpr_Off", "true");
    world.device().reachable = false;
    start();
    // Requests at 0 s, then after waits of 1, 2, 4 ... seconds, each after the 1 s load.
    std::vector<int> requests_at;
    int seen = banner().requests;
    for (int second = 3; second <= 600; ++second) {
        world.step_seconds(1);
        if (banner().requests != seen) {
            seen = banner().requests;
            requests_at.push_back(second);
        }
    }
    EXPECT_LT(banner().requests, 20);
    EXPECT_GE(banner().requests, 10);
    for (std::size_t i = 1; i < requests_at.size(); ++i) {
        // The longest gap is 61 s, and the loop looks once a second, so a gap can read one second
        // more.
        EXPECT_LE(requests_at[i] - requests_at[i - 1], 62);
    }
    // Capped at a minute: the last waits are 60 s, each with its 1 s load.
    ASSERT_GE(requests_at.size(), 3u);
    // Only the last two gaps are checked, as the early ones are still growing. The size check
    // above is needed: with two entries i would start at 0 and i - 1 would wrap round.
    for (std::size_t i = requests_at.size() - 2; i < requests_at.size(); ++i) {
        EXPECT_NEAR(requests_at[i] - requests_at[i - 1], 61, 1);
    }
    EXPECT_FLOAT_EQ(banner().next_retry, 60);

    world.device().reachable = true;
    const int before = banner().requests;
    // Far shorter than the 60 s wait still running, so a request in this time comes from the
    // network's return. The next two seconds let its load finish, and the success sets the wait
    // back to its first value.
    world.step_seconds(1.5);
    EXPECT_EQ(banner().requests, before + 1) << "at once when the network returns";
    world.step_seconds(2);
    EXPECT_EQ(world.tagged("house_banner"), 1u);
    EXPECT_FLOAT_EQ(banner().next_retry, ads::GoogleAds::kFirstRetry);
}

// Here the network is up but no advert is ever filled. Two minutes let the wait grow long, so that
// a request within one frame of the focus change is the work of the focus and not of the timer.
TEST_F(BannerAndConsent, FocusRetriesAtOnceWhileBackingOff) {
    set("GoogleAds", "gdpr_Off", "true");
    set("HouseAds", "fill", "never");
    start();
    world.step_seconds(120);
    const int before = banner().requests;
    world.runtime().focus_changed(true);
    world.step();
    EXPECT_EQ(banner().requests, before + 1);
    EXPECT_FLOAT_EQ(banner().next_retry, ads::GoogleAds::kFirstRetry);
}

}  // namespace
