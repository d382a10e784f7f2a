/*
 * Keeps the heart count in step between memory, the save store and the screen. on_create first
 * carries a count over from the old preferences if needed; on_start then reads the save and picks
 * between first launch, a new day and a repeat start on the same day. Later grants and debits
 * change heart, rebuild the panel through Heart_panel_relord and write the result with save_count,
 * because on_start reloads only what was saved. Timed grants, advert cooldowns and the SP button's
 * return run as routines.
 */
#include "hearts/heart_controller_Script.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/preferences_store.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "hearts/Heart_plus_Btn_Script.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"
#include "shell/saved_keys.h"

namespace hearts {

namespace saved = shell::saved;

void heart_controller_Script::on_create() {
    today = services().device->today();
    engine::SaveStore& save = *services().save_store;
    engine::PreferencesStore& preferences = *services().preferences;
    easyS = save.load_bool(saved::kEasySSumi, saved::kEasySSumiDefault);
    // The flag marks the carry-over check as done, so later starts skip the old preferences.
    if (easyS) {
        return;
    }
    Kidou_num_old = preferences.get_int(saved::kKidou, saved::kKidouDefault);
    // The intro only ever writes 0 or 1; more is a launch count of the old scheme.
    if (Kidou_num_old >= 2) {
        // An old count of 12 becomes 22. The old value is left alone until the flag is saved, so a
        // run cut short before that repeats with the same result instead of adding the bonus
        // twice.
        heart =
            plus(preferences.get_int(saved::kSaveHeart, saved::kSaveHeartDefault), kCarryOverBonus);
        save_count();
        show_count();
        Heart_panel_relord();
        // Everything the new scheme needs is saved before the old one is cleared, so a stop in
        // between never leaves a start with neither.
        KidouCount = 1;
        // With a launch count of 1 and today's date saved, on_start takes the same-day branch, so
        // neither the first-launch count nor the daily grant touches the carried-over hearts.
        save.save_int(saved::kKidouCount, 1);
        save.save_date(saved::kTodayNow, today);
        easyS = true;
        save.save_bool(saved::kEasySSumi, true);
        preferences.set_int(saved::kKidou, 0);
        preferences.flush();
        preferences.set_int(saved::kSaveHeart, 8);
        preferences.flush();
        return;
    }
    easyS = true;
    save.save_bool(saved::kEasySSumi, true);
}

void heart_controller_Script::on_start() {
    engine::SaveStore& save = *services().save_store;
    KidouCount = save.load_int(saved::kKidouCount, saved::kKidouCountDefault);
    heart = save.load_int(saved::kHeartCount, saved::kHeartCountAtStart);
    audioSource = object().component_handle<engine::AudioSource>();
    SP_BTN_open();
    start_routine(Heart_add(), "Heart_add");
    show_count();
    scene().remove_all_with_tag("Heart_panel");
    Heart_panel_relord();

    if (KidouCount != 0) {
        const auto stored = save.load_date(saved::kTodayNow);
        heart = save.load_int(saved::kHeartCount, saved::kHeartCountAtStart);
        show_count();
        Heart_panel_relord();
        if (stored) {
            KinouDate = *stored;
        }
        // Only equality is tested: a differing date gives one grant, however many days lie
        // between. A missing date must not be compared, as KinouDate then still holds its earlier
        // value.
        if (stored && today == KinouDate) {
            save.save_date(saved::kTodayNow, today);
            log().info("///////////今日やってる");
            return;
        }
        daily_grant(!stored);
        return;
    }

    KidouCount = 1;
    // The first launch sets the count outright, with no daily grant on top; saving today's date
    // below keeps a second start on the same day from earning one.
    heart = kFirstLaunchHearts;
    save.save_int(saved::kHeartCount, heart);
    save.save_int(saved::kKidouCount, 1);
    log().info("起動回数" + std::to_string(KidouCount) + "ハート数" + std::to_string(heart));
    show_count();
    Heart_panel_relord();
    save.save_date(saved::kTodayNow, today);
    login_PopUp();
    if (engine::TextLabel* readout = TESTText4.get()) {
        readout->text = "4KidouCount--" + std::to_string(Kidou_num_old) + "--heart---" +
                        std::to_string(heart) + "-KidouCount--" + std::to_string(KidouCount) +
                        "-easyS--" + (easyS ? "True" : "False");
    }
}

void heart_controller_Script::daily_grant(bool stored_date_missing) {
    engine::SaveStore& save = *services().save_store;
    // A damaged or hand-edited save can lose the date; that start counts as a new day.
    if (stored_date_missing) {
        log().warning("\"todayNow\" is missing from the save; counting this start as a new day");
    }
    heart = save.load_int(saved::kHeartCount, saved::kHeartCountAtDailyGrant);
    log().info("///////////今日やってない");
    heart = plus(heart, kDailyGrant);
    show_count();
    Heart_panel_relord();
    // Count first, date second: a stop between the two repeats the grant at the next start rather
    // than losing it.
    save_count();
    save.save_date(saved::kTodayNow, today);
    login_PopUp();
}

void heart_controller_Script::add_Heart() {
    ad_Timer = 1;
    // The end time only feeds advert_wait_left; the flag itself is cleared by ad_waitTime, which
    // waits the same 900 seconds. A reward at scene time 100 ends at 1000.
    ad_wait_ends_ = scene().time() + kAdvertCooldown;
    heart = plus(heart, kAdvertGrant);
    start_routine(ad_waitTime(), "ad_waitTime");
    Heart_panel_relord();
    save_count();
}

void heart_controller_Script::add_Heart2() {
    ad_Timer2 = 1;
    ad_wait_ends2_ = scene().time() + kAdvertCooldown;
    heart = plus(heart, kAdvertGrant);
    start_routine(ad_waitTime2(), "ad_waitTime2");
    Heart_panel_relord();
    save_count();
}

void heart_controller_Script::subtraction_Heart() {
    heart = plus(heart, -kItemPrice);
    Heart_panel_relord();
    save_count();
}

void heart_controller_Script::AddHeartTap() {
    play(kirarin);
    // The test comes before the increment, so 999 still becomes 1000 and taps stop adding there.
    // The sound has already played by then, heart or no heart.
    if (heart > kTapGrantCeiling) {
        return;
    }
    heart += 1;
    log().info("ハートが追加された" + std::to_string(heart));
    bounce_plus_button();
    Heart_panel_relord();
    save_count();
}

void heart_controller_Script::SP_BTN_ONOFF() {
    // The two routines run side by side: one clears the countdown away, the other brings the
    // button back after 7 seconds without waiting for the first.
    Heart_panel_relord();
    start_routine(remove_sp_timer(), "remove_sp_timer");
    start_routine(jikansa(), "jikansa");
}

void heart_controller_Script::SP_BTN_OFF() {
    start_routine(jikansa2(), "jikansa2");
}

void heart_controller_Script::Heart_panel_relord() {
    const std::int32_t n = heart;
    // A negative count has no index in the panel list, so only the label changes; the panel on
    // screen and Heart_text stay as they were.
    if (n < 0) {
        if (engine::TextLabel* label = Heart_Text.get()) {
            label->text = std::to_string(n);
        }
        return;
    }
    Heart_text = n;
    if (engine::TextLabel* label = Heart_Text.get()) {
        label->text = std::to_string(Heart_text);
    }
    // Every panel still waiting for the end of the frame goes too, so exactly one stays.
    scene().remove_all_with_tag("Heart_panel");
    // Counts 0 to 4 have a panel each, and 5 or more share the last of the six: 3 picks index 3,
    // 27 picks index 5.
    create_under_canvas(Heart_panel_kirikae[static_cast<std::size_t>(n < 5 ? n : 5)]);
}

void heart_controller_Script::login_PopUp() {
    play(pinporon);
    create_under_canvas(japanese() ? login_j : login_e);
}

void heart_controller_Script::SP_BTN_open() {
    create_under_canvas(japanese() ? SP_BTN_j : SP_BTN_e);
}

engine::Routine heart_controller_Script::Heart_add() {
    for (;;) {
        co_await wait(heart_interval);
        // A count of 99 still grows to 100, then the grants pause until it is back at 99 or less.
        // The loop keeps waiting meanwhile, so spending hearts brings the next grant at the end of
        // the running interval, not at once.
        if (heart <= kTimedGrantCeiling) {
            heart += 1;
            bounce_plus_button();
            play(poon);
            Heart_panel_relord();
            save_count();
        } else {
            log().info("ハートがいっぱいです" + std::to_string(heart));
        }
    }
}

double heart_controller_Script::advert_wait_left(int entry) const {
    // Any entry other than 2 reads as entry 1.
    const bool waiting = (entry == 2 ? ad_Timer2 : ad_Timer) != 0;
    const double ends = entry == 2 ? ad_wait_ends2_ : ad_wait_ends_;
    if (!waiting) {
        return 0;
    }
    // An unknown end reports the full 900 seconds. The floor of 0 covers the moment when the end
    // has passed but the routine has not yet cleared the flag. An end of 1000 at scene time 400
    // gives 600.
    return ends < 0 ? kAdvertCooldown : std::max(0.0, ends - scene().time());
}

engine::Routine heart_controller_Script::ad_waitTime() {
    co_await wait(kAdvertCooldown);
    ad_Timer = 0;
}

engine::Routine heart_controller_Script::ad_waitTime2() {
    co_await wait(kAdvertCooldown);
    ad_Timer2 = 0;
}

engine::Routine heart_controller_Script::jikansa() {
    co_await wait(kSpButtonReturn);
    SP_BTN_open();
}

engine::Routine heart_controller_Script::jikansa2() {
    // The button comes back no sooner than 67 seconds after the start: 60 for the period, any
    // extra frames until the countdown is gone, then 7.
    co_await wait(kAdditivePeriod);
    Heart_panel_relord();
    while (sp_timer_counting()) {
        co_await next_frame();
    }
    scene().remove_first_with_tag("sp_timer");
    co_await wait(kSpButtonReturn);
    SP_BTN_open();
}

// The countdown carries "sp_timer" and is what ends SP mode, a frame step after its time runs out.
// The end of a period and the countdown's own end meet within a frame step or two, in either
// order; taking the countdown away first would leave SP mode on for good, so the clean-up waits
// until SP mode is over or the countdown has gone by itself.
bool heart_controller_Script::sp_timer_counting() const {
    if (sp_BTN_on == 0) {
        return false;
    }
    for (const engine::ObjectHandle& timer : scene().find_all_with_tag("sp_timer")) {
        // A timer already marked for removal can still turn up in the tag search; counting it
        // would hold the waiting routines back.
        if (!timer.get()->removal_pending()) {
            return true;
        }
    }
    return false;
}

engine::Routine heart_controller_Script::remove_sp_timer() {
    while (sp_timer_counting()) {
        co_await next_frame();
    }
    scene().remove_first_with_tag("sp_timer");
}

std::int32_t heart_controller_Script::plus(std::int32_t count, std::int32_t change) {
    // The sum is made in 64 bits because a 32-bit one could overflow before the clamp sees it:
    // 2147483645 + 5 stops at 2147483647.
    const std::int64_t sum = std::int64_t{count} + change;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void heart_controller_Script::show_count() {
    if (engine::TextLabel* label = Heart_Text.get()) {
        label->text = std::to_string(heart);
    }
}

void heart_controller_Script::save_count() {
    services().save_store->save_int(saved::kHeartCount, heart);
}

void heart_controller_Script::bounce_plus_button() {
    anotherScript.call(&Heart_plus_Btn_Script::Heart_pop);
}

void heart_controller_Script::play(const engine::SoundClip& clip) {
    if (engine::AudioSource* source = audioSource.get()) {
        source->play_one_shot(clip);
    }
}

bool heart_controller_Script::japanese() const {
    return shell::japanese_on(scene());
}

void heart_controller_Script::create_under_canvas(const std::string& template_name) {
    engine::Placement under_canvas;
    under_canvas.parent = canvas;
    scene().instantiate(template_name, under_canvas);
}

void heart_controller_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("easyS", easyS);
    fields.field("kirarin", kirarin.asset);
    fields.field("pinporon", pinporon.asset);
    fields.field("poon", poon.asset);
    fields.shown("audioSource", shell::component_view(audioSource));
    fields.shown("TESTText1", shell::component_view(TESTText1));
    fields.shown("TESTText2", shell::component_view(TESTText2));
    fields.shown("TESTText3", shell::component_view(TESTText3));
    fields.shown("TESTText4", shell::component_view(TESTText4));
    fields.shown("TESTText5", shell::component_view(TESTText5));
    fields.shown("TESTText6", shell::component_view(TESTText6));
    fields.field("KidouCount", KidouCount);
    fields.shown("Heart_Text", shell::component_view(Heart_Text));
    fields.field("Heart_text", Heart_text);
    fields.field("heart_interval", heart_interval);
    fields.shown("Heart_panel_kirikae", nlohmann::json(Heart_panel_kirikae));
    fields.field("Kidou_num_old", Kidou_num_old);
    fields.field("login_j", login_j);
    fields.field("login_e", login_e);
    fields.field("SP_BTN_j", SP_BTN_j);
    fields.field("SP_BTN_e", SP_BTN_e);
    fields.shown("canvas", shell::object_view(canvas));
    fields.shown("anotherScript", shell::component_view(anotherScript));
    fields.shown("today", shell::date_view(today));
    fields.shown("KinouDate", shell::date_view(KinouDate));
    fields.field("ad_Timer", ad_Timer);
    fields.field("ad_Timer2", ad_Timer2);
    // The seconds left are worked out at the moment of the visit; what is stored is the flag and
    // the end time.
    fields.shown("ad_Timer_left", advert_wait_left(1));
    fields.shown("ad_Timer2_left", advert_wait_left(2));
    fields.field("sp_BTN_on", sp_BTN_on);
    fields.field("heart", heart);
}

}  // namespace hearts
