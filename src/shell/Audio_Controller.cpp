/*
 * Plays the shared interface sounds through one audio source. on_start fetches the source from the
 * component's own object, and the public sound methods go through play, which stays silent when
 * there is no source.
 */
#include "shell/Audio_Controller.h"

#include "engine/game_object.h"
#include "shell/field_views.h"

namespace shell {

void Audio_Controller::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
}

void Audio_Controller::play(const engine::SoundClip& clip) {
    if (engine::AudioSource* source = audioSource.get()) {
        source->play_one_shot(clip);
    }
}

void Audio_Controller::visit_fields(engine::FieldVisitor& fields) {
    fields.field("pui", pui.asset);
    fields.field("pop", pop.asset);
    fields.field("kirakirarin", kirakirarin.asset);
    fields.field("po", po.asset);
    fields.field("gachan", gachan.asset);
    fields.field("bom", bom.asset);
    fields.shown("audioSource", component_view(audioSource));
}

}  // namespace shell
