#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sprite.h"

namespace shell {
class Audio_Controller;
class GateLock;
}  // namespace shell

namespace menus {

// The parental gate: a multiplication with a two-digit answer, asked in words in the game's
// language, typed on a keypad of the ten digits and confirmed with a tick. A grown-up who reads it
// answers in seconds. A child tapping keys at random must hit both digits and then the tick before
// any other key (a third digit counts as a wrong answer), about once in eleven hundred tries, and
// each wrong answer in a row shuts the gate for longer (the scene's GateLock). While it is shut the
// gate shows a sleeping padlock instead of the question, and wakes with a fresh question when the
// wait is over. The right answer lets through what the gate's ticket holds.
class MIRABO_Gate_Script final : public engine::Component {
  public:
    static constexpr int kSmallest = 3;
    static constexpr int kLargest = 9;
    static constexpr std::size_t kDigits = 2;
    // How long the padlock shows after a wrong answer before the gate closes.
    static constexpr float kWrongShownFor = 1.5f;

    std::string_view type_name() const override { return "MIRABO_Gate_Script"; }
    void on_create() override;
    void on_start() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickKey(int digit);
    void onClickOk();
    void onClickClose();

    // The question: a × b, shown as the words of `question_key`.
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t right_answer = 0;
    std::string question_key;
    std::string entered;
    // "asking", "right", "wrong" (the padlock falls asleep, then the gate closes) or "locked".
    std::string result;
    // The digits on the keys, in the keys' order.
    std::array<std::int32_t, 10> answers{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

    engine::ComponentHandle<engine::TextLabel> question;
    std::array<engine::ComponentHandle<engine::TextLabel>, kDigits> entered_labels;
    engine::ObjectHandle entered_boxes;
    engine::ObjectHandle keypad;
    engine::ObjectHandle padlock;
    engine::ComponentHandle<shell::Audio_Controller> audio_Controller;

  private:
    void ask();
    void show_padlock(std::string why);
    void show_entered();
    void check();
};

}  // namespace menus
