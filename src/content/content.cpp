/*
 * Gathers the registration functions of all template parts in one table, runs them over the
 * catalogue, and names the three scene builders to the runtime. The catalogue is sealed last, and
 * the outcome of that goes back to the caller.
 */
#include "content/content.h"

#include "content/bar.h"
#include "content/bedtime.h"
#include "content/corner.h"
#include "content/firebox.h"
#include "content/house_ads.h"
#include "content/main_scene.h"
#include "content/road.h"
#include "content/special.h"
#include "content/templates.h"
#include "engine/runtime.h"
#include "engine/templates.h"

namespace content {

std::span<const TemplatePart> template_parts() {
    // Static, because the returned span only points at the table and would dangle if it ended with
    // the call.
    static constexpr TemplatePart kParts[] = {
        register_shell_templates,   register_ride_templates,     register_bar_templates,
        register_review_templates,  register_menu_templates,     register_banner_templates,
        register_firebox_templates, register_house_ad_templates, register_special_templates,
        register_road_templates,    register_bedtime_templates,
    };
    return kParts;
}

void register_templates(engine::TemplateCatalog& templates) {
    for (const TemplatePart part : template_parts()) {
        part(templates);
    }
}

std::optional<std::string> register_game(engine::Runtime& runtime,
                                         engine::TemplateCatalog& templates) {
    register_templates(templates);
    runtime.add_scene("intro", build_intro_scene);
    runtime.add_scene("TitleScene", build_title_scene);
    runtime.add_scene("MainScene", build_main_scene);
    // Sealing puts the parts together, so it waits until every part is added.
    return templates.seal();
}

}  // namespace content
