#pragma once

#include <string_view>

#include "engine/component.h"

namespace shell {

// Applies the parents' sound switch, kept in the preferences, as each scene is made.
class SoundSetting final : public engine::Component {
  public:
    std::string_view type_name() const override { return "SoundSetting"; }
    void on_create() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // Switches sound on or off now and for later launches.
    void set_sound_on(bool on);

    bool sound_on = true;
};

}  // namespace shell
