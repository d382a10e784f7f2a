// The scene button bar and what it drops: the 39 buttons of the column, crossings, roadside
// items and tunnels of every background set, the back-track trains, the background sweep,
// the heart and spark effects and the compass labels.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bar/BTN_seisei.h"
#include "bar/BgCange_BTN.h"
#include "bar/BgCange_BTN_fixed_set.h"
#include "bar/Eki_BTN.h"
#include "bar/Fumikiri_BTN.h"
#include "bar/Item_BTN.h"
#include "bar/Linear_BTN.h"
#include "bar/SL_BTN.h"
#include "bar/bar_names.h"
#include "bar/coal_BTN.h"
#include "bar/itemscript.h"
#include "bar/keiteki_BTN.h"
#include "bar/shinkansen_BTN.h"
#include "bar/tunnel_BTN.h"
#include "bar/zairaisen_BTN.h"
#include "content/bar.h"
#include "content/layout.h"
#include "content/pieces.h"
#include "effects/effects_names.h"
#include "effects/jimetsuScript.h"
#include "effects/spark.h"
#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/tappable.h"
#include "engine/templates.h"
#include "menus/Sell_BtnScript.h"
#include "ride/BgCangeScript.h"
#include "ride/densha_tap.h"
#include "ride/ride_names.h"
#include "ride/scenery_layers.h"
#include "ride/tunnelScript.h"
#include "shell/ScreenAnchor.h"
#include "shell/Sprite_Change_Script.h"
#include "special/firebox_names.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Graph = std::shared_ptr<const engine::AnimationGraph>;

// Crossings, roadside items and tunnels each have one template per background set, numbered from 0
// to kSets - 1.
constexpr int kSets = ride::kBackgroundSets;
// Half sides, so the tap box is 1.5 units square before the button's own scale.
constexpr Vec2 kButtonHalf{0.75f, 0.75f};
// The speed one coal tap adds while the train is slow.
constexpr float kCoalPoint = 2;

// Dropped things stand on the front grass, just in front of the child's rail.
constexpr float kGroundY = -3.05f;
// Half a unit behind the tunnels at 29, since a smaller z is nearer the camera.
constexpr float kDropZ = 29.5f;
constexpr float kDropStartX = -20;
constexpr float kTunnelStartX = -25;
constexpr float kTunnelZ = 29;

using engine::indexed_name;
using engine::indexed_names;

// Both strings are taken by value and moved into the clip. The asset and the label may differ, as
// with "kirakirarin" and "kirakirarinn".
engine::SoundClip clip(std::string asset, std::string label) {
    return {std::move(asset), std::move(label)};
}

// A press on the object calls the component's click handler for as long as both exist.
template <class T>
void clickable(GameObject& root, Vec2 half) {
    // T must already be on the object, as its handle is taken here. The lambda keeps the handle,
    // not a reference to the component.
    const engine::ComponentHandle<T> target = root.component_handle<T>();
    root.add_component<engine::Tappable>(half, [target] { target.call(&T::onClickAct); });
}

// Untapped the button shows its picture; once used it bounces and dims.
Graph button_graph(const std::string& picture) {
    // The "tap" condition leads from "idle" to "used" and no transition leads back, so a button
    // stays used. It swells to 1.2 and ends at 0.92 of its size. Each picture passed in also needs
    // a second one named with "_used".
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "idle";
    engine::AnimationState idle{"idle", 1, true, {picture}, {}};
    engine::AnimationState used{"used",
                                0.35f,
                                false,
                                {picture + "_used"},
                                {{0, 1, 0, 0}, {0.4f, 1.2f, 0, 0}, {1, 0.92f, 0, 0}}};
    graph->states = {idle, used};
    graph->transitions = {{"idle", "used", "", "tap", true, false}};
    return graph;
}

// A new kind needs a case in both picture_of and add_kind, and an entry in in_side_lane if its
// button belongs in the side column.
enum class Kind {
    // Being first, this kind has the value 0, which is also what std::array would put into slots
    // left off the end of kColumn.
    eki,
    fumikiri,
    item,
    tunnel,
    keiteki,
    sl,
    bg,
    linear,
    shinkansen,
    zairaisen,
    coal
};

