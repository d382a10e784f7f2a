#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sprite.h"

namespace menus {

// The parents' page: the sound's level (normal, quiet or off), and whether every way out of the
// game asks a grown-up first. Both are kept for later launches.
class Parents_page_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Parents_page_Script"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void onClickSound();
    void onClickAskGrownUp();
    void onClickClose();

    engine::ComponentHandle<engine::SpriteRenderer> soundWords;
    engine::ComponentHandle<engine::SpriteRenderer> askWords;

  private:
    void show_state();
};

}  // namespace menus
