/*
 * Looks up the load panel at creation, so that LoadScene can pass it to load_scene_routine, which
 * takes async by reference and removes this button's object.
 */
#include "shell/UnderstandBtnScript.h"

#include "shell/field_views.h"
#include "shell/scene_load.h"

namespace shell {

void UnderstandBtnScript::on_create() {
    LoadPanel = find_load_panel(scene());
}

void UnderstandBtnScript::LoadScene(std::string scene_name) {
    start_routine(load_scene_routine(*this, LoadPanel, async, std::move(scene_name)), "LoadScene");
}

void UnderstandBtnScript::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("LoadPanel", object_view(LoadPanel));
    fields.shown("async", async ? nlohmann::json(async->scene()) : nlohmann::json());
}

}  // namespace shell