// Top of the column first. Stations are spread out, since each one stops the train; the
// back-track buttons sit in the side lane; slots 9, 21 and 33 (kCoalSlots) hold coal.
constexpr std::array<Kind, kBarSlots> kColumn{
    Kind::keiteki,    Kind::item,     Kind::eki,      Kind::fumikiri,   Kind::bg,
    Kind::zairaisen,  Kind::sl,       Kind::tunnel,   Kind::item,       Kind::coal,
    Kind::fumikiri,   Kind::item,     Kind::linear,   Kind::bg,         Kind::keiteki,
    Kind::eki,        Kind::fumikiri, Kind::tunnel,   Kind::shinkansen, Kind::item,
    Kind::sl,         Kind::coal,     Kind::fumikiri, Kind::item,       Kind::bg,
    Kind::zairaisen,  Kind::tunnel,   Kind::eki,      Kind::keiteki,    Kind::fumikiri,
    Kind::item,       Kind::linear,   Kind::sl,       Kind::coal,       Kind::item,
    Kind::shinkansen, Kind::fumikiri, Kind::tunnel,   Kind::keiteki,
};
// Ties the hand-written column to kCoalSlots: moving a coal entry without changing the constants
// stops the build.
static_assert(kColumn[kCoalSlots[0]] == Kind::coal && kColumn[kCoalSlots[1]] == Kind::coal &&
              kColumn[kCoalSlots[2]] == Kind::coal);

// Decides only which of the two column anchors a button gets in bar_button; its height follows
// from the slot alone.
bool in_side_lane(Kind kind) {
    return kind == Kind::linear || kind == Kind::shinkansen || kind == Kind::zairaisen;
}

const char* picture_of(Kind kind) {
    switch (kind) {
        case Kind::eki:
            return "btn_eki";
        case Kind::fumikiri:
            return "btn_fumikiri";
        case Kind::item:
            return "btn_item";
        case Kind::tunnel:
            return "btn_tunnel";
        case Kind::keiteki:
            return "btn_keiteki";
        case Kind::sl:
            return "btn_sl";
        case Kind::bg:
            return "btn_bg";
        case Kind::linear:
            return "btn_linear";
        case Kind::shinkansen:
            return "btn_shinkansen";
        case Kind::zairaisen:
            return "btn_zairaisen";
        case Kind::coal:
            return "btn_coal";
    }
    // Reached only by a value outside the enumeration, since each kind returns from the switch.
    return "";
}

// Adds the component before making the object clickable, because clickable takes a handle to it.
// The reference returned lets the caller fill in sounds and template names.
template <class T>
T& button_component(GameObject& root) {
    T& made = root.add_component<T>();
    clickable<T>(root, kButtonHalf);
    return made;
}

// Adds the one component that gives the button its behaviour and fills its fields. The template
// names given here must match those under which the templates are registered.
void add_kind(GameObject& root, Kind kind) {
    switch (kind) {
        case Kind::eki: {
            auto& b = button_component<bar::Eki_BTN>(root);
            b.Ekisha = ride::templates::kCalledStation;
            // Indices start at 0, so this names the last station gauge, whereas the ride's
            // controller is given the whole list of steps.
            b.Ekigage = indexed_name(ride::templates::kStationGauges, ride::kStationGaugeSteps - 1);
            b.pinpon = clip("pinpon", "pinpon");
            break;
        }
        case Kind::fumikiri: {
            auto& b = button_component<bar::Fumikiri_BTN>(root);
            // One name per background set, in set order, so that the position in the list is the
            // set's number. register_drops registers the same names from the same constants; items
            // and tunnels work alike.
            b.bg_kirikae = indexed_names(bar::templates::kCrossings, kSets);
            b.kankan = clip("kankan", "kankan");
            break;
        }
        case Kind::item: {
            auto& b = button_component<bar::Item_BTN>(root);
            b.bg_kirikae = indexed_names(bar::templates::kItems, kSets);
            b.kirakirarinn = clip("kirakirarin", "kirakirarinn");
            break;
        }
        case Kind::tunnel: {
            auto& b = button_component<bar::tunnel_BTN>(root);
            b.bg_kirikae = indexed_names(bar::templates::kTunnels, kSets);
            b.kirakirarinn = clip("kirakirarin", "kirakirarinn");
            break;
        }
        case Kind::keiteki:
            // The sl button below uses the same whistle asset and label.
            button_component<bar::keiteki_BTN>(root).sl_kiteki = clip("whistle", "sl_kiteki");
            break;
        case Kind::sl:
            button_component<bar::SL_BTN>(root).sl_kiteki = clip("whistle", "sl_kiteki");
            break;
        case Kind::bg:
            button_component<bar::BgCange_BTN>(root).horn = clip("horn", "horn");
            break;
        case Kind::linear:
            button_component<bar::Linear_BTN>(root).se = clip("whoosh", "Linear_BTN.se");
            break;
        case Kind::shinkansen:
            button_component<bar::shinkansen_BTN>(root).se = clip("pawn", "shinkansen_BTN.se");
            break;
        case Kind::zairaisen:
            button_component<bar::zairaisen_BTN>(root).se = clip("fuon", "zairaisen_BTN.se");
            break;
        // The only kind without a clip of its own. It carries the amount one tap adds and the name
        // of the coal stone's template.
        case Kind::coal: {
            auto& b = button_component<bar::coal_BTN>(root);
            b.fire_stone_point = kCoalPoint;
            b.coal_stone = std::string(special::templates::kCoalStone);
            break;
        }
    }
}

