// The road side's templates. Pictures hang below an object's position by their line's drop (the
// generator draws them so), which puts each line's vehicle on the road at its lane's height; the
// tap box covers the picture and is never smaller than a child's fingertip needs.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/pieces.h"
#include "content/road.h"
#include "effects/jimetsuScript.h"
#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/tappable.h"
#include "engine/templates.h"
#include "hearts/hearts_names.h"
#include "road/bakuha_Script.h"
#include "road/bus_tap.h"
#include "road/car_tap.h"
#include "road/donguri_tap.h"
#include "road/fg_tap.h"
#include "road/kinkyu_tap.h"
#include "road/road_geometry.h"
#include "road/road_names.h"
#include "road/tram_tap.h"
#include "road/tyrano_tap.h"
#include "road/ufo_tap.h"
#include "road/work_tap.h"
#include "special/sp_Freight_BTN.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using Graph = std::shared_ptr<const engine::AnimationGraph>;

// Both streams have the same number of cars, so one count serves the two of them.
constexpr int kCarsPerStream = road::kCarKinds;
// The horn sounds are numbered from 0 to 5; register_cars wraps its numbers at this count.
constexpr int kHorns = 6;

// A picture's size in world units and how far its ground line lies below the position.
struct Picture {
    float w, h;
    float drop;  // negative: the picture is centred on the position
};

// Turns the shared geometry from pixels into world units. The drop is passed on undivided, since
// it is in units already. As all of this is constexpr, the sizes below are worked out at compile
// time.
constexpr Picture in_units(const road_geometry::Picture& shape) {
    return {static_cast<float>(shape.w_px / road_geometry::kPixelsPerUnit),
            static_cast<float>(shape.h_px / road_geometry::kPixelsPerUnit),
            static_cast<float>(shape.drop)};
}

// The index is the stream's number, as in register_cars: the two streams have pictures of
// different shape entries.
constexpr Picture kCar[2] = {in_units(road_geometry::kCar[0]), in_units(road_geometry::kCar[1])};
constexpr Picture kBus = in_units(road_geometry::kBus);
constexpr Picture kKinkyu = in_units(road_geometry::kKinkyu);
constexpr Picture kWork = in_units(road_geometry::kWork);
constexpr Picture kTram = in_units(road_geometry::kTram);
constexpr Picture kDonguri = in_units(road_geometry::kDonguri);
constexpr Picture kTyrano = in_units(road_geometry::kTyrano);
constexpr Picture kUfo = in_units(road_geometry::kUfo);
// The strip of picture below the ground line. tap_box needs it because a picture's lower edge lies
// this much deeper than its drop.
constexpr float kGroundMargin =
    static_cast<float>(road_geometry::kGroundMarginPx / road_geometry::kPixelsPerUnit);

engine::SoundClip clip(std::string asset, std::string label) {
    return {std::move(asset), std::move(label)};
}

// The box over the picture, at least kRoadMinTapHalf each way from its centre.
engine::Tappable& tap_box(GameObject& root, const Picture& picture) {
    // Adds the box without an action; tap_component sets that on the reference returned here.
    auto& box = root.add_component<engine::Tappable>();
    // Width and height are raised to the minimum separately, so a long, flat picture keeps its
    // length and only gains height.
    box.half_size = {std::max(picture.w / 2, kRoadMinTapHalf),
                     std::max(picture.h / 2, kRoadMinTapHalf)};
    // Finds the picture's centre from its lower edge. With a height of 2, a drop of 1 and a margin
    // of 0.1, the edge is at -1.1 and the centre at -1.1 + 1 = -0.1. A negative drop means a
    // centred picture, and the box stays on the position.
    if (picture.drop >= 0) {
        box.offset = {0, -picture.drop - kGroundMargin + picture.h / 2};
    }
    return box;
}

// Adds the script T and a tap box that calls its onClickAct. It returns the script, so that the
// caller can fill in sounds and template names, which differ from type to type.
template <class T>
T& tap_component(GameObject& root, const Picture& picture) {
    T& made = root.add_component<T>();
    // The script must be on the object before its handle is taken. The callback keeps this handle
    // and not the reference made above.
    const engine::ComponentHandle<T> target = root.component_handle<T>();
    tap_box(root, picture).on_click = [target] { target.call(&T::onClickAct); };
    return made;
}

