#pragma once

#include <string_view>

#include "engine/component.h"

namespace shell {

// Keeps a canvas piece at a fixed distance from the left or right screen edge, so the layout
// holds on 4:3 tablets and wide phones alike. The object's y and z stay as they are.
class ScreenAnchor final : public engine::Component {
  public:
    ScreenAnchor() = default;
    // `side`: -1 the left edge, 1 the right edge, 0 the centre line.
    ScreenAnchor(float side_of_screen, float inset_from_edge)
        : side(side_of_screen), inset(inset_from_edge) {}

    std::string_view type_name() const override { return "ScreenAnchor"; }
    void on_create() override { place(); }
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    float side = -1;
    float inset = 0;

  private:
    void place();
};

}  // namespace shell
