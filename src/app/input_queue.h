#pragma once

#include <deque>
#include <vector>

#include "engine/input.h"

namespace app {

// Input waiting for the step that covers the moment it happened. A step sees at most one change
// of the pointer's button, so a press and its release in the same 1/60 s are both seen: the
// release waits for the next step.
class InputQueue {
  public:
    void add(const std::vector<engine::InputEvent>& events);
    // Takes the events of the step that ends at `step_end`, in order. `down` is the button as
    // the runtime has it before the step.
    std::vector<engine::InputEvent> take_until(double step_end, bool down);
    bool empty() const { return waiting_.empty(); }

  private:
    std::deque<engine::InputEvent> waiting_;
};

}  // namespace app
