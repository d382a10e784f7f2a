#include "content/main_scene.h"

#include "content/bar.h"
#include "content/corner.h"

namespace content {

void build_main_scene(engine::Scene& scene) {
    build_main_scene_shell(scene);
    build_main_scene_ride(scene);
    build_main_scene_bar(scene);
    build_main_scene_corner(scene);
}

}  // namespace content
