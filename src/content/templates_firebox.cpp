// The firebox's part of the ride: the firebox with its door, the lump a coal button throws, and
// the additive mini-game's tokens and pieces.
#include <memory>
#include <string>

#include "content/firebox.h"
#include "effects/effects_names.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/tappable.h"
#include "engine/templates.h"
#include "special/TrainMount.h"
#include "special/coal_stone.h"
#include "special/fire_box_Script.h"
#include "special/firebox_names.h"
#include "special/tenkazai_2_1Script.h"
#include "special/tenkazai_2_2Script.h"
#include "special/tenkazai_2_3Script.h"
#include "special/tenkazai_Script.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// On the locomotive's cab, in the body's units: every one of the trains has the same layout.
constexpr Vec3 kFireBoxOnCab{96, -27, -0.1f};
// Goes to TrainMount together with kFireBoxOnCab. The firebox gets no position or scale of its own
// in this code, so these two constants are what to change if the box sits wrongly on the cab.
constexpr float kFireBoxOverTrainScale = 42;
// Tokens come on just right of the button column and float above the train.
constexpr Vec3 kTokenAt{-2.5f, 1.6f, -1.5f};
// Half sizes, so a token answers presses over an area of 1.6 by 1.6 units around its centre.
constexpr Vec2 kTokenHalf{0.8f, 0.8f};

// Shut, swinging open, open with the fire flickering, swinging shut.
std::shared_ptr<const engine::AnimationGraph> door_graph() {
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "shut";
    engine::AnimationState shut{"shut", 1, true, {"fire_box_shut"}, {}};
    engine::AnimationState opening{
        "opening", 0.12f, false, {"fire_box_half"}, {{0, 1, 0, 0}, {1, 1.06f, 0, 0}}};
    engine::AnimationState open{"open", 0.3f, true, {"fire_box_open_a", "fire_box_open_b"}, {}};
    engine::AnimationState closing{"closing",
                                   0.15f,
                                   false,
                                   {"fire_box_half"},
                                   {{0, 1, 0, 0}, {0.5f, 1.06f, 0, -3}, {1, 1, 0, 0}}};
    graph->states = {shut, opening, open, closing};
    // The four fire_on rows do not wait for a state to end, so the door can turn round halfway: if
    // fire_on drops during "opening" it goes to "closing", and if it comes back there it opens
    // again. The last two rows have no condition and fire when the swing has played through, which
    // is why the two swinging states must not loop.
    graph->transitions = {
        {"shut", "opening", "", "fire_on", true, false},
        {"opening", "closing", "", "fire_on", false, false},
        {"open", "closing", "", "fire_on", false, false},
        {"closing", "opening", "", "fire_on", true, false},
        {"opening", "open", "", "", true, true},
        {"closing", "shut", "", "", true, true},
    };
    return graph;
}

template <class Piece>
void thrown_piece(GameObject& root, std::string tag, std::string picture) {
    // Shared by the coal lump and the additive pieces. Piece must have a targetTransform field,
    // and it is pointed at the piece's own root, so the component moves the object it sits on.
    root.add_tag(std::move(tag));
    root.add_component<engine::SpriteRenderer>(std::move(picture));
    root.add_component<Piece>().targetTransform = root.handle();
}

template <class Piece>
void additive_piece(GameObject& root, int grade) {
    // Grades count from 1 while catalogue indices count from 0: index 0 is registered with grade 1
    // and shows "tenkazai_piece_1".
    thrown_piece<Piece>(root, std::string(special::tags::kAdditivePiece),
                        "tenkazai_piece_" + std::to_string(grade));
    // The component exists only after thrown_piece has added it, so this line has to stay second.
    // The coal lump goes straight to thrown_piece and gets no spark set here.
    root.get_component<Piece>()->spark = std::string(effects::templates::kSpark);
}

void additive_token(GameObject& root, int i, void (special::tenkazai_Script::*handler)()) {
    root.add_tag(std::string(special::tags::kAdditiveToken));
    root.set_local_position(kTokenAt);
    root.add_component<engine::SpriteRenderer>("tenkazai_" + std::to_string(i + 1));
    auto& token = root.add_component<special::tenkazai_Script>();
    // The token keeps the name of a template, not a built piece. The same index picks its picture,
    // one higher: token 1 shows "tenkazai_2" and names additive piece 1, so both sets have to be
    // registered with matching indices.
    token.coal_stone = special::templates::additive_piece(i);
    // The press action keeps a handle and the member pointer instead of the local reference, and
    // one builder can so serve three tokens that differ in their handler.
    const auto target = root.component_handle<special::tenkazai_Script>();
    root.add_component<engine::Tappable>(kTokenHalf, [target, handler] { target.call(handler); });
}

}  // namespace

void register_firebox_templates(engine::TemplateCatalog& catalog) {
    catalog.add(std::string(special::templates::kCoalStone), [](GameObject& root) {
        thrown_piece<special::coal_stone>(root, std::string(special::tags::kCoalStone),
                                          "coal_lump");
    });
    catalog.add(special::templates::additive_piece(0),
                [](GameObject& root) { additive_piece<special::tenkazai_2_1Script>(root, 1); });
    catalog.add(special::templates::additive_piece(1),
                [](GameObject& root) { additive_piece<special::tenkazai_2_2Script>(root, 2); });
    catalog.add(special::templates::additive_piece(2),
                [](GameObject& root) { additive_piece<special::tenkazai_2_3Script>(root, 3); });
    // Index and handler must stay in step: token i calls the handler numbered i + 1.
    catalog.add(special::templates::additive_token(0), [](GameObject& root) {
        additive_token(root, 0, &special::tenkazai_Script::OnUserClick_tennkazai_1);
    });
    catalog.add(special::templates::additive_token(1), [](GameObject& root) {
        additive_token(root, 1, &special::tenkazai_Script::OnUserClick_tennkazai_2);
    });
    catalog.add(special::templates::additive_token(2), [](GameObject& root) {
        additive_token(root, 2, &special::tenkazai_Script::OnUserClick_tennkazai_3);
    });
}

void build_main_scene_firebox(engine::Scene& scene) {
    GameObject& box = *scene.create(std::string(special::objects::kFireBox)).get();
    box.add_component<special::TrainMount>(kFireBoxOnCab, kFireBoxOverTrainScale);
    // The same picture as the door graph's entry state, so the box looks shut from the start.
    box.add_component<engine::SpriteRenderer>("fire_box_shut");
    box.add_component<engine::Animator>(door_graph());
    box.add_component<special::fire_box_Script>();
}

}  // namespace content
