#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sprite.h"
#include "shell/language_choice.h"

namespace menus {

// The parents' page, behind the gate: the sound's level (normal, quiet or off), whether every way
// out of the game asks a grown-up first, the game's language, and the day's play time (with more
// time for today once it is over).
// Every choice is kept for later launches and applies at once.
class Parents_page_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Parents_page_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickSound();
    void onClickAskGrownUp();
    void onClickLanguage(shell::LanguageChoice choice);
    void onClickPlayTime(std::int32_t minutes);
    void onClickMoreTime();
    void onClickClose();

    engine::ComponentHandle<engine::SpriteRenderer> soundWords;
    engine::ComponentHandle<engine::SpriteRenderer> askWords;
    // The chips of the three language choices (device, Japanese, English) and of the play times.
    std::array<engine::ComponentHandle<engine::SpriteRenderer>, 3> languageChips;
    std::array<engine::ComponentHandle<engine::SpriteRenderer>, 5> playTimeChips;
    engine::ObjectHandle moreTime;
    std::string parents_page_j = "parents_page_j";
    std::string parents_page_e = "parents_page_e";

  private:
    void show_state();
    void click_sound();
};

}  // namespace menus
