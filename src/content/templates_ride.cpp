// Templates of the ride: driving panels, fire and station gauges, stations and the background
// extras. The scenery pieces and the trains have files of their own.
#include <memory>
#include <string>

#include "content/layout.h"
#include "content/pieces.h"
#include "content/templates.h"
#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/tappable.h"
#include "engine/templates.h"
#include "ride/Eki_Script.h"
#include "ride/Eki_Start_Script.h"
#include "ride/MasconBtnScript.h"
#include "ride/TapScript.h"
#include "ride/flurry_Script.h"
#include "ride/iruka_Script.h"
#include "ride/jet_Script.h"
#include "ride/ride_names.h"
#include "ride/speed_con_UP_BTN.h"
#include "ride/speed_con_down_BTN.h"
#include "shell/ScreenAnchor.h"

namespace content {

// Declared here because register_ride_templates calls them from another source file. The
// definitions must keep this signature and stay outside an unnamed namespace, or the program will
// not link.
void register_ride_scenery_templates(engine::TemplateCatalog& catalog);
void register_ride_train_templates(engine::TemplateCatalog& catalog);

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The lever panel lies this far behind the camera's near plane until master-controller mode
// brings it forward by 25.
constexpr float kHiddenPanelZ = -30;
// Smaller z is nearer the camera. The gauges and the mode button lie at -2, the notice at -3, and
// the lever panel, once brought forward, at -30 + 25 = -5, in front of them all.
constexpr float kUiZ = -2;

// Hands back the same piece, so that creating and anchoring it fit into one expression.
GameObject& placed(GameObject& piece, layout::Piece where) {
    piece.add_component<shell::ScreenAnchor>(layout::rule(where));
    return piece;
}

// Both arguments are strings, so swapping them would still compile: the asset to play comes first,
// its label second.
engine::SoundClip clip(std::string asset, std::string label) {
    return {std::move(asset), std::move(label)};
}

// Two still pictures, switched by the flag "mascon".
std::shared_ptr<const engine::AnimationGraph> mode_button_graph() {
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "auto";
    graph->states = {{"auto", 1, true, {"mascon_btn_auto"}, {}},
                     {"mascon", 1, true, {"mascon_btn_mascon"}, {}}};
    // The source state is left empty, so the flag alone decides: true leads to "mascon", false
    // back to "auto", wherever the graph stands.
    graph->transitions = {{"", "mascon", "", "mascon", true, false},
                          {"", "auto", "", "mascon", false, false}};
    return graph;
}

// A short squash on trigger "on".
std::shared_ptr<const engine::AnimationGraph> press_graph() {
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "idle";
    // A key holds the time as a share of the length, then scale, height and turn. The peak of 1.18
    // comes at 0.4 × 0.25 = 0.1 s, and the button is back at its own size after 0.25 s.
    engine::AnimationState press{
        "press", 0.25f, false, {}, {{0, 1, 0, 0}, {0.4f, 1.18f, 0, 0}, {1, 1, 0, 0}}};
    // Neither state names a picture, so both notch buttons can share this graph and keep their own
    // sprites.
    graph->states = {{"idle", 1, true, {}, {}}, press};
    // The trigger starts the press; the way back has neither trigger nor flag and is taken when
    // the press has run its length.
    graph->transitions = {{"", "press", "on", "", true, false},
                          {"press", "idle", "", "", true, true}};
    return graph;
}

// The controller's panel: the mode button, always on screen.
void mode_panel(GameObject& root, bool japanese,
                const std::shared_ptr<const engine::AnimationGraph>& graph) {
    GameObject& button =
        placed(child(root, "mascon_btn", {0, 0, kUiZ}), layout::Piece::mode_button);
    // The same picture as the graph's entry state, so the button looks right from the start.
    button.add_component<engine::SpriteRenderer>("mascon_btn_auto");
    button.add_component<engine::Animator>(graph);
    button.add_component<engine::AudioSource>();
    auto& script = button.add_component<ride::MasconBtnScript>();
    // These are names of templates, not objects. The button gets the lever panels of both
    // languages, whichever language it shows itself. The names must equal those that
    // register_ride_templates puts together with language_suffix, and the notice's name the one
    // used in notice().
    script.mascon_j = "MasconBtnScript.mascon_j";
    script.mascon_e = "MasconBtnScript.mascon_e";
    script.masconerror = "masconerror";
    script.fuii = clip("fuii", "fuii");
    script.pui = clip("pui", "pui");
    script.poon = clip("poon", "poon");
    // Clear of the train's tap box beside it on a 4:3 screen.
    button.add_component<engine::Tappable>(Vec2{0.8f, 0.8f}, [&script] { script.onClickAct(); });
    // A child of the button, so the words go where its anchor puts it; the small negative z keeps
    // them in front of the picture.
    picture(button, "mascon_btn_label", {0, layout::kModeWordsY, -0.01f},
            text_sprite("mascon_btn", japanese));
}

// Makes one notch button with its script, sound, tap box and words. Button must offer a clip field
// se, type_name() and onClickAct(), as both speed scripts do.
template <class Button>
void notch_button(GameObject& panel, std::string name, layout::Piece where, std::string sprite,
                  std::string label, const std::shared_ptr<const engine::AnimationGraph>& graph) {
    // The name is copied here, not moved, because the label's name is still built from it at the
    // end.
    GameObject& button = placed(picture(panel, name, {0, 0, 0}, std::move(sprite)), where);
    button.add_component<engine::Animator>(graph);
    button.add_component<engine::AudioSource>();
    auto& script = button.add_component<Button>();
    // Both buttons play the same sound; only the label differs, as it is built from the script's
    // own type name.
    script.se = clip("notch", std::string(script.type_name()) + ".se");
    // The callback holds a reference to the script, so the script must stay on the button as long
    // as the Tappable does.
    button.add_component<engine::Tappable>(Vec2{0.6f, 0.6f}, [&script] { script.onClickAct(); });
    picture(button, name + "_label", {0, layout::kNotchWordsY, 0}, std::move(label));
}

// The mode button's panel: the lever and the notch buttons, tagged "mascon", hidden in auto
// mode behind the near plane.
void lever_panel(GameObject& root, bool japanese,
                 const std::shared_ptr<const engine::AnimationGraph>& press) {
    root.add_tag(std::string(ride::tags::kMascon));
    // Moves the whole panel out of sight through its root. The pieces below are its children and
    // need no hiding of their own.
    root.set_local_position({0, 0, kHiddenPanelZ});
    constexpr layout::Piece kLever = layout::Piece::lever;
    // Panel, words and lever share one anchor rule, so they keep together on any screen. Their own
    // heights set them apart: brake words at 2.45, lever at 0.9, power words at -1.45. The notch
    // buttons follow rules of their own.
    placed(picture(root, "mascon_panel", {0, 0.5f, 0}, "mascon_panel"), kLever);
    placed(
        picture(root, "mascon_brake_label", {0, 2.45f, 0}, text_sprite("mascon_brake", japanese)),
        kLever);
    placed(
        picture(root, "mascon_power_label", {0, -1.45f, 0}, text_sprite("mascon_power", japanese)),
        kLever);
    // Rests in the neutral zone.
    GameObject& lever =
        placed(picture(root, "mascon_lever", {0, 0.9f, -0.5f}, "mascon_lever"), kLever);
    lever.add_component<ride::TapScript>();
    notch_button<ride::speed_con_UP_BTN>(root, "speed_con_UP_BTN", layout::Piece::notch_up,
                                         "speed_con_up", text_sprite("speed_up", japanese), press);
    notch_button<ride::speed_con_down_BTN>(root, "speed_con_down_BTN", layout::Piece::notch_down,
                                           "speed_con_down", text_sprite("speed_down", japanese),
                                           press);
}

// A gauge does not change its picture: a level is a template of its own, and showing another level
// means replacing the object. All levels share one tag, so the current one can be found without
// knowing its number.
void fire_gauges(engine::TemplateCatalog& catalog) {
    for (int i = 0; i < ride::kFireGaugeKinds; ++i) {
        catalog.add(engine::indexed_name(ride::templates::kFireGauges, i), [i](GameObject& root) {
            root.add_tag(std::string(ride::tags::kFireGauge));
            root.set_local_position({0, 0, kUiZ});
            root.set_local_scale({layout::kFireGaugeScale, layout::kFireGaugeScale, 1});
            placed(root, layout::Piece::fire_gauge);
            root.add_component<engine::SpriteRenderer>("fire_gauge_" + std::to_string(i));
        });
    }
}

// Built like the fire gauges, with a template for each step and a common tag. The template's index
// is also the picture's number, so the order of the pictures has to follow the distance.
void station_gauges(engine::TemplateCatalog& catalog) {
    // Index 0 shows the station nearest, 6 farthest.
    for (int i = 0; i < ride::kStationGaugeSteps; ++i) {
        catalog.add(
            engine::indexed_name(ride::templates::kStationGauges, i), [i](GameObject& root) {
                root.add_tag(std::string(ride::tags::kStationGauge));
                root.set_local_position({0, 0, kUiZ});
                root.set_local_scale({layout::kStationGaugeScale, layout::kStationGaugeScale, 1});
                placed(root, layout::Piece::station_gauge);
                root.add_component<engine::SpriteRenderer>("ekigage_" + std::to_string(i));
            });
    }
}

void stations(engine::TemplateCatalog& catalog) {
    catalog.add(std::string(ride::templates::kStation), [](GameObject& root) {
        // Both kinds of station carry this tag, so a search by tag finds either one. This first
        // kind sets no position and leaves that to whoever creates it.
        root.add_tag(std::string(ride::tags::kStation));
        root.add_component<engine::SpriteRenderer>("eki_start");
        root.add_component<ride::Eki_Start_Script>();
    });
    catalog.add(std::string(ride::templates::kCalledStation), [](GameObject& root) {
        root.add_tag(std::string(ride::tags::kStation));
        // The train travels left, so a station still ahead of it starts far out on that side. At
        // depth 37 it passes in front of the dolphins (47) and the jet (62).
        root.set_local_position({-80, -1.708f, 37});
        root.add_component<engine::SpriteRenderer>("eki");
        root.add_component<engine::AudioSource>(clip("eki_melody", "Eki_Script.audioSource"));
        root.add_component<ride::Eki_Script>();
    });
}

void notice(engine::TemplateCatalog& catalog) {
    // Only a tag, a place and a picture: the template holds no script or timer, so whoever shows
    // the notice must also take it away.
    catalog.add("masconerror", [](GameObject& root) {
        root.add_tag("error");
        // For its one second it lies over the train that cannot leave yet, and over no button.
        root.set_local_position({0.9f, -0.8f, kUiZ - 1});
        root.add_component<engine::SpriteRenderer>("mascon_error");
    });
}

// Builds a field of petals or flakes as children of one object, whose script gets the speeds. With
// a count of 0 the loop never runs, so the divisions by count do no harm.
void overlay(GameObject& root, const std::string& tag, const std::string& flake, int count,
             float fall, float drift) {
    root.add_tag(tag);
    root.set_local_position({0, 0, 20});
    auto& flurry = root.add_component<ride::flurry_Script>();
    flurry.fall = fall;
    flurry.drift = drift;
    // A loose even scatter; the motion mixes it up from there.
    for (int i = 0; i < count; ++i) {
        // Steps of 37, wrapped at count, spread neighbours far apart: with 28 petals, i = 1 gives
        // 37 % 28 = 9 and x = -4.29, i = 2 gives 18 and x = 3.43. The count must share no factor
        // with 37, as 28 and 40 do not, or columns repeat; a multiple of 37 would put all pieces
        // at x = -12.
        const float x = -12 + 24 * static_cast<float>((i * 37) % count) / static_cast<float>(count);
        // Heights climb evenly from -5.5 to just under 5.5, so no two pieces start at the same
        // height.
        const float y = -5.5f + 11 * static_cast<float>(i) / static_cast<float>(count);
        picture(root, flake, {x, y, 0}, flake);
    }
}

// Petals drift sideways faster than they fall (0.9 against 0.8); snow is denser and comes down
// almost straight (0.25 against 1.1).
void extras(engine::TemplateCatalog& catalog) {
    catalog.add("SakuraObject",
                [](GameObject& root) { overlay(root, "sakura", "sakura_petal", 28, 0.8f, 0.9f); });
    catalog.add("YukiObject",
                [](GameObject& root) { overlay(root, "yuki", "yuki_flake", 40, 1.1f, 0.25f); });
    // The dolphins leap out of the bay of the coast sets: in front of layer bg03's water, behind
    // the near water of bg02, from which they rise.
    catalog.add("iruka2", [](GameObject& root) {
        root.set_local_position({-13, -0.5f, 47});
        // Keeps the script's own speed, height and time of leap; the second dolphin template sets
        // all three itself.
        root.add_component<engine::SpriteRenderer>("iruka");
        root.add_component<ride::iruka_Script>();
    });
    catalog.add("iruka4", [](GameObject& root) {
        root.set_local_position({-14, -0.5f, 47});
        root.add_component<engine::SpriteRenderer>("iruka_2");
        auto& dolphin = root.add_component<ride::iruka_Script>();
        dolphin.speed = 2.1f;
        dolphin.leap_height = 1.6f;
        dolphin.leap_time = 1.1f;
    });
    // Behind the far mountains, in front of the sky.
    catalog.add("jetObject", [](GameObject& root) {
        root.set_local_position({-14, 3.1f, 62});
        root.add_component<engine::SpriteRenderer>("jet");
        root.add_component<ride::jet_Script>();
    });
}

}  // namespace

// Registers all of the ride's templates. The two graphs are built once and shared: the lambdas
// hold shared pointers to them, so they live as long as the catalogue keeps the templates, and
// being const they cannot be changed by one button for another.
void register_ride_templates(engine::TemplateCatalog& catalog) {
    const auto mode_graph = mode_button_graph();
    const auto press = press_graph();
    // Only the two panels carry words, so only they are registered per language; the groups after
    // the loop are added once.
    for (bool japanese : {true, false}) {
        const std::string suffix = language_suffix(japanese);
        catalog.add(
            "GameControllerScript.mascon" + suffix,
            [japanese, mode_graph](GameObject& root) { mode_panel(root, japanese, mode_graph); });
        catalog.add("MasconBtnScript.mascon" + suffix,
                    [japanese, press](GameObject& root) { lever_panel(root, japanese, press); });
    }
    fire_gauges(catalog);
    station_gauges(catalog);
    stations(catalog);
    notice(catalog);
    extras(catalog);
    register_ride_scenery_templates(catalog);
    register_ride_train_templates(catalog);
}

}  // namespace content
