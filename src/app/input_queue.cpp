/*
 * Keeps events in the order they were added and deals them out from the front, step by step.
 */
#include "app/input_queue.h"

namespace app {

void InputQueue::add(const std::vector<engine::InputEvent>& events) {
    waiting_.insert(waiting_.end(), events.begin(), events.end());
}

std::vector<engine::InputEvent> InputQueue::take_until(double step_end, bool down) {
    std::vector<engine::InputEvent> taken;
    bool changed = false;
    while (!waiting_.empty() && waiting_.front().at <= step_end) {
        const engine::InputEvent& next = waiting_.front();
        // Moves that leave the button as it is are not changes and pass freely.
        if (next.kind == engine::InputEvent::Kind::pointer && next.down != down) {
            if (changed) {
                // Later events wait behind this one, which keeps the order: of press, move,
                // release, the first two are taken now.
                break;
            }
            changed = true;
            down = next.down;
        }
        taken.push_back(next);
        waiting_.pop_front();
    }
    return taken;
}

}  // namespace app
