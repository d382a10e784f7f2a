/*
 * Plays a script by steering the runtime's one pointer, its focus and a network switch.
 * before_frame is meant to run once per frame with a time that does not go back: it moves the
 * gesture in progress on by one step, then applies the actions that are due. The script is worked
 * through strictly in order, so an action that has to wait holds up those behind it. gesture_ and
 * pointer_px_ remember between frames what the finger is doing and where.
 */
#include "app/script_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/tappable.h"

namespace app {
namespace {

using Kind = ScriptAction::Kind;

// Times are sums of frame times; allow for their rounding.
constexpr double kTimeSlack = 1e-6;

// Network and focus actions are not among these, so they still run on a frame in which a gesture
// has just let go.
bool is_pointer_action(Kind kind) {
    switch (kind) {
        case Kind::tap:
        case Kind::tap_tag:
        case Kind::tap_name:
        case Kind::tap_component:
        case Kind::drag:
        case Kind::press_px:
        case Kind::release:
            return true;
        default:
            return false;
    }
}

// The middle of the object's tap box, or its position when it has none.
engine::Vec2 centre_of(const engine::GameObject& object) {
    if (const auto* box = object.get_component<engine::Tappable>()) {
        return object.local_to_world({box->offset.x, box->offset.y, 0}).xy();
    }
    return object.position().xy();
}

// Judges by the object's position alone, measured from the world origin. An object whose position
// lies just past the edge does not count, even if part of it would show.
bool on_screen(const engine::GameObject& object, const engine::Camera& camera) {
    const engine::Vec3 at = object.position();
    return object.active() && !object.removal_pending() && engine::Camera::sees_depth(at.z) &&
           std::abs(at.x) <= camera.half_width() && std::abs(at.y) <= engine::Camera::kHalfHeight;
}

// The first match in the scene's own order wins when several objects fit. Handles that no longer
// lead to an object are skipped, as are components already removed. Tags do not come through here;
// press_at_world looks those up in the scene.
const engine::GameObject* first_on_screen(const engine::Scene& scene, const ScriptAction& action) {
    for (const engine::ObjectHandle& handle : scene.objects()) {
        const engine::GameObject* object = handle.get();
        if (object == nullptr || !on_screen(*object, scene.camera())) {
            continue;
        }
        if (action.kind == Kind::tap_name && object->name() == action.target) {
            return object;
        }
        if (action.kind == Kind::tap_component) {
            for (const auto& component : object->components()) {
                if (!component->removed() && component->type_name() == action.target) {
                    return object;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace

ScriptPlayer::ScriptPlayer(Script script, engine::Log& log, NetworkSwitch network)
    : script_(std::move(script)), log_(log), network_(std::move(network)) {}

// Running out of actions is not enough: a final tap still needs one more frame to let go. A finger
// held by press-px counts as unfinished until something lifts it.
bool ScriptPlayer::finished() const {
    return next_ >= script_.actions.size() && gesture_ == Gesture::none;
}

void ScriptPlayer::before_frame(double time, engine::Runtime& runtime) {
    // Without a scene there is no camera to place a point with. Actions that fall due meanwhile
    // are kept and run once a scene exists.
    if (runtime.scene() == nullptr) {
        return;
    }
    // Read before continue_gesture, which may set the gesture to none and so hide that it ended on
    // this frame. Holding is left out, because a held finger must still accept its release.
    const bool busy_before = gesture_ == Gesture::tapping || gesture_ == Gesture::dragging;
    continue_gesture(time, runtime);
    // With the slack, an action at 1 runs on a frame whose summed time came out as 0.9999999
    // instead of one frame late.
    while (next_ < script_.actions.size() && script_.actions[next_].at <= time + kTimeSlack) {
        const ScriptAction& action = script_.actions[next_];
        // A gesture that let go this frame leaves the pointer up for the whole frame.
        if (busy_before && is_pointer_action(action.kind)) {
            break;
        }
        // False means not yet: next_ stays where it is and the same action is tried again on the
        // next frame.
        if (!apply(action, time, runtime)) {
            break;
        }
        ++next_;
    }
}

void ScriptPlayer::continue_gesture(double time, engine::Runtime& runtime) {
    const engine::Camera& camera = runtime.scene()->camera();
    switch (gesture_) {
        // The press was sent on an earlier frame, so the game has had it for one frame before it
        // is lifted at the same pixel.
        case Gesture::tapping:
            runtime.set_pointer(pointer_px_, false);
            gesture_ = Gesture::none;
            break;
        case Gesture::dragging: {
            // A drag that started at 2 and lasts 0.5 is halfway at 2.25. A length of zero counts
            // as complete, which also avoids dividing by it.
            const double progress =
                drag_length_ > 0 ? std::clamp((time - drag_start_) / drag_length_, 0.0, 1.0) : 1.0;
            const engine::Vec2 at =
                drag_from_ + (drag_to_ - drag_from_) * static_cast<float>(progress);
            // Converted afresh each frame, so the path stays fixed in the world even if the camera
            // changes.
            pointer_px_ = camera.world_to_screen(at);
            runtime.set_pointer(pointer_px_, true);
            // Held at the end for one frame, then let go.
            if (progress >= 1.0) {
                // Borrows the tap's ending, so the next frame lifts the pointer at the end point.
                gesture_ = Gesture::tapping;
            }
            break;
        }
        case Gesture::none:
        case Gesture::holding:
            break;
    }
}

// Returns true when the action is dealt with, even if it had no effect, and false when it must
// wait for the pointer to be free.
bool ScriptPlayer::apply(const ScriptAction& action, double time, engine::Runtime& runtime) {
    const engine::Camera& camera = runtime.scene()->camera();
    switch (action.kind) {
        case Kind::offline:
        case Kind::online:
            if (network_) {
                network_(action.kind == Kind::online);
            }
            return true;
        case Kind::focus_lost:
        case Kind::focus_gained:
            runtime.focus_changed(action.kind == Kind::focus_gained);
            return true;
        case Kind::release:
            // With no finger held, a release does nothing and still counts as done.
            if (gesture_ == Gesture::holding) {
                runtime.set_pointer(pointer_px_, false);
                gesture_ = Gesture::none;
            }
            return true;
        default:
            break;
    }
    if (gesture_ == Gesture::holding) {
        // A new gesture lifts the held finger first and starts on the next frame.
        runtime.set_pointer(pointer_px_, false);
        gesture_ = Gesture::none;
        return false;
    }
    // Reached when an earlier action started a gesture on this same frame. Of two taps at the same
    // time, the first presses on frame 1 and lifts on frame 2, and the second presses on frame 3.
    if (gesture_ != Gesture::none) {
        return false;
    }
    switch (action.kind) {
        case Kind::press_px:
            pointer_px_ = action.from;
            runtime.set_pointer(pointer_px_, true);
            gesture_ = Gesture::holding;
            return true;
        case Kind::drag:
            drag_from_ = action.from;
            drag_to_ = action.to;
            // The time of this frame and not the one in the script, so a drag that had to wait
            // still takes its full length.
            drag_start_ = time;
            drag_length_ = action.duration;
            pointer_px_ = camera.world_to_screen(drag_from_);
            runtime.set_pointer(pointer_px_, true);
            gesture_ = Gesture::dragging;
            return true;
        default:
            // The result is ignored on purpose: a tap that finds no target is logged and passed
            // over, and the script goes on.
            press_at_world(action, runtime);
            return true;
    }
}

bool ScriptPlayer::press_at_world(const ScriptAction& action, engine::Runtime& runtime) {
    const engine::Scene& scene = *runtime.scene();
    engine::Vec2 world = action.from;
    if (action.kind != Kind::tap) {
        const engine::GameObject* target = nullptr;
        if (action.kind == Kind::tap_tag) {
            target = scene.find_with_tag(action.target).get();
        } else {
            target = first_on_screen(scene, action);
        }
        // Returns before the pointer or the gesture is touched, so a missed tap leaves nothing to
        // undo.
        if (target == nullptr) {
            log_.warning("script line " + std::to_string(action.line) + ": nothing to tap for '" +
                         action.target + "'");
            return false;
        }
        world = centre_of(*target);
    }
    // The pixel is fixed now and used again for the release, even if the target moves in between.
    pointer_px_ = scene.camera().world_to_screen(world);
    runtime.set_pointer(pointer_px_, true);
    gesture_ = Gesture::tapping;
    return true;
}

}  // namespace app
