#pragma once

#include <string_view>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace shell {

// The short interface sounds that menus, popups and buttons share; each plays once and mixes
// with whatever is already sounding.
class Audio_Controller final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Audio_Controller"; }
    void on_start() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void popup_open_se() { play(pop); }
    void popup_close_se() { play(pui); }
    void kirakira_se() { play(kirakirarin); }
    void po_se() { play(po); }
    void gachan_se() { play(gachan); }
    void bom_se() { play(bom); }

    engine::SoundClip pui{"pui", "pui"};
    engine::SoundClip pop{"pop", "pop"};
    engine::SoundClip kirakirarin{"kirakirarin", "kirakirarin"};
    engine::SoundClip po{"po", "po"};
    engine::SoundClip gachan{"gachan", "gachan"};
    engine::SoundClip bom{"bom", "bom"};
    engine::ComponentHandle<engine::AudioSource> audioSource;

  private:
    void play(const engine::SoundClip& clip);
};

}  // namespace shell
