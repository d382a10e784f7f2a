/*
 * Runs the gate as a small state machine held in the string `result`. It starts as "locked" when
 * the scene's lock is shut, otherwise ask() makes it "asking", and check() turns that into "right"
 * or "wrong". Tapped digits collect in `entered`, and the tick or one digit too many sends them to
 * check(). Digits and the tick count only while asking, and both outcomes of check() end with the
 * gate's object removed.
 */
#include "menus/MIRABO_Gate_Script.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "shell/Audio_Controller.h"
#include "shell/GateLock.h"
#include "shell/GateTicket.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"

namespace menus {

void MIRABO_Gate_Script::on_create() {
    if (engine::GameObject* folder = scene().find_expected(shell::objects::kScriptFolder).get()) {
        audio_Controller = folder->component_handle<shell::Audio_Controller>();
    }
}

void MIRABO_Gate_Script::on_start() {
    const shell::GateLock* lock = shell::gate_lock(scene());
    if (lock != nullptr && lock->locked()) {
        show_padlock("locked");
        return;
    }
    ask();
}

void MIRABO_Gate_Script::ask() {
    engine::Random& random = scene().random();
    // Every pair in either order, so the order of the words gives nothing away; 3 × 3 is the one
    // pair with a one-digit answer.
    do {
        // The + 1 lets kLargest itself be drawn. The products that pass run from 3 × 4 = 12 to 9 ×
        // 9 = 81, so the answer always has exactly kDigits digits.
        a = random.range(kSmallest, kLargest + 1);
        b = random.range(kSmallest, kLargest + 1);
    } while (a * b < 10);
    right_answer = a * b;
    // Keeps the drawn order: 7 and 8 give "gate_q_7_8", while 8 and 7 give "gate_q_8_7", so the
    // texts need a key for both.
    question_key = "gate_q_" + std::to_string(a) + "_" + std::to_string(b);
    entered.clear();
    result = "asking";
    if (engine::TextLabel* shown = question.get()) {
        shown->text = question_key;
        shown->language = shell::japanese_on(scene()) ? "ja" : "en";
    }
    if (engine::GameObject* keys = keypad.get()) {
        keys->set_active(true);
    }
    if (engine::GameObject* lock = padlock.get()) {
        lock->set_active(false);
    }
    show_entered();
}

// Swaps question and keypad for the padlock. `result` has to change before show_entered(), which
// reads it to hide the digit boxes.
void MIRABO_Gate_Script::show_padlock(std::string why) {
    result = std::move(why);
    if (engine::TextLabel* shown = question.get()) {
        shown->text.clear();
    }
    if (engine::GameObject* keys = keypad.get()) {
        keys->set_active(false);
    }
    if (engine::GameObject* lock = padlock.get()) {
        lock->set_active(true);
    }
    show_entered();
}

void MIRABO_Gate_Script::show_entered() {
    for (std::size_t i = 0; i < entered_labels.size(); ++i) {
        if (engine::TextLabel* box = entered_labels[i].get()) {
            // Boxes past the typed digits are blanked, so the same call serves both a fresh
            // question and a half-typed answer.
            box->text = i < entered.size() ? std::string(1, entered[i]) : std::string();
        }
    }
    if (engine::GameObject* boxes = entered_boxes.get()) {
        boxes->set_active(result == "asking" || result == "right");
    }
}

void MIRABO_Gate_Script::on_frame(float dt) {
    (void)dt;
    // The wait is over while the padlock shows: it wakes with a fresh question.
    if (result == "locked") {
        const shell::GateLock* lock = shell::gate_lock(scene());
        // A scene without a lock counts as unlocked, so the gate cannot stay asleep for want of
        // one. "wrong" is not polled here: that padlock ends with the gate closing.
        if (lock == nullptr || !lock->locked()) {
            log().info("gate: awake again");
            ask();
        }
    }
}

void MIRABO_Gate_Script::onClickKey(int digit) {
    if (result != "asking" || digit < 0 || digit > 9) {
        return;
    }
    entered.push_back(static_cast<char>('0' + digit));
    audio_Controller.call(&shell::Audio_Controller::po_se);
    // The third digit makes the size 3, which check() can only judge wrong, even if the first two
    // digits were the answer.
    if (entered.size() > kDigits) {
        check();
        return;
    }
    show_entered();
}

void MIRABO_Gate_Script::onClickOk() {
    // Too early: the tick waits for both digits and costs nothing.
    if (result == "asking" && entered.size() == kDigits) {
        check();
    }
}

void MIRABO_Gate_Script::check() {
    shell::GateLock* lock = shell::gate_lock(scene());
    // The size test comes first, so stoi never sees an empty string. For 7 × 8, "56" passes and
    // "65" or "567" does not.
    if (entered.size() == kDigits && std::stoi(entered) == right_answer) {
        log().info("gate: answered right");
        result = "right";
        if (lock != nullptr) {
            lock->right_answer();
        }
        audio_Controller.call(&shell::Audio_Controller::popup_open_se);
        if (auto* ticket = object().get_component<shell::GateTicket>()) {
            ticket->let_through();
        }
        object().remove();
        return;
    }
    if (lock != nullptr) {
        // Reported before seconds_left() is read, so the log shows the wait that follows this
        // answer.
        lock->wrong_answer();
        log().info("gate: answered wrong; shut for " +
                   std::to_string(static_cast<int>(lock->seconds_left())) + " s");
    } else {
        log().info("gate: answered wrong");
    }
    audio_Controller.call(&shell::Audio_Controller::popup_close_se);
    show_padlock("wrong");
    // The object stays for kWrongShownFor seconds so that the padlock can be seen. Meanwhile
    // `result` is "wrong", which blocks further digits and ticks.
    invoke("close", kWrongShownFor, [this] { object().remove(); });
}

// Giving up does not touch the GateLock, so it does not count as a wrong answer.
void MIRABO_Gate_Script::onClickClose() {
    audio_Controller.call(&shell::Audio_Controller::popup_close_se);
    object().remove();
}

void MIRABO_Gate_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("a", a);
    fields.shown("b", b);
    fields.shown("question", question_key);
    fields.shown("right_answer", right_answer);
    fields.shown("answers", answers);
    fields.shown("entered", entered);
    fields.shown("result", result);
}

}  // namespace menus
