/*
 * Counts wrong answers in a row and runs down the wait they cost. The state is read from the
 * preferences on creation, and keep() writes it back after each answer, when the wait runs out,
 * when the game loses focus and on destruction. Between those moments the stored wait can only be
 * longer than the one left.
 */
#include "shell/GateLock.h"

#include <algorithm>
#include <cmath>

#include "engine/preferences_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/saved_keys.h"
#include "shell/shell_names.h"

namespace shell {

float GateLock::lock_for(std::int32_t wrong_in_a_row) {
    if (wrong_in_a_row <= 0) {
        return 0;
    }
    // Doubling past the cap would overflow long before a child tires, so stop at the cap.
    float lock = kFirstLock;
    // One wrong answer gives 10 s, two 20 and five 160; the sixth doubles to 320, which the min
    // below cuts to 300.
    for (std::int32_t i = 1; i < wrong_in_a_row && lock < kLongestLock; ++i) {
        lock *= 2;
    }
    return std::min(lock, kLongestLock);
}

void GateLock::on_create() {
    if (const engine::PreferencesStore* store = services().preferences) {
        // Stored values are forced into range, so a negative count or an overlong wait cannot come
        // in from the preferences.
        wrong_in_a_row_ = std::max(0, store->get_int(saved::kGateWrongInARow, 0));
        kept_ms_ = std::clamp(store->get_int(saved::kGateLockLeftMs, 0), 0,
                              static_cast<std::int32_t>(kLongestLock * 1000));
        seconds_left_ = static_cast<float>(kept_ms_) / 1000;
    }
}

void GateLock::on_frame(float dt) {
    if (seconds_left_ <= 0) {
        return;
    }
    seconds_left_ = std::max(0.0f, seconds_left_ - dt);
    // Saves once, on the frame that reaches zero; the early return above keeps later frames from
    // getting here.
    if (seconds_left_ == 0) {
        keep();
    }
}

void GateLock::on_focus(bool focused) {
    if (!focused) {
        keep();
    }
}

void GateLock::on_destroy() {
    keep();
}

void GateLock::wrong_answer() {
    wrong_in_a_row_ = std::min(wrong_in_a_row_ + 1, 1000);
    seconds_left_ = lock_for(wrong_in_a_row_);
    keep();
}

void GateLock::right_answer() {
    wrong_in_a_row_ = 0;
    seconds_left_ = 0;
    keep();
}

void GateLock::keep() {
    engine::PreferencesStore* store = services().preferences;
    if (store == nullptr) {
        return;
    }
    // Rounded up, so that a wait kept and read back is never shorter.
    const auto left_ms = static_cast<std::int32_t>(std::ceil(seconds_left_ * 1000));
    // kept_ms_ mirrors the stored wait, so nothing is written or flushed when neither value has
    // changed.
    if (left_ms == kept_ms_ && store->get_int(saved::kGateWrongInARow, 0) == wrong_in_a_row_) {
        return;
    }
    store->set_int(saved::kGateWrongInARow, wrong_in_a_row_);
    store->set_int(saved::kGateLockLeftMs, left_ms);
    store->flush();
    kept_ms_ = left_ms;
}

void GateLock::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("wrong_in_a_row", wrong_in_a_row_);
    fields.shown("seconds_left", seconds_left_);
}

GateLock* gate_lock(const engine::Scene& scene) {
    return scene.find_component<GateLock>(objects::kScriptFolder);
}

}  // namespace shell
