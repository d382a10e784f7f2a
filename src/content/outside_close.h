#pragma once

#include <functional>

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

// An information popup lets go of a stray tap: a press beside its card closes it as `close`
// does, with the close sound unless `close` makes it. The popup's root carries the modal.
void close_on_press_outside(engine::GameObject& popup, std::function<void()> close,
                            bool close_sounds);

}  // namespace content
