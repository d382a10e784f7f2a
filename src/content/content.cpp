#include "content/content.h"

#include "content/bar.h"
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

void register_game(engine::Runtime& runtime, engine::TemplateCatalog& templates) {
    register_shell_templates(templates);
    register_ride_templates(templates);
    // Wraps the ride's train templates with their tap, so it must come after them.
    register_bar_templates(templates);
    register_review_templates(templates);
    register_menu_templates(templates);
    register_banner_templates(templates);
    register_firebox_templates(templates);
    register_house_ad_templates(templates);
    register_special_templates(templates);
    // Gives the freight trains their tap, so it must come after the special items.
    register_road_templates(templates);
    runtime.add_scene("intro", build_intro_scene);
    runtime.add_scene("TitleScene", build_title_scene);
    runtime.add_scene("MainScene", build_main_scene);
}

}  // namespace content
