#include "shell/Sprite_Change_Script.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "shell/LocalizationController.h"

namespace shell {

bool japanese_on(const engine::Scene& scene, std::string_view object_name) {
    const auto* localization = scene.find_component<LocalizationController>(object_name);
    return localization != nullptr && localization->IsJapanese();
}

void Sprite_Change_Script::on_create() {
    // A copy made during a frame is drawn in it before its first frame step, so it takes its
    // face now when the language is known already; a scene being made learns it only later.
    if (scene().find_component<LocalizationController>("_ScriptFolder") != nullptr) {
        show_face();
    }
}

void Sprite_Change_Script::on_start() {
    show_face();
}

void Sprite_Change_Script::show_face() {
    if (auto* sprite = object().get_component<engine::SpriteRenderer>()) {
        sprite->sprite = japanese_on(scene()) ? Sprite_Change_j : Sprite_Change_e;
    }
}

void Sprite_Change_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("Sprite_Change_j", Sprite_Change_j);
    fields.field("Sprite_Change_e", Sprite_Change_e);
}

}  // namespace shell
