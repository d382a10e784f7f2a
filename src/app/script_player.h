#pragma once

#include <cstddef>
#include <functional>

#include "app/script.h"
#include "engine/math.h"

namespace engine {
class Log;
class Runtime;
}  // namespace engine

namespace app {

// Feeds a script into the runtime frame by frame, as a hand on the screen would: one pointer,
// so a tap or drag waits until the previous gesture has let go.
class ScriptPlayer {
  public:
    using NetworkSwitch = std::function<void(bool reachable)>;

    ScriptPlayer(Script script, engine::Log& log, NetworkSwitch network);

    // Applies what is due by `time`, the run time the coming frame brings the game to.
    void before_frame(double time, engine::Runtime& runtime);
    bool finished() const;

  private:
    enum class Gesture { none, tapping, dragging, holding };

    void continue_gesture(double time, engine::Runtime& runtime);
    // False when the action has to wait for the pointer.
    bool apply(const ScriptAction& action, double time, engine::Runtime& runtime);
    bool press_at_world(const ScriptAction& action, engine::Runtime& runtime);

    Script script_;
    engine::Log& log_;
    NetworkSwitch network_;
    std::size_t next_ = 0;
    Gesture gesture_ = Gesture::none;
    engine::Vec2 pointer_px_;
    // The drag under way, in world coordinates.
    engine::Vec2 drag_from_;
    engine::Vec2 drag_to_;
    double drag_start_ = 0;
    double drag_length_ = 0;
};

}  // namespace app
