#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/date.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/sprite.h"

namespace hearts {

// A declaration is enough for the handle below, and it keeps this header and the button's, which
// names this class the same way, from including each other.
class Heart_plus_Btn_Script;

// The heart ledger on "heart_controller": the only owner of the heart count in the ride scene.
// It grants, debits and saves hearts, shows them, and holds the advert cooldowns and SP flag.
class heart_controller_Script final : public engine::Component {
  public:
    // Both ceilings are tested before adding, so the timer can bring the count to 100 and taps can
    // bring it to 1000.
    static constexpr std::int32_t kTimedGrantCeiling = 99;
    static constexpr std::int32_t kTapGrantCeiling = 999;
    static constexpr std::int32_t kDailyGrant = 5;
    static constexpr std::int32_t kFirstLaunchHearts = 8;
    static constexpr std::int32_t kAdvertGrant = 5;
    static constexpr std::int32_t kItemPrice = 5;
    static constexpr std::int32_t kCarryOverBonus = 10;
    static constexpr double kAdvertCooldown = 900;
    static constexpr double kSpButtonReturn = 7;
    static constexpr double kAdditivePeriod = 60;

    std::string_view type_name() const override { return "heart_controller_Script"; }
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // Properties other parts read and write. Writing `Heart` neither saves nor shows.
    std::int32_t& Heart() { return heart; }
    std::int32_t& Ad_Timer() { return ad_Timer; }
    std::int32_t& Ad_Timer2() { return ad_Timer2; }
    // sp_timer_counting reads this flag and no method of this class sets it, so SP mode is
    // switched on and off from outside.
    std::int32_t& SP_BTN_on() { return sp_BTN_on; }

    void add_Heart();
    void add_Heart2();
    // Seconds until entry 1's or 2's advert is offered again; 0 while it is on offer.
    double advert_wait_left(int entry) const;
    void subtraction_Heart();
    void AddHeartTap();
    void SP_BTN_ONOFF();
    void SP_BTN_OFF();

    bool easyS = false;
    engine::SoundClip kirarin{"kirarin", "kirarin"};
    engine::SoundClip pinporon{"pinporon", "pinporon"};
    engine::SoundClip poon{"poon", "poon"};
    engine::ComponentHandle<engine::AudioSource> audioSource;
    engine::ComponentHandle<engine::TextLabel> TESTText1;
    engine::ComponentHandle<engine::TextLabel> TESTText2;
    engine::ComponentHandle<engine::TextLabel> TESTText3;
    engine::ComponentHandle<engine::TextLabel> TESTText4;
    engine::ComponentHandle<engine::TextLabel> TESTText5;
    engine::ComponentHandle<engine::TextLabel> TESTText6;
    std::int32_t KidouCount = 0;
    engine::ComponentHandle<engine::TextLabel> Heart_Text;
    // The last count of zero or more that Heart_panel_relord showed; the label's name differs from
    // it by one capital letter.
    std::int32_t Heart_text = 0;
    // Read at each turn of Heart_add, so a new value takes effect once the wait under way has
    // ended.
    std::int32_t heart_interval = 600;
    std::array<std::string, 6> Heart_panel_kirikae;
    std::int32_t Kidou_num_old = 0;
    std::string login_j;
    std::string login_e;
    std::string SP_BTN_j;
    std::string SP_BTN_e;
    engine::ObjectHandle canvas;
    engine::ComponentHandle<Heart_plus_Btn_Script> anotherScript;
    // Taken once in on_create and not refreshed, so a date change during play has no effect until
    // a later start.
    engine::Date today;
    engine::Date KinouDate;
    std::int32_t ad_Timer = 0;
    std::int32_t ad_Timer2 = 0;
    std::int32_t sp_BTN_on = 0;
    std::int32_t heart = 0;

  private:
    void Heart_panel_relord();
    void login_PopUp();
    void SP_BTN_open();
    void daily_grant(bool stored_date_missing);
    void show_count();
    void save_count();
    void bounce_plus_button();
    void play(const engine::SoundClip& clip);
    bool japanese() const;
    void create_under_canvas(const std::string& template_name);

    // When each entry's cooldown ends, in scene time; below 0 while unknown (a cooldown set by a
    // switch rather than by a reward).
    double ad_wait_ends_ = -1;
    double ad_wait_ends2_ = -1;

    engine::Routine Heart_add();
    engine::Routine ad_waitTime();
    engine::Routine ad_waitTime2();
    engine::Routine jikansa();
    engine::Routine jikansa2();
    engine::Routine remove_sp_timer();
    bool sp_timer_counting() const;
    // Heart arithmetic that stops at the ends of the count's range instead of wrapping.
    static std::int32_t plus(std::int32_t count, std::int32_t change);
};

}  // namespace hearts
