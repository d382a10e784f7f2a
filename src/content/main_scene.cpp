/*
 * Builds the ride scene by running one builder per area in a fixed order, since later builders
 * look up objects, such as the canvas, that earlier ones made.
 */
#include "content/main_scene.h"

#include "content/bar.h"
#include "content/bedtime.h"
#include "content/corner.h"
#include "content/firebox.h"
#include "content/house_ads.h"
#include "content/road.h"

namespace content {

void build_main_scene(engine::Scene& scene) {
    build_main_scene_shell(scene);
    add_ads_platform(scene);
    add_ad_managers(scene);
    build_main_scene_ride(scene);
    build_main_scene_bar(scene);
    build_main_scene_corner(scene);
    build_main_scene_firebox(scene);
    build_main_scene_road(scene);
    add_ride_bedtime(scene);
}

}  // namespace content
