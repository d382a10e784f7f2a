#include "menus/MIRABO_Gate_Script.h"

#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "shell/Audio_Controller.h"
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
    engine::Random& random = scene().random();
    a = random.range(kSmallest, kLargest + 1);
    b = random.range(a, kLargest + 1);
    const std::int32_t product = a * b;
    // Near misses, so that guessing the biggest or smallest number does not work.
    answers = {product, product + a, product - b};
    right_answer = 0;
    for (int i = 2; i > 0; --i) {
        const int j = random.range(0, i + 1);
        std::swap(answers[static_cast<std::size_t>(i)], answers[static_cast<std::size_t>(j)]);
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i] == product) {
            right_answer = static_cast<std::int32_t>(i);
        }
        if (engine::TextLabel* label = answer_labels[i].get()) {
            label->text = std::to_string(answers[i]);
        }
    }
    if (engine::TextLabel* shown = question.get()) {
        shown->text = "gate_q_" + std::to_string(a) + "_" + std::to_string(b);
        shown->language = shell::japanese_on(scene()) ? "ja" : "en";
    }
}

void MIRABO_Gate_Script::answer(int index) {
    if (index == right_answer) {
        log().info("gate: answered right");
        audio_Controller.call(&shell::Audio_Controller::popup_open_se);
        if (auto* ticket = object().get_component<shell::GateTicket>()) {
            ticket->let_through();
        }
    } else {
        log().info("gate: answered wrong");
        audio_Controller.call(&shell::Audio_Controller::popup_close_se);
    }
    object().remove();
}

void MIRABO_Gate_Script::onClickClose() {
    audio_Controller.call(&shell::Audio_Controller::popup_close_se);
    object().remove();
}

void MIRABO_Gate_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("a", a);
    fields.field("b", b);
    fields.shown("answers", answers);
    fields.field("right_answer", right_answer);
}

}  // namespace menus
