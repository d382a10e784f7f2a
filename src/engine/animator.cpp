/*
 * Plays a shared animation graph on one object. Each frame advances the time in the current state,
 * follows the transitions that fire, and then shows the sprite frame and transform pose for that
 * time. Bools and triggers set by other code are the inputs to the transitions. The pose is added
 * as a difference from the last one applied, so other code can move the same object meanwhile.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/sprite.h"

namespace engine {

const AnimationState* AnimationGraph::state(const std::string& name) const {
    for (const auto& candidate : states) {
        if (candidate.name == name) {
            return &candidate;
        }
    }
    return nullptr;
}

Animator::Animator(std::shared_ptr<const AnimationGraph> graph) : graph_(std::move(graph)) {}

void Animator::on_create() {
    enter(graph_->entry);
}

void Animator::visit_fields(FieldVisitor& fields) {
    fields.field("speed", speed);
    fields.shown("state", state_);
}

void Animator::set_bool(const std::string& name, bool value) {
    bools_[name] = value;
}

bool Animator::get_bool(const std::string& name) const {
    auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

void Animator::set_trigger(const std::string& name) {
    triggers_[name] = true;
    // A trigger is acted on at once, whereas a changed bool waits for the next frame.
    take_transitions();
}

void Animator::reset_trigger(const std::string& name) {
    triggers_.erase(name);
}

void Animator::play(const std::string& state) {
    enter(state);
}

float Animator::current_state_length() const {
    const AnimationState* state = graph_->state(state_);
    return state != nullptr ? state->length : 0;
}

void Animator::enter(const std::string& state) {
    state_ = state;
    time_ = 0;
    // Without this reset, an at_end transition out of the new state would fire straight away.
    played_through_ = false;
    apply_pose();
}

void Animator::take_transitions() {
    // A bounded number of hops per frame, so that a cycle in the graph cannot hang the game.
    for (int hop = 0; hop < 4; ++hop) {
        const AnimationTransition* taken = nullptr;
        for (const auto& transition : graph_->transitions) {
            if (!transition.from.empty() && transition.from != state_) {
                continue;
            }
            if (transition.to == state_ && transition.from.empty()) {
                continue;  // an any-state transition does not restart its own target
            }
            bool fires = false;
            // A transition has one condition: a trigger outranks a bool, and a bool outranks
            // at_end. Among those that fire, the first in the graph's list wins.
            if (!transition.trigger.empty()) {
                fires = triggers_.count(transition.trigger) != 0;
            } else if (!transition.when_bool.empty()) {
                fires = get_bool(transition.when_bool) == transition.bool_value;
            } else if (transition.at_end) {
                fires = played_through_;
            }
            if (fires) {
                taken = &transition;
                break;
            }
        }
        if (taken == nullptr) {
            return;
        }
        if (!taken->trigger.empty()) {
            // A trigger is used up only by the transition that takes it; until then it stays
            // pending, unless reset_trigger drops it.
            triggers_.erase(taken->trigger);
        }
        enter(taken->to);
    }
}

void Animator::on_frame(float dt) {
    const AnimationState* state = graph_->state(state_);
    if (state == nullptr) {
        return;
    }
    time_ += dt * speed;
    if (state->length > 0 && time_ >= state->length) {
        // Set for looping states as well, so at_end can leave a loop after its first round. A loop
        // of length 1 at time 1.2 carries on from 0.2, while a one-shot holds its end.
        played_through_ = true;
        time_ = state->loop ? std::fmod(time_, state->length) : state->length;
    }
    take_transitions();
    apply_pose();
}

void Animator::apply_pose() {
    const AnimationState* state = graph_->state(state_);
    if (state == nullptr) {
        return;
    }
    const float t = state->length > 0 ? std::clamp(time_ / state->length, 0.0f, 1.0f) : 0;
    if (!state->frames.empty()) {
        const auto count = state->frames.size();
        // Four frames at t = 0.6 give index 2. At t = 1 the product equals the count, so it is
        // held to the last frame.
        const auto index =
            std::min(count - 1, static_cast<std::size_t>(t * static_cast<float>(count)));
        if (auto* sprite = object().get_component<SpriteRenderer>()) {
            sprite->sprite = state->frames[index];
        }
    }
    // The default pose is neutral, so entering a state without a curve takes back what the last
    // one added.
    AnimationState::Key pose;
    if (!state->curve.empty()) {
        const auto& keys = state->curve;
        auto after = std::find_if(keys.begin(), keys.end(),
                                  [t](const AnimationState::Key& k) { return k.t >= t; });
        if (after == keys.begin()) {
            pose = keys.front();
        } else if (after == keys.end()) {
            pose = keys.back();
        } else {
            const auto& a = *(after - 1);
            const auto& b = *after;
            // In a curve with keys at 0 and 0.35, t = 0.175 gives u = 0.5, halfway between the two
            // poses.
            const float u = b.t > a.t ? (t - a.t) / (b.t - a.t) : 1;
            pose = {t, lerp(a.scale, b.scale, u), lerp(a.lift, b.lift, u), lerp(a.turn, b.turn, u)};
        }
    }
    GameObject& owner = object();
    Vec3 position = owner.local_position();
    position.y += pose.lift - applied_.lift;
    owner.set_local_position(position);
    Vec3 scale = owner.local_scale();
    // Scale is corrected by ratio, not difference: going from a pose of 1.25 to one of 1
    // multiplies by 0.8.
    const float factor = applied_.scale != 0 ? pose.scale / applied_.scale : pose.scale;
    owner.set_local_scale({scale.x * factor, scale.y * factor, scale.z});
    owner.set_local_rotation(owner.local_rotation() + pose.turn - applied_.turn);
    applied_ = pose;
}

}  // namespace engine
