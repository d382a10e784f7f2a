#pragma once

#include <string>

#include "bar/BarButton.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "shell/Audio_Controller.h"

namespace bar {

// A lump of coal for the firebox. Every tap stokes the fire while the train is slow; the first
// also throws the lump and makes the button swell away.
class coal_BTN final : public BarButton {
  public:
    std::string_view type_name() const override { return "coal_BTN"; }
    void on_create() override;
    void onClickAct() override;

    float fire_stone_point = 0;
    std::string coal_stone;
    engine::ComponentHandle<shell::Audio_Controller> SE_script;
    float duration = 0.2f;
    engine::Vec3 finalScale{1.2f, 1.2f, 1.2f};

  protected:
    // Its sound comes from the shared player on every tap, not once from the button.
    const engine::SoundClip& tap_sound() const override { return no_sound_; }
    void act() override;
    void visit_own_fields(engine::FieldVisitor& fields) override;

  private:
    engine::SoundClip no_sound_;
};

}  // namespace bar
