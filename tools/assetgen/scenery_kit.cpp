/*
 * Builds the scenery strips' sprites from a band of world heights, and offers the periodic
 * distance and ridge outline that let a strip join its own copy.
 */
#include "scenery_kit.h"

#include <cmath>

namespace assetgen {

SpriteDef layer_sprite(std::string name, LayerBand band,
                       std::function<void(cairo_t*, const LayerFrame&)> draw) {
    const int h = static_cast<int>(std::lround((band.top_y - band.bottom_y) * kLayerPxPerUnit));
    SpriteDef def{std::move(name), kLayerWidth, h,
                  [band, draw = std::move(draw)](cairo_t* cr) { draw(cr, LayerFrame{band}); }};
    // The pivot puts origin_y at its place in the band: origin 0 in a band from -1 to 3 gives
    // 0.25.
    def.pivot = {0.5, (band.origin_y - band.bottom_y) / (band.top_y - band.bottom_y)};
    return def;
}

double periodic_distance(double a, double b, double period) {
    // With period 100, 95 and 5 are 90 apart directly but 10 across the seam, so 10 is returned.
    const double d = std::fmod(std::abs(a - b), period);
    return std::min(d, period - d);
}

void ridge_path(cairo_t* cr, double width, double bottom,
                const std::function<double(double)>& ridge) {
    constexpr double kStep = 4;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -8, bottom + 8);
    for (double x = -8; x <= width + 8; x += kStep) {
        cairo_line_to(cr, x, ridge(x));
    }
    cairo_line_to(cr, width + 8, bottom + 8);
    cairo_close_path(cr);
}

}  // namespace assetgen
