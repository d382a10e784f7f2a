#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/component.h"

namespace shell {

// What a fixed piece's place is worked out from: the window's shape and how large a world unit
// is under a finger.
struct Screen {
    float half_width = 0;
    float css_pixels_per_unit = 72;
};

// Where a piece goes: x and y in its parent (the canvas), either left as the template put it,
// and how much it grows beyond its template's size so that a finger can hit it.
struct ScreenSpot {
    std::optional<float> x;
    std::optional<float> y;
    float grow = 1;
};

using PlaceRule = std::function<ScreenSpot(const Screen&)>;

// Keeps a canvas piece where the layout wants it for the window's shape: at a fixed distance
// from the left or right screen edge, or wherever a layout rule puts it, so the layout holds on
// 4:3 tablets and wide phones alike.
class ScreenAnchor final : public engine::Component {
  public:
    ScreenAnchor() = default;
    // `side`: -1 the left edge, 1 the right edge, 0 the centre line. Only x moves.
    ScreenAnchor(float side_of_screen, float inset_from_edge)
        : side(side_of_screen), inset(inset_from_edge) {}
    explicit ScreenAnchor(PlaceRule rule) : rule_(std::move(rule)) {}

    std::string_view type_name() const override { return "ScreenAnchor"; }
    void on_create() override { place(); }
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // The edge the piece is measured from, and the distance from it to the piece's centre.
    float side = -1;
    float inset = 0;
    // How many times its template's size the piece is drawn (and can be hit) at.
    float grow = 1;

  private:
    void place();
    PlaceRule rule_;
};

// The screen the scene's camera shows.
Screen screen_of(const engine::Scene& scene);

// Scales an object by `wanted` over what it was last grown by, so that whatever else scales it
// (its template, an animation's squash) keeps working on top.
void regrow(engine::GameObject& object, float& applied, float wanted);
// How much a piece has grown for fingers (1 when nothing grows it): a tween to an absolute scale
// multiplies by it.
float grown_by(const engine::GameObject& object);

}  // namespace shell
