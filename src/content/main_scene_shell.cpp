// The shell's part of "MainScene": script folder, canvas with the heart count, the "+" button
// and the development read-out, the heart ledger and the network watch.
#include <memory>
#include <string>

#include "content/layout.h"
#include "content/main_scene.h"
#include "content/templates.h"
#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/tappable.h"
#include "hearts/Heart_plus_Btn_Script.h"
#include "hearts/heart_controller_Script.h"
#include "hearts/hearts_names.h"
#include "shell/NetCheckScript.h"
#include "shell/ScreenAnchor.h"

namespace content {
namespace {

// The count and the "+" button lie a little in front of the heart panel.
constexpr engine::Vec3 kHeartRow{0, 0, layout::kFixedZ - 0.1f};

// The graph rests in a looping "idle". The "tap" condition starts a 0.35 s state that swells to
// 1.35 and is back at scale 1 on its last key. The second transition then leads back to "idle"
// without a named condition, so the button can bounce again at the next press.
std::shared_ptr<const engine::AnimationGraph> bounce_graph() {
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "idle";
    graph->states.push_back({"idle", 1, true, {}, {}});
    graph->states.push_back(
        {"tap", 0.35f, false, {}, {{0, 1, 0, 0}, {0.4f, 1.35f, 0.1f, 0}, {1, 1, 0, 0}}});
    graph->transitions.push_back({"", "tap", "tap", "", true, false});
    graph->transitions.push_back({"tap", "idle", "", "", true, true});
    return graph;
}

// Callers pass 0 for x and y and set only the depth through `at`; the place on the screen is left
// to the anchor and the layout rule of the given piece.
engine::GameObject& canvas_child(engine::Scene& scene, engine::ObjectHandle canvas,
                                 const char* name, engine::Vec3 at, layout::Piece where) {
    engine::GameObject& child = *scene.create(name, canvas).get();
    child.set_local_position(at);
    child.add_component<shell::ScreenAnchor>(layout::rule(where));
    return child;
}

}  // namespace

// The label, the "+" button and the read-out are made before the ledger, because the ledger is
// given handles to all three.
void build_main_scene_shell(engine::Scene& scene) {
    add_script_folder(scene);
    add_localization(scene);
    const engine::ObjectHandle canvas = add_canvas(scene);

    engine::GameObject& count =
        canvas_child(scene, canvas, "Heart_Text", kHeartRow, layout::Piece::heart_count);
    auto& count_label = count.add_component<engine::TextLabel>();
    count_label.height = layout::kHeartCountHeight;
    count_label.max_width = layout::kHeartCountWidth;  // 9999 in full; more shrinks to fit

    engine::GameObject& plus =
        canvas_child(scene, canvas, "Heart_plus_Btn", kHeartRow, layout::Piece::heart_plus);
    plus.add_tag("Heart_plus_Btn");
    plus.add_component<engine::SpriteRenderer>("heart_plus");
    plus.add_component<engine::AudioSource>();
    plus.add_component<engine::Animator>(bounce_graph());
    auto& plus_button = plus.add_component<hearts::Heart_plus_Btn_Script>();
    plus_button.canvas = canvas;
    plus_button.Heart_plus_0_j = "Heart_plus_0_j";
    plus_button.Heart_plus_0_e = "Heart_plus_0_e";
    plus_button.Heart_plus_1_j = "Heart_plus_1_j";
    plus_button.Heart_plus_1_e = "Heart_plus_1_e";
    // Taken once the script is on the object. The tap handler and the ledger both keep this handle
    // instead of a reference, so neither relies on the script's address staying valid.
    const auto plus_handle = plus.component_handle<hearts::Heart_plus_Btn_Script>();
    // The picture's own size: the layout keeps room for it beside the count.
    plus.add_component<engine::Tappable>(engine::Vec2{0.5f, 0.52f}, [plus_handle] {
        plus_handle.call(&hearts::Heart_plus_Btn_Script::onClickAct);
    });

    // Development read-out; never shown to the child.
    engine::GameObject& readout = *scene.create("TESTText4", canvas).get();
    // Only the object is switched off. Its label still exists, so the ledger can be given a handle
    // to it further down.
    readout.set_active(false);
    readout.add_component<engine::TextLabel>();

    engine::GameObject& ledger_object = *scene.create(std::string(hearts::objects::kLedger)).get();
    ledger_object.add_component<engine::AudioSource>();
    auto& ledger = ledger_object.add_component<hearts::heart_controller_Script>();
    // Slot 0 receives the name "Heart_panel_kirikae[0]", brackets included. These strings are
    // template names and must match the registered ones character for character.
    for (std::size_t i = 0; i < ledger.Heart_panel_kirikae.size(); ++i) {
        ledger.Heart_panel_kirikae[i] = "Heart_panel_kirikae[" + std::to_string(i) + "]";
    }
    // Fields ending in _j and _e come in pairs, one template name per language, and both are
    // filled whatever the current language is.
    ledger.login_j = "login_j";
    ledger.login_e = "login_e";
    ledger.SP_BTN_j = "SP_BTN_j";
    ledger.SP_BTN_e = "SP_BTN_e";
    ledger.canvas = canvas;
    ledger.anotherScript = plus_handle;
    ledger.Heart_Text = count.component_handle<engine::TextLabel>();
    ledger.TESTText4 = readout.component_handle<engine::TextLabel>();

    // Unlike the pieces above, the watch object has no parent. It gets the canvas as a field, next
    // to the name of its one template.
    auto& watch = scene.create("NetCheck").get()->add_component<shell::NetCheckScript>();
    watch.canvas = canvas;
    watch.netAlt = "netAlt";
}

}  // namespace content
