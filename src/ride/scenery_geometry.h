#pragma once

// The landscape's geometry that the game and the picture generator must agree on. The generator
// sees this one header of the game and nothing else, so it holds numbers only.

#include <array>
#include <string_view>

namespace scenery_geometry {

// A piece's picture is this many pixels wide and spans kPieceWidth world units on screen.
inline constexpr int kPieceWidthPx = 2048;
inline constexpr double kPieceWidth = 31.97;
// Pixels per world unit of the picture files before the template scale (100 px per unit).
inline constexpr double kPixelsPerUnit = 100;

// One strip: placed at y, its picture covers bottom..top (world heights) and lies at depth z.
// Two pieces of it stand `wrap` apart and swap places at that distance.
struct LayerShape {
    std::string_view name;  // "bg<set>_<name>" is the picture of a background set
    double y;
    double bottom;
    double top;
    double z;
    double wrap;
};

inline constexpr LayerShape kSky{"sky", -0.7, -6.7, 5.3, 65, 0};

// Farthest first.
inline constexpr std::array<LayerShape, 8> kLayers{{
    {"bg05", 0.6, -1.0, 3.0, 60, 31.97},
    {"bg04", -0.74, -1.6, 1.55, 55, 31.97},
    {"bg03", -0.74, -1.6, 1.45, 50, 31.97},
    {"bg02", -0.74, -2.0, 1.85, 45, 31.97},
    {"bg01", -0.74, -3.0, -0.6, 40, 31.97},
    {"bg00", -0.7, -4.0, -1.2, 35, 31.97},
    {"fb01", -0.74, -4.4, -2.95, 30, 31.97},
    {"fb02", -1.67, -5.3, -3.7, 25, 31.96},
}};

// The strip of that name; a name that is not in the table does not compile where a constant is
// asked for.
consteval const LayerShape& layer(std::string_view name) {
    for (const LayerShape& shape : kLayers) {
        if (shape.name == name) {
            return shape;
        }
    }
    if (kSky.name == name) {
        return kSky;
    }
    throw "no scenery layer of that name";
}

}  // namespace scenery_geometry
