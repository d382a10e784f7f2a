#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sprite.h"

namespace shell {
class Audio_Controller;
}  // namespace shell

namespace menus {

// The parental gate: a multiplication asked in words, in the game's language, with three big
// answers. A grown-up who reads it answers in seconds; a small child cannot. A wrong answer just
// closes it; the right one lets through what the gate's ticket holds. Asked afresh every time.
class MIRABO_Gate_Script final : public engine::Component {
  public:
    static constexpr int kSmallest = 3;
    static constexpr int kLargest = 9;

    std::string_view type_name() const override { return "MIRABO_Gate_Script"; }
    void on_create() override;
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickAnswer0() { answer(0); }
    void onClickAnswer1() { answer(1); }
    void onClickAnswer2() { answer(2); }
    void onClickClose();

    std::int32_t a = 0;
    std::int32_t b = 0;
    std::array<std::int32_t, 3> answers{};
    std::int32_t right_answer = 0;
    engine::ComponentHandle<engine::TextLabel> question;
    std::array<engine::ComponentHandle<engine::TextLabel>, 3> answer_labels;
    engine::ComponentHandle<shell::Audio_Controller> audio_Controller;

  private:
    void answer(int index);
};

}  // namespace menus
