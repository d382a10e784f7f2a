/*
 * Runs the title's start button from placement to the scene change. Creation finds the hidden load
 * panel; the start step then resets saved state if the test switch is on, picks the sprite by
 * language and begins the bob. A press removes title objects and hands over to load_scene_routine,
 * which removes the button's own object too.
 */
#include "shell/StartBtnScript.h"

#include "engine/game_object.h"
#include "engine/preferences_store.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "engine/tween.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"
#include "shell/saved_keys.h"
#include "shell/scene_load.h"

namespace shell {

void StartBtnScript::on_create() {
    LoadPanel = find_load_panel(scene());
}

// Puts the kidou marker back to 0, which the intro reads as a first launch.
void StartBtnScript::reset_saved_state() {
    engine::SaveStore& save = *services().save_store;
    engine::PreferencesStore& preferences = *services().preferences;
    save.save_int(saved::kHeartCount, 0);
    save.save_int(saved::kKidouCount, 0);
    preferences.set_int(saved::kKidou, 0);
    preferences.flush();
    preferences.set_int(saved::kSaveHeart, 0);
    preferences.flush();
    today = saved::kTestResetDay;
    save.save_date(saved::kTodayNow, today);
    save.save_bool(saved::kEasySSumi, false);
}

void StartBtnScript::on_start() {
    if (ForceTest1) {
        reset_saved_state();
    }
    if (auto* face = object().get_component<engine::SpriteRenderer>()) {
        face->sprite = japanese_on(scene()) ? Sprite_Change_j : Sprite_Change_e;
    }
    // Pixels divided by 72 give world units: -13 becomes about -0.18 in y and -47 about -0.65 in
    // z. Yoyo turns each pass round, so there and back takes 0.6 s.
    scene()
        .tweens()
        .move(object_handle(), kBobTargetPx * (1 / kCanvasPixelsPerUnit), kBobSeconds)
        .local()
        .loops(-1, engine::LoopType::yoyo);
}

void StartBtnScript::onClickAct() {
    scene().remove_first_with_tag("title_moji");
    scene().remove_first_with_tag("Set_menu_title");
    scene().remove(scene().find("BG"));
    LoadScene("MainScene");
}

void StartBtnScript::LoadScene(std::string scene_name) {
    start_routine(load_scene_routine(*this, LoadPanel, async, std::move(scene_name)), "LoadScene");
}

void StartBtnScript::visit_fields(engine::FieldVisitor& fields) {
    fields.field("Sprite_Change_j", Sprite_Change_j);
    fields.field("Sprite_Change_e", Sprite_Change_e);
    fields.field("ForceTest1", ForceTest1);
    fields.shown("today", date_view(today));
    fields.shown("LoadPanel", object_view(LoadPanel));
    fields.shown("async", async ? nlohmann::json(async->scene()) : nlohmann::json());
}

}  // namespace shell
