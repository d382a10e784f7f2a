/*
 * Runs the ride: it holds the train's speed and drives the scenery, the train's animation and the
 * fire gauge from it. on_create and on_start place the panels, a random train, the starting
 * station and the first landscape. The speed methods change speed_densha, and on_frame carries the
 * result to everything else. A landscape change takes two steps: Bg_henkou sends in the sweep and
 * announces the new pictures, then Bg_henkou2 swaps the pieces. The additive period's flag is
 * shared with the heart ledger through GetValue_00 and SetValue_00.
 */
#include "ride/GameControllerScript.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/decimal.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "hearts/hearts_names.h"
#include "ride/ride_names.h"
#include "ride/scenery_layers.h"
#include "shell/LocalizationController.h"
#include "shell/shell_names.h"

namespace ride {
namespace {

using Self = GameControllerScript;

constexpr engine::Vec3 kTrainPosition{0.9f, -0.8f, 32.5f};
constexpr engine::Vec3 kStartingStation{2, -1.708f, 37};
constexpr engine::Vec3 kSweepStart{-30, -1.68f, 29};
// Train types 0 to 3 allow 4, 8, 12 and 16 notches.
constexpr std::int32_t kTrainTypes = 4;
// Matches the limit suisui_up gives train type 3, and bounds the speed_suisui field.
constexpr std::int32_t kMostNotches = 16;

std::string decimal_text(float value) {
    return engine::shortest_decimal(value);
}

engine::Placement at(engine::Vec3 position) {
    engine::Placement placement;
    placement.position = position;
    return placement;
}

}  // namespace

void GameControllerScript::on_create() {
    speed_densha = 0;
    if (engine::GameObject* ledger = scene().find(hearts::objects::kLedger).get()) {
        heart_controller = ledger->component_handle<hearts::heart_controller_Script>();
    }
    auto* localization =
        scene().find_component<shell::LocalizationController>(shell::objects::kScriptFolder);
    // Without a localization component the English panels are used.
    const bool japanese = localization != nullptr && localization->IsJapanese();
    copy_under_canvas(japanese ? mascon_j : mascon_e);
    copy_under_canvas(japanese ? howto_j : howto_e);
}

void GameControllerScript::on_start() {
    densha_shubetsu = 0;
    audioSource = object().component_handle<engine::AudioSource>();
    speed_suisui = 1;
    densha_shitei = scene().random().range(0, sl_variation);
    copy(sl, densha_shitei, at(kTrainPosition));
    densha_serect = densha_shitei;
    if (!Ekisha.empty()) {
        scene().instantiate(Ekisha, at(kStartingStation));
    }
    // The first pieces stand at x 0 and the second ones a wrap length to their left, ready to
    // follow them in.
    build_scenery(-kSceneryLayers[0].wrap);
    Btn_seisei();
}

void GameControllerScript::on_frame(float dt) {
    if (auto* text = fire_point_txt.get()) {
        text->text = decimal_text(speed_densha);
    }
    if (speed_densha > 0) {
        // The train coasts down by a fixed amount per frame, not scaled by dt. From 4 to 2 takes
        // about 20,000 frames; below 2 the loss is a hundred times smaller.
        brake(speed_densha > 2 ? 0.0001f : 0.000001f);
        update_fire_gauge();
    }
    // This has to follow update_fire_gauge, which can lift the speed to 5, and come before
    // scroll_scenery, which moves the pieces by these values.
    for (std::size_t i = 0; i < kLayerCount; ++i) {
        layer_speed_ac[i] = layer_speed[i] * speed_densha;
    }
    // The train is looked up anew each frame because sl_henkou replaces the object; with no train
    // the handle is emptied.
    engine::ObjectHandle train = scene().find_with_tag(ride::tags::kTrain);
    anim = train ? train.get()->component_handle<engine::Animator>()
                 : engine::ComponentHandle<engine::Animator>{};
    if (auto* machine = anim.get()) {
        // The animation either runs at its normal rate or stands still; it does not follow how
        // fast the train goes.
        machine->speed = speed_densha > 0 ? 1.0f : 0.0f;
    }
    scroll_scenery(dt);
}

// Picks the gauge for the current speed and replaces the one on show only when the choice differs
// from FireGauge_flag. on_frame calls it only for a moving train, so a stopped one is not lifted
// to 5 by the additive period.
void GameControllerScript::update_fire_gauge() {
    const float s = speed_densha;
    if (sp_on == 1) {
        if (s < 5) {
            speed_densha = 5;
        }
        // With pieces of two grades in, two gauges qualify: the later one in grade order wins,
        // and it is placed once. Placing both in one step would leave two gauges, since a
        // removal only takes effect at the end of the frame.
        const float held = speed_densha;
        // -1 means that no gauge qualifies and the present one stays. At speed 11 with grades 1
        // and 2 in, 5 is chosen and then overruled by 6; at 13 only 6 qualifies.
        std::int32_t wanted = -1;
        if (held < 12 && spTenkazai1 == 1) {
            wanted = 5;
        }
        if (held < 18 && spTenkazai2 == 1) {
            wanted = 6;
        }
        if (held < 21 && spTenkazai3 == 1) {
            wanted = 7;
        }
        if (wanted >= 0 && FireGauge_flag != wanted) {
            show_fire_gauge(wanted);
        }
        return;
    }
    struct Band {
        float low, high;
    };
    static constexpr Band kBands[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 6}};
    for (std::int32_t i = 0; i < 5; ++i) {
        // Both bounds are exclusive: 2.5 gives gauge 2, but exactly 2 fits no band and keeps the
        // gauge on show, as does any speed from 6 up.
        if (kBands[i].low < s && s < kBands[i].high && FireGauge_flag != i) {
            show_fire_gauge(i);
        }
    }
}