// Loops through the given pictures. The length is that of a whole round, not of a single picture.
Graph frames_graph(std::vector<std::string> frames, float length) {
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "run";
    graph->states = {{"run", length, true, std::move(frames), {}}};
    return graph;
}

// A gentle rocking on the road's bumps; pausing it shows a vehicle standing.
Graph rocking_graph(const std::string& picture) {
    // Rises by 0.03 in the first quarter of a second and sinks back in the next. The first and
    // last keys are equal, so the loop closes without a jerk.
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "drive";
    graph->states = {
        {"drive", 0.5f, true, {picture}, {{0, 1, 0, 0}, {0.5f, 1, 0.03f, 0}, {1, 1, 0, 0}}}};
    return graph;
}

// Lights off while driving; the emergency run flashes them in turn.
Graph kinkyu_graph(const std::string& picture) {
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "normal";
    // A vehicle needs three pictures, for example "kinkyu_0", "kinkyu_0_a" and "kinkyu_0_b".
    graph->states = {{"normal", 1, true, {picture}, {}},
                     {"kinkyu", 0.4f, true, {picture + "_a", picture + "_b"}, {}}};
    // The only transition: the flag "tap_kinkyu" starts the flashing, and nothing in the graph
    // leads back to "normal".
    graph->transitions = {{"normal", "kinkyu", "", "tap_kinkyu", true, false}};
    return graph;
}

// Pops up from small, as a surprise does.
Graph pop_graph(const std::string& picture, float length, bool loop) {
    // Grows from 0.3 past its full size to 1.15 at half time and settles at 1; at a length of 0.3
    // s the peak comes after 0.15 s. Looped, it would jump from 1 back to 0.3, and both callers
    // play it once.
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "pop";
    graph->states = {
        {"pop", length, loop, {picture}, {{0, 0.3f, 0, 0}, {0.5f, 1.15f, 0, 0}, {1, 1, 0, 0}}}};
    return graph;
}

// Drops in with a little bounce; only its height moves, so its tap box keeps its size.
Graph bounce_graph(const std::string& picture) {
    // Falls from 0.6 above its place and lands after 0.45 × 0.5 = 0.225 s, hops to 0.15 at 0.35 s
    // and lies still from 0.5 s on.
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->entry = "bounce";
    graph->states = {{"bounce",
                      0.5f,
                      false,
                      {picture},
                      {{0, 1, 0.6f, 0}, {0.45f, 1, 0, 0}, {0.7f, 1, 0.15f, 0}, {1, 1, 0, 0}}}};
    return graph;
}

void register_hearts(engine::TemplateCatalog& catalog) {
    // One graph serves the hearts of all owners, since they look the same.
    const Graph heart = heart_graph();
    // An owner's name plus ".heart_get" must be the very string its tap script receives below,
    // such as "car_tap.heart_get". The tram and the freight trains give no heart name to their
    // scripts and so are not listed.
    for (const char* owner :
         {"car_tap", "bus_tap", "kinkyu_tap", "work_tap", "tyrano_tap", "ufo_tap", "donguri_tap"}) {
        catalog.add(std::string(owner) + ".heart_get", [heart](GameObject& root) {
            root.add_tag(std::string(hearts::tags::kHeartGet));
            root.add_component<engine::SpriteRenderer>("heart_icon");
            root.add_component<engine::Animator>(heart);
            root.add_component<effects::jimetsuScript>();
        });
    }
}

void register_cars(engine::TemplateCatalog& catalog) {
    // The order matters: the position in this list also picks the picture's size, the tag and the
    // first digit of the picture's name.
    const std::string_view streams[] = {road::templates::kCars, road::templates::kCars2};
    for (int stream = 0; stream < 2; ++stream) {
        for (int i = 0; i < kCarsPerStream; ++i) {
            const std::string picture = "car_" + std::to_string(stream) + "_" + std::to_string(i);
            // Steps of 5 wrapped at 6 give cars 0, 1, 2 of the first stream the horns 0, 5, 4, so
            // six cars in a row all sound different. Adding the stream shifts the second one to 1,
            // 0, 5, so cars of equal number differ too.
            const std::string horn = "car_horn_" + std::to_string((i * 5 + stream) % kHorns);
            // The lambda copies the names and the stream number, as it runs only when a car is
            // created, after the loops are over.
            catalog.add(engine::indexed_name(streams[stream], i), [stream, picture,
                                                                   horn](GameObject& root) {
                root.add_tag(std::string(stream == 0 ? road::tags::kCar : road::tags::kCar2));
                root.add_component<engine::SpriteRenderer>(picture);
                root.add_component<engine::AudioSource>();
                auto& tap = tap_component<road::car_tap>(root, kCar[stream]);
                tap.se = clip(horn, "car_tap.se");
                tap.heart_get = "car_tap.heart_get";
            });
        }
    }
}

