/*
 * Turns the height of the lever into speed changes. While the controller's mascon_mode is 1, a
 * frame step picks the controller operation whose band holds the lever's y, then lets the pointer
 * drag the lever for the next step. step_zone moves the lever in jumps instead and leaves the
 * speed to that same per-frame reading. The mode comes from the controller that on_start looks up;
 * without one, the member keeps its last value.
 */
#include "ride/TapScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/find_controller.h"

namespace ride {
namespace {

// Only drags on the right-hand side move the lever: right of pixel 995 on a 1280-wide window,
// and the same share of any other width, so that narrow windows can drive too.
constexpr float kDragShare = 995.0f / 1280.0f;

// The middle of each zone, from the strong brake down to full power.
constexpr std::array<float, 6> kZoneMiddles{1.75f, 1.25f, 0.9f, 0.5f, -0.1f, -0.7f};

}  // namespace

void TapScript::on_start() {
    controller_ = find_controller(scene());
}

void TapScript::on_frame(float dt) {
    (void)dt;
    GetValue2();
    zahyou_y = object().position().y;
    zahyou_x = scene().pointer().position.x;
    if (mascon_mode != 1) {
        return;
    }
    if (zahyou_y >= 2) {
        // Just inside the limit, because the bands below are strict and a lever at exactly 2 would
        // match none.
        set_height(1.99999f);
    } else if (zahyou_y <= -1) {
        set_height(-0.9999f);
    }
    const float y = zahyou_y;
    // Heights from 0.8 to 1 call nothing, so a lever at 0.9 asks for no change, while 0.5 calls
    // Speed_Up_1.
    if (1.5f < y && y < 2) {
        call(&GameControllerScript::Speed_Down_2);
    } else if (1 < y && y < 1.5f) {
        call(&GameControllerScript::Speed_Down_1);
    } else if (0.2f < y && y < 0.8f) {
        call(&GameControllerScript::Speed_Up_1);
    } else if (-0.4f < y && y < 0.2f) {
        call(&GameControllerScript::Speed_Up_2);
    } else if (-1 < y && y < -0.4f) {
        call(&GameControllerScript::Speed_Up_3);
    }
    Move();
}

void TapScript::Move() {
    const engine::Pointer& pointer = scene().pointer();
    const engine::Vec3 now{pointer.position.x, pointer.position.y, 0};
    if (pointer.pressed) {
        // A new press starts from its own point, so its first step has dy 0 and the lever does not
        // jump.
        preMousePos = now;
    }
    if (!pointer.held) {
        return;
    }
    const float dy = now.y - preMousePos.y;
    // Updated before the column test, so a held pointer that slides in from the left adds just its
    // latest move.
    preMousePos = now;
    const float column = kDragShare * static_cast<float>(scene().camera().width_px());
    if (zahyou_x > column) {
        const auto height = static_cast<float>(scene().camera().height_px());
        // Dividing by the window height makes the drag independent of resolution: at speed 10, 72
        // pixels of 720 move the lever 1 unit.
        set_height(object().position().y + speed * dy / height);
    }
}

void TapScript::set_height(float y) {
    engine::Vec3 p = object().position();
    p.y = y;
    object().set_position(p);
}

void TapScript::call(void (GameControllerScript::*operation)()) {
    controller_.call(operation);
}

void TapScript::step_zone(int toward_power) {
    GetValue2();
    if (mascon_mode != 1) {
        return;
    }
    // A lever dragged between zones counts as in the nearest one.
    const float y = object().position().y;
    std::size_t zone = 0;
    for (std::size_t i = 1; i < kZoneMiddles.size(); ++i) {
        // Strict, so a tie keeps the zone nearer the brake: y 1.5 counts as 1.75, not 1.25.
        if (std::abs(kZoneMiddles[i] - y) < std::abs(kZoneMiddles[zone] - y)) {
            zone = i;
        }
    }
    const auto last = static_cast<std::ptrdiff_t>(kZoneMiddles.size()) - 1;
    // Signed, because zone 0 with -1 has to give -1 and be clamped to 0, not wrap round.
    const std::ptrdiff_t next =
        std::clamp(static_cast<std::ptrdiff_t>(zone) + toward_power, std::ptrdiff_t{0}, last);
    set_height(kZoneMiddles[static_cast<std::size_t>(next)]);
}

void TapScript::SetValue(std::int32_t value) {
    if (auto* controller = controller_.get()) {
        controller->speed_densha = static_cast<float>(value);
    }
}

void TapScript::GetValue2() {
    if (auto* controller = controller_.get()) {
        mascon_mode = controller->mascon_mode;
    }
}

void TapScript::CallFunction_Up_1() {
    call(&GameControllerScript::Speed_Up_1);
}
void TapScript::CallFunction_Up_2() {
    call(&GameControllerScript::Speed_Up_2);
}
void TapScript::CallFunction_Up_3() {
    call(&GameControllerScript::Speed_Up_3);
}
void TapScript::CallFunction_Down_1() {
    call(&GameControllerScript::Speed_Down_1);
}
void TapScript::CallFunction_Down_2() {
    call(&GameControllerScript::Speed_Down_2);
}

void TapScript::visit_fields(engine::FieldVisitor& fields) {
    fields.field("zahyou_y", zahyou_y);
    fields.field("zahyou_x", zahyou_x);
    fields.field("speed", speed);
    fields.field("preMousePos.x", preMousePos.x);
    fields.field("preMousePos.y", preMousePos.y);
    fields.field("preMousePos.z", preMousePos.z);
    fields.field("mascon_mode", mascon_mode);
}

}  // namespace ride
