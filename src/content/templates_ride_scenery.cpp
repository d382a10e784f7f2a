// The eight background sets: two pieces per layer and the sky, 17 templates per set. Each set is
// one place; its pictures are "bg<set>_<layer>" and "bg<set>_sky".
//   0 country town     1 cherry blossom by the river  2 seaside harbour  3 snowy village
//   4 southern islands 5 big city                     6 autumn valley    7 airport lake at dusk
#include <string>

#include "engine/game_object.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "ride/scenery_layers.h"

namespace content {
namespace {

void add_piece(engine::TemplateCatalog& catalog, std::string_view field, int set,
               std::string_view tag, std::string sprite) {
    catalog.add(engine::indexed_name(field, set),
                [tag = std::string(tag), sprite = std::move(sprite)](engine::GameObject& root) {
                    root.add_tag(tag);
                    root.set_local_scale({ride::kLayerScaleX, ride::kLayerScale, 1});
                    root.add_component<engine::SpriteRenderer>(sprite);
                });
}

}  // namespace

void register_ride_scenery_templates(engine::TemplateCatalog& catalog) {
    for (int set = 0; set < ride::kBackgroundSets; ++set) {
        const std::string prefix = "bg" + std::to_string(set) + "_";
        for (const ride::SceneryLayer& layer : ride::kSceneryLayers) {
            const std::string sprite = prefix + std::string(layer.name);
            add_piece(catalog, layer.field_1, set, layer.tag_1, sprite);
            add_piece(catalog, layer.field_2, set, layer.tag_2, sprite);
        }
        add_piece(catalog, ride::kSkyField, set, ride::kSkyTag, prefix + "sky");
    }
}

}  // namespace content