void GameControllerScript::show_fire_gauge(std::int32_t index) {
    scene().remove_first_with_tag(tags::kFireGauge);
    engine::Placement placement;
    placement.parent = canvas;
    copy(FireGauge, index, placement);
    // The index is noted even if copy found no template, so a missing gauge is not tried again
    // every frame.
    FireGauge_flag = index;
}

void GameControllerScript::brake(float amount) {
    // Stopping at 0 keeps the speed from turning negative, which would scroll the landscape
    // backwards.
    speed_densha = std::max(0.0f, speed_densha - amount);
}

void GameControllerScript::Speed_Up_1() {
    // The limits are tested before the step, so the result can pass them by a little: 1.999
    // becomes 2.004. The two stronger notches behave the same way with their own steps.
    if (speed_densha < 2 && speed_densha <= MaxSpeedSetting) {
        speed_densha += 0.005f;
    }
}

void GameControllerScript::Speed_Up_2() {
    if (speed_densha < 4 && speed_densha <= MaxSpeedSetting) {
        speed_densha += 0.01f;
    }
}

void GameControllerScript::Speed_Up_3() {
    if (speed_densha <= MaxSpeedSetting) {
        speed_densha += 0.03f;
    }
}

void GameControllerScript::Speed_Down_1() {
    if (speed_densha > 0) {
        brake(0.004f);
    }
}

void GameControllerScript::Speed_Down_2() {
    if (speed_densha > 0) {
        brake(0.02f);
    }
}

// Adds the current fire_stone_point while there is room, and clears it once the limit is reached.
// Outside the additive period 5.5 with a point of 1 gives 6.5, and the next call finds 6 passed
// and zeroes the point.
void GameControllerScript::Speed_up() {
    // The limit depends on sp_on, so it is refreshed from the ledger first.
    GetValue_00();
    if ((sp_on == 1 && speed_densha <= 20) || (sp_on != 1 && speed_densha < 6)) {
        speed_densha += fire_stone_point;
    } else {
        fire_stone_point = 0;
    }
}

