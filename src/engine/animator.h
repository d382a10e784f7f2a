#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// One state of an animation: sprite frames shown over its length, and/or a small transform curve
// applied on top of the object's resting pose.
struct AnimationState {
    std::string name;
    float length = 1;  // seconds at playback speed 1
    bool loop = true;
    std::vector<std::string> frames;  // spread evenly over the length
    // Keyframes of (time in 0..1, scale factor, y offset, rotation in degrees), interpolated and
    // applied on top of whatever else moves the object.
    struct Key {
        float t = 0;
        float scale = 1;
        float lift = 0;
        float turn = 0;
    };
    std::vector<Key> curve;
};

struct AnimationTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::string trigger;    // fires on this trigger, or
    std::string when_bool;  // while this bool has `bool_value`, or
    bool bool_value = true;
    bool at_end = false;  // when `from` has played through once
};

// The shape of a state machine, shared by every object that uses it.
struct AnimationGraph {
    std::string entry;
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;

    const AnimationState* state(const std::string& name) const;
};

// Runs an animation graph on its object: bools, triggers, a playback speed (0 stops it).
class Animator final : public Component {
  public:
    explicit Animator(std::shared_ptr<const AnimationGraph> graph);

    std::string_view type_name() const override { return "Animator"; }
    void on_create() override;
    void on_frame(float dt) override;
    void visit_fields(FieldVisitor& fields) override;

    void set_bool(const std::string& name, bool value);
    bool get_bool(const std::string& name) const;
    void set_trigger(const std::string& name);
    void reset_trigger(const std::string& name);
    void play(const std::string& state);

    float speed = 1;
    const std::string& current_state() const { return state_; }
    // Length in seconds of the state now playing, at speed 1.
    float current_state_length() const;
    float state_time() const { return time_; }

  private:
    void enter(const std::string& state);
    void take_transitions();
    void apply_pose();

    std::shared_ptr<const AnimationGraph> graph_;
    std::string state_;
    float time_ = 0;
    bool played_through_ = false;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    // What the curve added last frame, taken back before the next pose so that tweens and
    // scripts moving the same object are not overwritten.
    AnimationState::Key applied_;
};

}  // namespace engine
