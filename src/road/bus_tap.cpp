/*
 * Runs the bus stop as a small state machine in tomaru: 0 at rest, kRequested after a tap,
 * kStanding once bus and stop share a whole-number x. onClickAct starts a request, and on_frame
 * carries the stop along, looks for the meeting and finally returns to rest. The bus line learns
 * of the meeting only through its own tomaru, which on_frame sets from here.
 */
#include "road/bus_tap.h"

#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "road/road_common.h"
#include "road/road_names.h"

namespace road {
namespace {

constexpr std::string_view kBusTag = tags::kBus;
constexpr std::string_view kStopTag = tags::kBusStop;
constexpr std::string_view kSignTag = tags::kStopRequest;
constexpr float kStopLeavesBeyond = 40;

std::string whole(float value) {
    return std::to_string(static_cast<long>(value));
}

}  // namespace

void bus_tap::on_start() {
    audioSource = object().component_handle<engine::AudioSource>();
    if (engine::GameObject* line = scene().find(objects::kBusLine).get()) {
        anotherScript = line->component_handle<bus_Script>();
    }
    anotherScript2 = ride::find_controller(scene());
    anotherScript3 = find_heart_ledger(scene());
    place_stop();
    if (const auto* ride = anotherScript2.get()) {
        speed_densha = ride->speed_densha;
    }
}

void bus_tap::place_stop() {
    // A stop already waiting for removal does not count; if no other exists, a fresh one is
    // copied.
    for (engine::ObjectHandle stop : scene().find_all_with_tag(kStopTag)) {
        if (!stop.get()->removal_pending()) {
            stop.get()->set_position(kStopHome);
            return;
        }
    }
    copy_at(scene(), BusStop, kStopHome);
}

void bus_tap::onClickAct() {
    // ikkai stays 1 until on_frame puts the stop back, so further taps bring neither a second sign
    // nor another heart draw.
    if (ikkai != 0) {
        return;
    }
    if (auto* source = audioSource.get()) {
        source->play_one_shot(se);
    }
    copy_at(scene(), BusStopBtn, kSignAt);
    start_routine(jikansa(), "jikansa");
    tomaru = kRequested;
    ikkai = 1;
    if (scene().random().range(0, kHeartChance) == 0) {
        give_heart(scene(), heart_get, object().position() + engine::Vec3{0, 1, 0}, anotherScript3);
    }
}

engine::Routine bus_tap::jikansa() {
    co_await wait(1);
    scene().remove_first_with_tag(kSignTag);
}

void bus_tap::on_frame(float dt) {
    // Uses the speed read in the previous frame step, as the new one is fetched just below;
    // on_start supplies the first.
    fb02speed_ac = speed_densha * fb02_speed;
    engine::GameObject* vehicle = tagged(scene(), kBusTag);
    engine::GameObject* stop = tagged(scene(), kStopTag);
    if (const auto* ride = anotherScript2.get()) {
        speed_densha = ride->speed_densha;
    }
    if (vehicle == nullptr || stop == nullptr) {
        return;
    }
    bus = vehicle->position().x;
    bus_stop = stop->position().x;
    // Whole numbers make the meeting one unit wide: a stop at -16.3 and a bus at -16.9 both give
    // -17.
    stop_ichi = std::floor(bus_stop);
    bus_ichi = std::floor(bus);
    if (tomaru == kRequested) {
        move_x(*stop, fb02speed_ac * dt);
        if (bus_ichi == stop_ichi) {
            log().info("1回目" + whole(stop_ichi));
            log().info("1回目" + whole(bus_ichi));
            tomaru = kStanding;
            if (auto* line = anotherScript.get()) {
                line->Tomaru() = bus_Script::kStanding;
            }
        }
    }
    if (tomaru == kStanding) {
        move_x(*stop, fb02speed_ac * dt);
    }
    // stop_ichi is already floored, so a stop at 40.9 gives 40 and rides on; from 41 it goes home
    // and taps count again.
    if (stop_ichi > kStopLeavesBeyond) {
        tomaru = 0;
        stop->set_position(kStopHome);
        ikkai = 0;
    }
}

void bus_tap::visit_fields(engine::FieldVisitor& fields) {
    fields.field("tomaru", tomaru);
    fields.field("ikkai", ikkai);
    fields.field("bus", bus);
    fields.field("bus_stop", bus_stop);
    fields.field("bus_ichi", bus_ichi);
    fields.field("stop_ichi", stop_ichi);
    fields.field("speed_densha", speed_densha);
    fields.field("fb02_speed", fb02_speed);
    fields.field("fb02speed_ac", fb02speed_ac);
}

}  // namespace road