void GameControllerScript::suisui_up() {
    std::int32_t limit = 0;
    switch (densha_shubetsu) {
        case 0:
            limit = 4;
            break;
        case 1:
            limit = 8;
            break;
        case 2:
            limit = 12;
            break;
        case 3:
            limit = 16;
            break;
        default:
            // A type outside 0 to 3 has no limit, so the notch is left alone.
            return;
    }
    if (speed_suisui < limit) {
        ++speed_suisui;
    }
}

void GameControllerScript::suisui_down() {
    if (speed_suisui > 0) {
        --speed_suisui;
    }
}

// Cuts the speed to zairaisen_SpeedSetting at once if it is higher, then takes off a little per
// call. The flag shuppatsu_shinkou is raised only while the train moves and is cleared by
// Eki_Start.
void GameControllerScript::Speed_Down_Eki() {
    if (speed_densha > zairaisen_SpeedSetting) {
        speed_densha = zairaisen_SpeedSetting;
    }
    if (speed_densha > 0) {
        shuppatsu_shinkou = 1;
        brake(0.0001f);
    }
}

void GameControllerScript::Eki_stop() {
    speed_densha = 0;
}

void GameControllerScript::Eki_Start() {
    play_once(bell);
    shuppatsu_shinkou = 0;
    // The 3 is added to whatever speed is left, so a train halted by Eki_stop leaves at 3.
    speed_densha += 3;
}

void GameControllerScript::Bg_henkou() {
    if (!bgchange.empty()) {
        scene().instantiate(bgchange, at(kSweepStart));
    }
    // The landscape changes when the sweep reaches the middle: the new set's pictures can be
    // read now. The set on show has its pictures at hand.
    if (bg_kirikae != shown_set_) {
        std::vector<std::string> pictures = scenery_pictures(bg_kirikae);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // The pictures come in layer order with the sky last, so the index just past the
            // layers is the sky, which has its own height and depth.
            const bool sky = i == kSceneryLayers.size();
            const engine::Vec3 where =
                sky ? engine::Vec3{0, kSkyY, kSkyZ}
                    : engine::Vec3{0, kSceneryLayers[i].y, kSceneryLayers[i].z};
            scene().show_soon(std::move(pictures[i]), {kLayerScaleX, kLayerScale}, where);
        }
    }
}

// Replaces both pieces of every layer and the sky with those of bg_kirikae, then sets up that
// set's extras. Removals take effect only at the end of the frame, so a second call in the same
// frame would find the old pieces again and leave doubles.
void GameControllerScript::Bg_henkou2() {
    for (const SceneryLayer& layer : kSceneryLayers) {
        scene().remove_first_with_tag(layer.tag_1);
        scene().remove_first_with_tag(layer.tag_2);
    }
    scene().remove_first_with_tag(kSkyTag);
    build_scenery(-kRebuildOffset);

    // A rebuild leaves at most one overlay of each kind, however often the same set comes.
    const std::int32_t b = bg_kirikae;
    scene().remove_all_with_tag(tags::kSakura);
    if (b == 1 && !SakuraObject.empty()) {
        scene().instantiate(SakuraObject);
    }
    if (b == 2) {
        start_routine(jikansa_iruka2(), "jikansa_iruka2");
    }
    if (b == 4) {
        start_routine(jikansa_iruka4(), "jikansa_iruka4");
    }
    scene().remove_all_with_tag(tags::kYuki);
    if (b == 3 && !YukiObject.empty()) {
        scene().instantiate(YukiObject);
    }
    if (b == 0 || b == 5 || b == 7) {
        start_routine(jikansa_jet(), "jikansa_jet");
    }
}

void GameControllerScript::build_scenery(float second_piece_x) {
    const std::int32_t b = bg_kirikae;
    // Noted so that Bg_henkou can tell whether the next set still needs its pictures read.
    shown_set_ = b;
    for (std::size_t i = 0; i < kSceneryLayers.size(); ++i) {
        const SceneryLayer& layer = kSceneryLayers[i];
        copy(layer_templates[i].first, b, at({0, layer.y, layer.z}));
        copy(layer_templates[i].second, b, at({second_piece_x, layer.y, layer.z}));
    }
    copy(sora_kirikae, b, at({0, kSkyY, kSkyZ}));
}

