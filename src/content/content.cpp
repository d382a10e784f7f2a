#include "content/content.h"

#include "engine/runtime.h"
#include "engine/sprite.h"

namespace content {
namespace {

void build_first_look(engine::Scene& scene) {
    auto sky = scene.create("sky");
    sky.get()->set_position({0, 0, 100});
    sky.get()->add_component<engine::SpriteRenderer>("bg0_sky");
    const char* layers[] = {"bg0_bg05", "bg0_bg04", "bg0_bg03", "bg0_bg02",
                            "bg0_bg01", "bg0_bg00", "bg0_fb01", "bg0_fb02"};
    float z = 90;
    for (const char* layer : layers) {
        auto piece = scene.create(layer);
        piece.get()->set_position({0, 0, z});
        piece.get()->add_component<engine::SpriteRenderer>(layer);
        z -= 10;
    }
    auto train = scene.create("densha");
    train.get()->set_position({0.9f, -0.8f, 32.5f});
    train.get()->add_component<engine::SpriteRenderer>("sl_0");
}

}  // namespace

void register_game(engine::Runtime& runtime, engine::TemplateCatalog& templates) {
    (void)templates;
    runtime.add_scene("intro", build_first_look);
    runtime.add_scene("TitleScene", build_first_look);
    runtime.add_scene("MainScene", build_first_look);
}

}  // namespace content
