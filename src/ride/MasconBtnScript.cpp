/*
 * A click flips the ride between two driving modes, held in mascon_mode here and copied to the
 * controller. The switch also sets the controller's speed, moves the gauge and the lever panel
 * into or out of view and tells the animator. While eki_dousa is nonzero the click is refused and
 * an error panel is put up for a moment instead. on_start has to run first, since it fetches the
 * handles and the canvas that a click uses.
 */
#include "ride/MasconBtnScript.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "ride/ride_names.h"
#include "shell/LocalizationController.h"
#include "shell/shell_names.h"

namespace ride {
namespace {

// The gauge and the lever panel sit this far behind the camera's near plane while hidden.
constexpr float kPanelShift = 25;

// A missing object is skipped, so one absent panel does not keep the other from moving.
void move_z(engine::GameObject* object, float dz) {
    if (object != nullptr) {
        engine::Vec3 p = object->position();
        p.z += dz;
        object->set_position(p);
    }
}

}  // namespace

void MasconBtnScript::on_start() {
    controller_ = find_controller(scene());
    anim = object().component_handle<engine::Animator>();
    audioSource = object().component_handle<engine::AudioSource>();
    auto* localization =
        scene().find_component<shell::LocalizationController>(shell::objects::kLocalization);
    // Without a localization component the flag is false and the mascon_e panel is taken.
    const bool japanese = localization != nullptr && localization->IsJapanese();
    log().info(japanese ? "日本語:" : "日本語以外");
    canvas = scene().find_expected(shell::objects::kCanvas);
    const std::string& panel = japanese ? mascon_j : mascon_e;
    if (!panel.empty()) {
        engine::Placement placement;
        placement.parent = canvas;
        scene().instantiate(panel, placement);
    }
}

void MasconBtnScript::onClickAct() {
    // Refused before anything else changes: the mode, the speed and the panels stay as they were.
    if (eki_dousa != 0) {
        play_once(poon);
        if (!masconerror.empty()) {
            engine::Placement placement;
            placement.parent = canvas;
            scene().instantiate(masconerror, placement);
        }
        start_routine(jikansa(), "jikansa");
        return;
    }
    GameControllerScript* controller = controller_.get();
    if (mascon_mode != 0) {
        play_once(pui);
        if (controller != nullptr) {
            controller->mascon_mode = 0;
            controller->speed_densha = 2;
        }
        mascon_mode = 0;
        // The shift is relative: a panel at z 10 goes to 35 on entry and back to 10 here, so the
        // two calls must alternate or the panels drift away.
        shift_panels(-kPanelShift);
        if (auto* machine = anim.get()) {
            machine->set_bool("mascon", false);
        }
        log().info("mascon2" + std::to_string(static_cast<int>(mascon_mode)));
        return;
    }
    play_once(fuii);
    if (controller != nullptr) {
        controller->mascon_mode = 1;
    }
    shift_panels(kPanelShift);
    if (auto* machine = anim.get()) {
        machine->set_bool("mascon", true);
    }
    mascon_mode = 1;
    if (controller != nullptr) {
        controller->speed_densha = 0;
    }
}

void MasconBtnScript::SetValue(std::int32_t value) {
    if (auto* controller = controller_.get()) {
        controller->mascon_mode = static_cast<float>(value);
    }
}

void MasconBtnScript::SetValue2(std::int32_t value) {
    if (auto* controller = controller_.get()) {
        controller->speed_densha = static_cast<float>(value);
    }
}

void MasconBtnScript::shift_panels(float dz) {
    move_z(scene().find(ride::objects::kSpeedGauge).get(), dz);
    move_z(scene().find_with_tag(ride::tags::kMascon).get(), dz);
}

void MasconBtnScript::play_once(const engine::SoundClip& clip) {
    if (auto* source = audioSource.get()) {
        source->play_one_shot(clip);
    }
}

engine::Routine MasconBtnScript::jikansa() {
    co_await wait(1);
    // Looks the panel up by tag, as the click keeps no handle to it.
    scene().remove_first_with_tag("error");
}

void MasconBtnScript::visit_fields(engine::FieldVisitor& fields) {
    fields.field("mascon_mode", mascon_mode);
    fields.field("eki_dousa", eki_dousa);
}

}  // namespace ride
