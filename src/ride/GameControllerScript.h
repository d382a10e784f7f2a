/*
 * Holds the state that the ride's other scripts share. The mode button writes mascon_mode and
 * speed_densha directly, the lever calls the Speed_Up and Speed_Down operations, and the
 * back-track trains read speed_densha on each frame step. The fields are public, so such writes
 * run no code here, and whatever depends on them has to be worked out afresh from their current
 * values. Everything kept per scenery layer is an array indexed by the row of kSceneryLayers.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "hearts/heart_controller_Script.h"
#include "ride/ride_names.h"
#include "ride/scenery_layers.h"

namespace ride {

// The ride's owner on "BgController": the train's speed and everything that changes it, the fire
// gauge, the train and background set, and the parallax scroll.
class GameControllerScript final : public engine::Component {
  public:
    using Templates = std::vector<std::string>;

    // Copies the speed column of kSceneryLayers, so entry i belongs to row i. Each controller
    // starts with its own copy in layer_speed, and a later change to that leaves the constant
    // table as it was.
    static constexpr std::array<float, kLayerCount> starting_layer_speeds() {
        std::array<float, kLayerCount> speeds{};
        for (std::size_t i = 0; i < kLayerCount; ++i) {
            speeds[i] = kSceneryLayers[i].speed;
        }
        return speeds;
    }
    // Gives every layer the same value: filled_layer_array(1) yields kLayerCount entries of 1.
    static constexpr std::array<float, kLayerCount> filled_layer_array(float value) {
        std::array<float, kLayerCount> values{};
        values.fill(value);
        return values;
    }

    std::string_view type_name() const override { return "GameControllerScript"; }
    void on_create() override;
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // Given by the scene.
    engine::ObjectHandle canvas;
    std::string mascon_j, mascon_e;
    std::string howto_j, howto_e;
    std::string SP_item_BTN;
    engine::ComponentHandle<engine::TextLabel> fire_point_txt;
    std::int32_t bg_kirikae = 0;
    std::string bgchange;
    std::string Ekisha;
    std::string SakuraObject, YukiObject;
    std::string iruka2, iruka4, jetObject;
    Templates sl;
    Templates FireGauge;
    Templates btn;
    engine::SoundClip bell, pop, pui;
    // Per row of kSceneryLayers: the templates of its two pieces, one per background set.
    struct LayerTemplates {
        Templates first, second;
    };
    // Has kLayerCount entries like layer_speed and layer_speed_ac, so one row index reaches all
    // three, and a change of kLayerCount resizes them together.
    std::array<LayerTemplates, kLayerCount> layer_templates;
    Templates sora_kirikae;

    // State.
    float speed_densha = 0;
    float fire_stone_point = 0;
    std::int32_t speed_suisui = 0;
    float MaxSpeedSetting = 20;
    float zairaisen_SpeedSetting = 20;
    std::int32_t densha_shitei = 0;
    std::int32_t densha_serect = 0;
    std::int32_t densha_shubetsu = 0;
    std::int32_t sl_variation = kTrainKinds;
    // The mode button's click stores 0 or 1 here, and the lever works only at exactly 1. Whole
    // numbers this small are exact in a float, so comparing with == or != is reliable.
    float mascon_mode = 0;
    std::int32_t FireGauge_flag = 0;
    std::int32_t shuppatsu_shinkou = 0;
    std::int32_t sp_on = 0;
    std::int32_t spTenkazai1 = 0, spTenkazai2 = 0, spTenkazai3 = 0;
    std::int32_t big_reset = 0;
    std::int32_t tunnel_set = 0;
    // Per row of kSceneryLayers: its factor of the speed, and the factor times the speed.
    std::array<float, kLayerCount> layer_speed = starting_layer_speeds();
    // Starts at 1 in each row although speed_densha starts at 0, so an entry is not yet the
    // product described above until it has first been calculated.
    std::array<float, kLayerCount> layer_speed_ac = filled_layer_array(1);
    engine::ComponentHandle<hearts::heart_controller_Script> heart_controller;
    engine::ComponentHandle<engine::Animator> anim;
    engine::ComponentHandle<engine::AudioSource> audioSource;

    // Accessors.
    std::int32_t& Sp_on() { return sp_on; }
    std::int32_t& SpTenkazai1() { return spTenkazai1; }
    std::int32_t& SpTenkazai2() { return spTenkazai2; }
    std::int32_t& SpTenkazai3() { return spTenkazai3; }
    float& Fire_stone_point() { return fire_stone_point; }
    // Returns the field itself by reference, as the other accessors here do: a caller can assign
    // through it, with no range check.
    float& Speed_densha() { return speed_densha; }
    std::int32_t& Speed_suisui() { return speed_suisui; }
    float& Mascon_mode() { return mascon_mode; }
    std::int32_t& Bg_kirikae() { return bg_kirikae; }
    std::int32_t& Shuppatsu_shinkou() { return shuppatsu_shinkou; }
    std::int32_t& Big_reset() { return big_reset; }
    std::int32_t& Tunnel_set() { return tunnel_set; }

    // Operations.
    void Speed_Up_1();
    // The lever calls Speed_Up_1 to Speed_Up_3 and the two Speed_Down operations again on every
    // frame step for as long as it rests in their zone, so one call is one small step and not a
    // whole change of speed.
    void Speed_Up_2();
    void Speed_Up_3();
    void Speed_Down_1();
    void Speed_Down_2();
    void Speed_up();
    void suisui_up();
    void suisui_down();
    void Speed_Down_Eki();
    void Eki_stop();
    void Eki_Start();
    void Bg_henkou();
    void Bg_henkou2();
    void sl_henkou();
    void Btn_seisei();
    void popup_open_se();
    void popup_close_se();
    void tenkazai_tap();
    void Sp_tenkazai_end();

  private:
    void GetValue_00();
    void SetValue_00(std::int32_t value);

    // Copies entry `index` of `list`; an index the scene gave no template for copies nothing.
    engine::ObjectHandle copy(const Templates& list, std::int32_t index,
                              const engine::Placement& placement);
    engine::ObjectHandle copy_under_canvas(const std::string& name);
    void show_fire_gauge(std::int32_t index);
    void update_fire_gauge();
    void build_scenery(float second_piece_x);
    void scroll_scenery(float dt);
    void brake(float amount);
    void play_once(const engine::SoundClip& clip);

    engine::Routine jikansa();
    engine::Routine jikansa_iruka2();
    engine::Routine jikansa_iruka4();
    engine::Routine jikansa_jet();
    // Takes the name by value because a coroutine keeps its own copy of such a parameter. A
    // reference could dangle once the routine has suspended and the caller's string is gone.
    engine::Routine copy_extra_later(std::string name);

    // Starts at -1, not at bg_kirikae's starting value 0, so a fresh controller does not claim
    // that set 0 is already built.
    std::int32_t shown_set_ = -1;  // the set the landscape was last built in
};

}  // namespace ride
