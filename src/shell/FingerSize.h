#pragma once

#include <string_view>

#include "engine/component.h"

namespace shell {

// About 9 mm under a small child's finger, in the browser's CSS pixels.
inline constexpr float kFingerCssPixels = 48;

// Grows a button on a small screen until a finger can hit it: its smaller side (of picture or
// tap box) at least kFingerCssPixels, but never past `largest` world units, so that it stays
// clear of its neighbours. Buttons the layout places grow through their ScreenAnchor instead.
class FingerSize final : public engine::Component {
  public:
    FingerSize() = default;
    FingerSize(float smallest_side, float largest_side)
        : side(smallest_side), largest(largest_side) {}

    std::string_view type_name() const override { return "FingerSize"; }
    void on_create() override { fit(); }
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    float side = 1;     // world units at the template's size
    float largest = 1;  // world units
    float grow = 1;

  private:
    void fit();
};

}  // namespace shell