// Moves the two pieces of each layer to the right and sends a piece that reaches the wrap length
// back behind its partner, so the pair forms an endless band.
void GameControllerScript::scroll_scenery(float dt) {
    for (std::size_t i = 0; i < kSceneryLayers.size(); ++i) {
        const SceneryLayer& layer = kSceneryLayers[i];
        engine::GameObject* piece_1 = scene().find_with_tag(layer.tag_1).get();
        engine::GameObject* piece_2 = scene().find_with_tag(layer.tag_2).get();
        // Each piece is placed relative to the other, so a layer with only one of them is left
        // where it is.
        if (piece_1 == nullptr || piece_2 == nullptr) {
            continue;
        }
        const float step = layer_speed_ac[i] * dt;
        engine::Vec3 p1 = piece_1->position();
        engine::Vec3 p2 = piece_2->position();
        p1.x += step;
        p2.x += step;
        piece_1->set_position(p1);
        piece_2->set_position(p2);
        if (p1.x >= layer.wrap) {
            // Measuring from the partner keeps the overshoot and so leaves no gap. With a wrap of
            // 40, pieces at 40.5 and 0.5 become -39.5 and 0.5. The local p1 is updated too because
            // the test of the second piece may use it.
            p1 = {p2.x - layer.wrap, layer.y, layer.z};
            piece_1->set_position(p1);
        }
        if (p2.x >= layer.wrap) {
            piece_2->set_position({p1.x - layer.wrap, layer.y, layer.z});
        }
    }
}

void GameControllerScript::sl_henkou() {
    densha_shubetsu = 0;
    big_reset = 0;
    densha_shitei = scene().random().range(0, sl_variation);
    // A repeat is drawn again only once, so the same train can still come back.
    if (densha_shitei == densha_serect) {
        densha_shitei = scene().random().range(0, sl_variation);
    }
    scene().remove_first_with_tag(ride::tags::kTrain);
    copy(sl, densha_shitei, at(kTrainPosition));
    densha_serect = densha_shitei;
}

void GameControllerScript::Btn_seisei() {
    engine::Placement placement;
    placement.parent = canvas;
    for (std::int32_t i = 0; i < kColumnSlots; ++i) {
        copy(btn, i, placement);
    }
}

void GameControllerScript::popup_open_se() {
    play_once(pop);
}

void GameControllerScript::popup_close_se() {
    play_once(pui);
}

void GameControllerScript::tenkazai_tap() {
    // sp_on is only a copy of the ledger's flag and may be out of date, so it is read again before
    // the test.
    GetValue_00();
    if (sp_on == 1) {
        start_routine(jikansa(), "jikansa");
    }
}

void GameControllerScript::Sp_tenkazai_end() {
    sp_on = 0;
    // The ledger is cleared as well; otherwise the next GetValue_00 would bring the old 1 back.
    SetValue_00(0);
    // The additive button goes with its period whatever the gauge shows; left, it would lie
    // under the SP button when that returns.
    scene().remove_first_with_tag(ride::tags::kSpItemButton);
    if (FireGauge_flag == 4) {
        return;
    }
    scene().remove_first_with_tag(tags::kFireGauge);
    engine::Placement placement;
    placement.parent = canvas;
    copy(FireGauge, 4, placement);
    FireGauge_flag = 4;
    // 5 lies inside the 4 to 6 band of gauge 4, so update_fire_gauge agrees with the gauge placed
    // here. When gauge 4 is already showing, the speed is left as it is.
    speed_densha = 5;
}

// Without a ledger sp_on keeps its last value.
void GameControllerScript::GetValue_00() {
    if (auto* ledger = heart_controller.get()) {
        sp_on = ledger->SP_BTN_on();
    }
}