// Builds the button for one slot, which must be a valid index into kColumn as the lookup is not
// checked. Slot 0 is at kBarTopY and each later one sits kBarSpacing lower, so slot 3 is three
// spacings below the top.
void bar_button(GameObject& root, int slot) {
    const Kind kind = kColumn[static_cast<std::size_t>(slot)];
    root.add_tag(std::string(bar::tags::kBarButton));
    root.set_local_position({0, kBarTopY - static_cast<float>(slot) * kBarSpacing, kBarZ});
    root.add_component<shell::ScreenAnchor>(
        layout::rule(in_side_lane(kind) ? layout::Piece::column_side : layout::Piece::column_main));
    root.add_component<engine::SpriteRenderer>(picture_of(kind));
    // A coal button swells and fades away instead, and sounds through the shared player.
    if (kind != Kind::coal) {
        root.add_component<engine::Animator>(button_graph(picture_of(kind)));
        root.add_component<engine::AudioSource>();
    }
    // Comes after the animator and the audio source, so both are on the object when a button's
    // component is added.
    add_kind(root, kind);
    // One slot in the column also carries this component, so a full column contains it once.
    if (slot == kBarTriggerSlot) {
        root.add_component<bar::BTN_seisei>().trigger_y = kBarTriggerY;
    }
}

// A crossing's lamps blink in turn.
Graph blink_graph(const std::string& a, const std::string& b) {
    // A single looping state runs through both pictures in 0.7 s. It needs no transition, so the
    // lamps blink from the moment the crossing exists.
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "blink";
    graph->states = {{"blink", 0.7f, true, {a, b}, {}}};
    return graph;
}

// The common base of crossings and items, which differ in tag and picture. Tunnels are built
// separately, with their own depth, scale and script.
void dropped(GameObject& root, std::string tag, std::string picture, float start_x) {
    root.add_tag(std::move(tag));
    root.set_local_position({start_x, kGroundY, kDropZ});
    root.add_component<engine::SpriteRenderer>(std::move(picture));
    root.add_component<bar::itemscript>();
}

void register_drops(engine::TemplateCatalog& catalog, const Graph& lamps) {
    for (int b = 0; b < kSets; ++b) {
        // Captured by value in the builders below, since they can run long after this loop has
        // ended.
        const std::string set = std::to_string(b);
        // Each builder keeps a shared pointer to the same constant graph, so all crossings use one
        // graph instead of building their own.
        catalog.add(indexed_name(bar::templates::kCrossings, b), [set, lamps](GameObject& root) {
            dropped(root, "fumikiri", "fumikiri_" + set, kDropStartX);
            // A child of the crossing, 2.05 above its origin and 0.1 nearer the camera, so the
            // lamps move along with it. It starts on the left lamp, which is also the graph's
            // first picture.
            GameObject& lamp = child(root, "fumikiri_lamp", {0, 2.05f, -0.1f});
            lamp.add_component<engine::SpriteRenderer>("fumikiri_lamp_l");
            lamp.add_component<engine::Animator>(lamps);
        });
        catalog.add(indexed_name(bar::templates::kItems, b),
                    [set](GameObject& root) { dropped(root, "item", "item_" + set, kDropStartX); });
        catalog.add(indexed_name(bar::templates::kTunnels, b), [set](GameObject& root) {
            root.add_tag(std::string(ride::tags::kTunnel));
            root.set_local_position({kTunnelStartX, -3.35f, kTunnelZ});
            root.set_local_scale({2, 2, 1});
            root.add_component<engine::SpriteRenderer>("tunnel_" + set);
            root.add_component<ride::tunnelScript>();
        });
    }
}