void register_buses(engine::TemplateCatalog& catalog) {
    for (int i = 0; i < road::kBusKinds; ++i) {
        const std::string picture = "bus_" + std::to_string(i);
        catalog.add(engine::indexed_name(road::templates::kBuses, i), [picture](GameObject& root) {
            root.add_tag(std::string(road::tags::kBus));
            root.add_component<engine::SpriteRenderer>(picture);
            // The graph names this bus's own picture, so buses of different kinds cannot share
            // one.
            root.add_component<engine::Animator>(rocking_graph(picture));
            root.add_component<engine::AudioSource>();
            auto& tap = tap_component<road::bus_tap>(root, kBus);
            tap.se = clip("bus_pinpon", "bus_tap.se");
            tap.heart_get = "bus_tap.heart_get";
            // Only the names of the stop and the sign are handed over. Both templates are
            // registered further down, which is early enough, because nothing is created while
            // registering.
            tap.BusStop = road::templates::kBusStop;
            tap.BusStopBtn = road::templates::kStopRequest;
        });
    }
    // The stop has neither script nor position: whoever creates it puts it in place.
    catalog.add(std::string(road::templates::kBusStop), [](GameObject& root) {
        root.add_tag(std::string(road::tags::kBusStop));
        root.add_component<engine::SpriteRenderer>("bus_stop");
    });
    // Must show the same picture as the sign's SpriteRenderer below, which the animation takes
    // over.
    const Graph sign = pop_graph("bus_tomari_sign", 0.3f, false);
    catalog.add(std::string(road::templates::kStopRequest), [sign](GameObject& root) {
        root.add_tag(std::string(road::tags::kStopRequest));
        root.add_component<engine::SpriteRenderer>("bus_tomari_sign");
        root.add_component<engine::Animator>(sign);
    });
}

void register_emergency_and_work(engine::TemplateCatalog& catalog) {
    for (int i = 0; i < road::kKinkyuKinds; ++i) {
        const std::string picture = "kinkyu_" + std::to_string(i);
        catalog.add(engine::indexed_name(road::templates::kKinkyu, i), [picture](GameObject& root) {
            root.add_tag(std::string(road::tags::kKinkyu));
            root.add_component<engine::SpriteRenderer>(picture);
            root.add_component<engine::Animator>(kinkyu_graph(picture));
            // The script comes back from tap_component, so its one field is set in the same
            // statement. No sound is given to the emergency and work vehicles here, and so they
            // get no AudioSource either.
            tap_component<road::kinkyu_tap>(root, kKinkyu).heart_get = "kinkyu_tap.heart_get";
        });
    }
    for (int i = 0; i < road::kWorkKinds; ++i) {
        const std::string picture = "work_" + std::to_string(i);
        catalog.add(engine::indexed_name(road::templates::kWork, i), [picture](GameObject& root) {
            root.add_tag(std::string(road::tags::kWork));
            root.add_component<engine::SpriteRenderer>(picture);
            // Work vehicles share the buses' rocking, while the emergency ones use their graph for
            // the lights instead.
            root.add_component<engine::Animator>(rocking_graph(picture));
            tap_component<road::work_tap>(root, kWork).heart_get = "work_tap.heart_get";
        });
    }
}