void GameControllerScript::SetValue_00(std::int32_t value) {
    if (auto* ledger = heart_controller.get()) {
        ledger->SP_BTN_on() = value;
    }
}

engine::Routine GameControllerScript::jikansa() {
    co_await wait(1);
    // An additive used in the period's last second brings no button after the period.
    if (const auto* ledger = heart_controller.get(); ledger == nullptr || ledger->sp_BTN_on != 1) {
        co_return;
    }
    engine::Placement placement;
    // The canvas is looked up after the wait, just before it is needed as the parent.
    canvas = scene().find_expected(shell::objects::kCanvas);
    placement.parent = canvas;
    if (!SP_item_BTN.empty()) {
        scene().instantiate(SP_item_BTN, placement);
    }
}

engine::Routine GameControllerScript::jikansa_iruka2() {
    return copy_extra_later(iruka2);
}

engine::Routine GameControllerScript::jikansa_iruka4() {
    return copy_extra_later(iruka4);
}

engine::Routine GameControllerScript::jikansa_jet() {
    return copy_extra_later(jetObject);
}

// The name is taken by value so that the routine owns it across the five-second wait; a reference
// could outlive its string.
engine::Routine GameControllerScript::copy_extra_later(std::string name) {
    co_await wait(5);
    if (!name.empty()) {
        scene().instantiate(name);
    }
}

// Places the template at this index, or returns an empty handle if the index is out of range or
// the name is empty. Callers can therefore pass a set or gauge number without checking that the
// list reaches that far.
engine::ObjectHandle GameControllerScript::copy(const Templates& list, std::int32_t index,
                                                const engine::Placement& placement) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || list[index].empty()) {
        return {};
    }
    return scene().instantiate(list[index], placement);
}

engine::ObjectHandle GameControllerScript::copy_under_canvas(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    engine::Placement placement;
    placement.parent = canvas;
    return scene().instantiate(name, placement);
}

void GameControllerScript::play_once(const engine::SoundClip& clip) {
    // The source is found in on_start; without one the clip is skipped silently.
    if (auto* source = audioSource.get()) {
        source->play_one_shot(clip);
    }
}

void GameControllerScript::visit_fields(engine::FieldVisitor& fields) {
    fields.field("bg_kirikae", bg_kirikae, 0, kBackgroundSets - 1);
    fields.field("speed_densha", speed_densha);
    fields.field("fire_stone_point", fire_stone_point);
    fields.field("speed_suisui", speed_suisui, 0, kMostNotches);
    fields.field("MaxSpeedSetting", MaxSpeedSetting);
    fields.field("zairaisen_SpeedSetting", zairaisen_SpeedSetting);
    fields.field("densha_shitei", densha_shitei, 0, kTrainKinds - 1);
    fields.field("densha_serect", densha_serect, 0, kTrainKinds - 1);
    fields.field("densha_shubetsu", densha_shubetsu, 0, kTrainTypes - 1);
    fields.field("sl_variation", sl_variation, 1, kTrainKinds);
    fields.field("mascon_mode", mascon_mode);
    fields.field("FireGauge_flag", FireGauge_flag, 0, kFireGaugeKinds - 1);
    fields.field("shuppatsu_shinkou", shuppatsu_shinkou);
    fields.field("sp_on", sp_on);
    fields.field("spTenkazai1", spTenkazai1);
    fields.field("spTenkazai2", spTenkazai2);
    fields.field("spTenkazai3", spTenkazai3);
    fields.field("big_reset", big_reset);
    fields.field("tunnel_set", tunnel_set);
    // Speeds take their field names from the layer table by index, so layer_speed has to keep the
    // order of kSceneryLayers.
    for (std::size_t i = 0; i < kLayerCount; ++i) {
        fields.field(kSceneryLayers[i].speed_field, layer_speed[i]);
        fields.field(kSceneryLayers[i].speed_ac_field, layer_speed_ac[i]);
    }
}

}  // namespace ride