// Back-track trains are built car by car from a head, middle cars and a tail.
constexpr float kCarLength = 3.0f;

// Lines up the cars along x, centred on the root, with the tail at the lowest x and the head at
// the highest. The root has no sprite; each child is named after the picture it shows.
void back_train(GameObject& root, const std::string& livery, int cars) {
    root.add_tag(std::string(ride::tags::kBackTrain));
    for (int car = 0; car < cars; ++car) {
        // The head is tested first, so a train of one car would be a head and not a tail.
        const std::string part = car == cars - 1 ? "head" : (car == 0 ? "tail" : "car");
        // With three cars the middle index is 1, which gives x = -3, 0 and 3. With two cars the
        // positions are -1.5 and 1.5.
        const float x = (static_cast<float>(car) - static_cast<float>(cars - 1) / 2) * kCarLength;
        GameObject& made = child(root, livery + "_" + part, {x, 0, 0});
        made.add_component<engine::SpriteRenderer>(livery + "_" + part);
    }
}

// The pictures come in liveries; each livery runs in several lengths.
constexpr int kZairaisenLiveries = 21;
// Each livery of either train type needs three pictures, ending in "_head", "_car" and "_tail";
// trains of two cars use no middle one.
constexpr int kShinkansenLiveries = 13;

// The template index holds both choices: the remainder picks the livery and the quotient the
// length. All liveries therefore appear once at one length before the next length begins.
void register_back_track(engine::TemplateCatalog& catalog) {
    for (int i = 0; i < ride::kLocalTrainKinds; ++i) {
        // Index 22 gives 22 % 21 = 1 and 22 / 21 = 1, so it is livery 1 with three cars.
        const std::string livery = "zairaisen_" + std::to_string(i % kZairaisenLiveries);
        const int cars = 2 + i / kZairaisenLiveries;  // 2 to 5 cars
        catalog.add(indexed_name(bar::templates::kLocalTrains, i),
                    [livery, cars](GameObject& root) { back_train(root, livery, cars); });
    }
    for (int i = 0; i < ride::kBulletTrainKinds; ++i) {
        // Index 27 gives 27 % 13 = 1 and 27 / 13 = 2, so it is livery 1 with five cars.
        const std::string livery = "shinkansen_" + std::to_string(i % kShinkansenLiveries);
        const int cars = 3 + i / kShinkansenLiveries;  // 3 to 5 cars
        catalog.add(indexed_name(bar::templates::kBulletTrains, i),
                    [livery, cars](GameObject& root) { back_train(root, livery, cars); });
    }
}

void register_effects(engine::TemplateCatalog& catalog) {
    const Graph heart = heart_graph();
    // equip_train_tap stores this same string in each train's tap component, so the two must stay
    // equal.
    catalog.add("densha_tap.heart_get", [heart](GameObject& root) {
        root.add_tag("heart_get");
        root.add_component<engine::SpriteRenderer>("heart_icon");
        root.add_component<engine::Animator>(heart);
        root.add_component<effects::jimetsuScript>();
    });
    catalog.add(std::string(effects::templates::kSpark), [](GameObject& root) {
        root.add_tag(std::string(effects::tags::kSpark));
        root.add_component<engine::SpriteRenderer>("spark_star");
        root.add_component<effects::spark>();
    });
    // The ride's scene builder looks this name up in the catalog and leaves its field empty if it
    // is missing, so it has to be registered before "MainScene" is built.
    catalog.add(std::string(ride::templates::kSweep), [](GameObject& root) {
        root.add_tag(std::string(ride::tags::kSweep));
        root.set_local_scale({3, 3, 1});
        root.add_component<engine::SpriteRenderer>("bgchange_cloud");
        root.add_component<ride::BgCangeScript>();
    });
}

