#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// Makes an object answer a press: a box around the object (scaled with it) and one handler.
// A press goes to the topmost visible tappable object under the pointer and to no other.
class Tappable final : public Component {
  public:
    Tappable() = default;
    Tappable(Vec2 half_extent, std::function<void()> handler)
        : half_size(half_extent), on_click(std::move(handler)) {}

    std::string_view type_name() const override { return "Tappable"; }

    // Whether a world point lies in the box.
    bool contains(Vec2 world) const;

    Vec2 half_size{0.5f, 0.5f};  // local units, before the object's scale
    Vec2 offset;                 // local centre of the box
    std::function<void()> on_click;
};

}  // namespace engine
