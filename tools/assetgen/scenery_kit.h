#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "catalogue.h"
#include "ride/scenery_geometry.h"

namespace assetgen {

// Scenery strips tile horizontally. A piece is kLayerWidth pixels wide; shown at the template
// scale it spans exactly one piece width of the scroll.
inline constexpr int kLayerWidth = scenery_geometry::kPieceWidthPx;
inline constexpr double kLayerPxPerUnit = kLayerWidth / scenery_geometry::kPieceWidth;
inline constexpr double kLayerScale =
    scenery_geometry::kPieceWidth / (kLayerWidth / scenery_geometry::kPixelsPerUnit);

// Screen heights in world units: the piece is placed at origin_y and covers bottom_y..top_y.
struct LayerBand {
    double origin_y;
    double bottom_y;
    double top_y;
};

// Lets a strip's drawing speak in world heights, so layers line up with the train and road.
struct LayerFrame {
    LayerBand band;
    double py(double world_y) const { return (band.top_y - world_y) * kLayerPxPerUnit; }
    double px_per_unit() const { return kLayerPxPerUnit; }
    double width() const { return kLayerWidth; }
};

SpriteDef layer_sprite(std::string name, LayerBand band,
                       std::function<void(cairo_t*, const LayerFrame&)> draw);

// Distance from a to b around a circle of the given period.
double periodic_distance(double a, double b, double period);

// Path of the area below a ridge line y = ridge(x) (pixels) across the whole strip, reaching a
// little past both edges so that tiles abut without a gap. ridge must be periodic in the width.
void ridge_path(cairo_t* cr, double width, double bottom,
                const std::function<double(double)>& ridge);

}  // namespace assetgen