void register_compass(engine::TemplateCatalog& catalog) {
    for (int i = 0; i < effects::kCompassDirections; ++i) {
        // Only the index is captured. The language is read when a label is built, because it
        // depends on the scene the label is placed in.
        catalog.add(indexed_name(effects::templates::kCompassLabels, i), [i](GameObject& root) {
            root.add_tag(std::string(effects::tags::kCompassLabel));
            root.set_local_position({0, 0, layout::kFixedZ});
            root.add_component<shell::ScreenAnchor>(layout::rule(layout::Piece::compass));
            root.add_component<engine::SpriteRenderer>("moji_badge");
            GameObject& label = child(root, "moji_text", {0, -0.05f, -0.1f});
            auto& text = label.add_component<engine::TextLabel>("moji_" + std::to_string(i));
            text.height = 0.45f;
            // In the scene's language, which ForceEnglish may have turned away from the device's.
            text.language = shell::japanese_on(root.scene()) ? "ja" : "en";
        });
    }
}

void register_switches(engine::TemplateCatalog& catalog) {
    catalog.add(std::string(bar::templates::kFixedSetButton), [](GameObject& root) {
        root.set_local_position({-2.2f, 4.2f, kBarZ});
        // The tap box is in the root's units, so this scale shrinks it too: a half side of 0.75
        // becomes 0.525.
        root.set_local_scale({0.7f, 0.7f, 1});
        root.add_component<engine::SpriteRenderer>("btn_bg_test");
        root.add_component<engine::AudioSource>();
        root.add_component<bar::BgCange_BTN_test>().horn = clip("horn", "horn");
        clickable<bar::BgCange_BTN_test>(root, kButtonHalf);
    });
    // The builders capture a pointer to a string literal, which lives as long as the program, so
    // it is still valid when they run. The letter completes both the template's name and the
    // picture's.
    for (const char* language : {"j", "e"}) {
        const std::string name = std::string("koukokunashiBtn_") + language;
        catalog.add(name, [language](GameObject& root) {
            root.add_tag(std::string(bar::tags::kOfferButton));
            root.set_local_position({0, 0, layout::kFixedZ});
            root.add_component<engine::SpriteRenderer>(std::string("koukokunashi_btn_") + language);
            root.add_component<shell::ScreenAnchor>(layout::rule(layout::Piece::sell_button));
            // Brings the sell panel forward.
            root.add_component<menus::Sell_BtnScript>();
            clickable<menus::Sell_BtnScript>(root, {0.9f, 0.46f});
        });
    }
}

}  // namespace

// Gives a train its tap without duplicating what it already has: the tap component, the audio
// source and the tap box are each added only when missing. The sound and the heart's template name
// are set in either case.
void equip_train_tap(GameObject& train) {
    auto* tap = train.get_component<ride::densha_tap>();
    if (tap == nullptr) {
        tap = &train.add_component<ride::densha_tap>();
    }
    tap->se = clip("po", "densha_tap.se");
    tap->heart_get = "densha_tap.heart_get";
    if (train.get_component<engine::AudioSource>() == nullptr) {
        train.add_component<engine::AudioSource>();
    }
    // The box covers the body, in the root's units (the root carries the train's small scale).
    constexpr Vec2 kTrainHalf{256, 132};
    // An existing box keeps its size and only its click handler is replaced; kTrainHalf applies
    // only to a box made here.
    if (auto* box = train.get_component<engine::Tappable>()) {
        const auto target = train.component_handle<ride::densha_tap>();
        box->on_click = [target] { target.call(&ride::densha_tap::onClickAct); };
    } else {
        clickable<ride::densha_tap>(train, kTrainHalf);
    }
}

// Has to run after the ride's templates are registered, because the last loop extends trains that
// must already be in the catalog. The column names registered first are the ones the ride's
// controller looks up for its button list.
void register_bar_templates(engine::TemplateCatalog& catalog) {
    for (int slot = 0; slot < ride::kColumnSlots; ++slot) {
        catalog.add(indexed_name(ride::templates::kColumn, slot),
                    [slot](GameObject& root) { bar_button(root, slot); });
    }
    // The lamp graph is built once here and handed on, so every background set's crossing shares
    // it.
    register_drops(catalog, blink_graph("fumikiri_lamp_l", "fumikiri_lamp_r"));
    register_back_track(catalog);
    register_effects(catalog);
    register_compass(catalog);
    register_switches(catalog);

    // The steam trains come from the ride's templates; each gets its tap here.
    for (int type = 0; type < ride::kTrainKinds; ++type) {
        // extend adds to a template that is already registered, so the train keeps what the ride's
        // builder gave it and equip_train_tap finds those components in place.
        catalog.extend(indexed_name(ride::templates::kTrains, type), equip_train_tap);
    }
}

}  // namespace content