void register_characters(engine::TemplateCatalog& catalog) {
    // Built once outside the lambda, as there is a single kind; the copied pointer keeps it alive.
    // The UFO's lights and its burst are handled the same way.
    const Graph walk = frames_graph({"tyrano_0", "tyrano_1"}, 0.7f);
    catalog.add(std::string(road::templates::kTyrano), [walk](GameObject& root) {
        root.add_tag(std::string(road::tags::kTyrano));
        root.add_component<engine::SpriteRenderer>("tyrano_0");
        root.add_component<engine::Animator>(walk);
        root.add_component<engine::AudioSource>();
        auto& tap = tap_component<road::tyrano_tap>(root, kTyrano);
        // The only script here with two clips; both belong to the one AudioSource added above.
        tap.se = clip("tyrano_roar", "tyrano_tap.se");
        tap.se2 = clip("tyrano_gao", "tyrano_tap.se2");
        tap.heart_get = "tyrano_tap.heart_get";
    });
    const Graph lights = frames_graph({"ufo_0", "ufo_1"}, 0.5f);
    catalog.add(std::string(road::templates::kUfo), [lights](GameObject& root) {
        root.add_tag(std::string(road::tags::kUfo));
        root.add_component<engine::SpriteRenderer>("ufo_0");
        root.add_component<engine::Animator>(lights);
        auto& tap = tap_component<road::ufo_tap>(root, kUfo);
        // The burst is a separate object with its own sound, so the UFO itself needs no
        // AudioSource.
        tap.UFO_bakuha = road::templates::kUfoBurst;
        tap.heart_get = "ufo_tap.heart_get";
    });
    const Graph burst = pop_graph("ufo_bakuha", 0.6f, false);
    catalog.add(std::string(road::templates::kUfoBurst), [burst](GameObject& root) {
        root.add_tag(std::string(road::tags::kUfoBurst));
        root.add_component<engine::SpriteRenderer>("ufo_bakuha");
        root.add_component<engine::Animator>(burst);
        root.add_component<engine::AudioSource>();
        root.add_component<road::bakuha_Script>().se = clip("ufo_bakuha", "bakuha_Script.se");
        root.add_component<effects::jimetsuScript>();
    });
    for (int i = 0; i < road::kDonguriKinds; ++i) {
        const std::string picture = "donguri_" + std::to_string(i);
        catalog.add(engine::indexed_name(road::templates::kDonguri, i),
                    [picture](GameObject& root) {
                        root.add_tag(std::string(road::tags::kDonguri));
                        root.add_component<engine::SpriteRenderer>(picture);
                        // Moves only the height. A graph that changed the scale, like pop_graph,
                        // would change the tap box along with the picture.
                        root.add_component<engine::Animator>(bounce_graph(picture));
                        root.add_component<engine::AudioSource>();
                        auto& tap = tap_component<road::donguri_tap>(root, kDonguri);
                        tap.se = clip("donguri_kon", "donguri_tap.se");
                        tap.heart_get = "donguri_tap.heart_get";
                    });
    }
    // A single kind without an Animator: the tram shows one still picture, and a tap is given a
    // sound but no heart.
    catalog.add(std::string(road::templates::kTram), [](GameObject& root) {
        root.add_tag(std::string(road::tags::kTram));
        root.add_component<engine::SpriteRenderer>("tram");
        root.add_component<engine::AudioSource>();
        tap_component<road::tram_tap>(root, kTram).se = clip("tram_chin", "tram_tap.se");
    });
}

// The special items' freight trains get their tap here, which then also takes them across. Their
// picture (1820 x 210 px, centred) is drawn at the scenery's picture scale, 31.97 / 20.48.
constexpr Picture kFreight{18.2f * 31.97f / 20.48f, 2.1f * 31.97f / 20.48f, -1};

// Extends templates instead of adding them: the trains already have their picture and behaviour,
// and only the tap and its sound are put on top.
void equip_freight_trains(engine::TemplateCatalog& catalog) {
    for (int i = 0; i < special::sp_Freight_BTN::kFreightTrains; ++i) {
        catalog.extend(engine::indexed_name(road::templates::kFreight, i), [](GameObject& root) {
            // Keeps an AudioSource the train may already have and adds one only where it is
            // missing, so there are never two from here.
            if (root.get_component<engine::AudioSource>() == nullptr) {
                root.add_component<engine::AudioSource>();
            }
            tap_component<road::fg_tap>(root, kFreight).se = clip("fg_gatan", "fg_tap.se");
        });
    }
}

}  // namespace

// Registers the whole road side. The groups refer to each other only by template name, so a name
// changed in one of them must be changed in the others as well.
void register_road_templates(engine::TemplateCatalog& catalog) {
    register_hearts(catalog);
    register_cars(catalog);
    register_buses(catalog);
    register_emergency_and_work(catalog);
    register_characters(catalog);
    equip_freight_trains(catalog);
}

}  // namespace content
