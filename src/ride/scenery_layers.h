#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ride/scenery_geometry.h"

namespace ride {

// One strip of the parallax landscape: two equal pieces end to end, scrolled at factor × speed.
// Everything the game knows of a layer is in its row; the controller keeps one slot per row.
struct SceneryLayer {
    std::string_view name;  // also the picture's name within a background set: "bg<N>_<name>"
    std::string_view tag_1;
    std::string_view tag_2;
    float y;
    float z;
    float wrap;                // threshold and spacing of the two pieces
    std::string_view field_1;  // the controller's template arrays of the two pieces
    std::string_view field_2;
    std::string_view speed_field;     // the layer's factor of the train's speed
    std::string_view speed_ac_field;  // that factor times the speed, in world units per second
    float speed;                      // the factor's starting value
};

namespace detail {
constexpr SceneryLayer row(const scenery_geometry::LayerShape& shape, std::string_view tag_1,
                           std::string_view tag_2, std::string_view field_1,
                           std::string_view field_2, std::string_view speed_field,
                           std::string_view speed_ac_field, float speed) {
    return {shape.name,
            tag_1,
            tag_2,
            static_cast<float>(shape.y),
            static_cast<float>(shape.z),
            static_cast<float>(shape.wrap),
            field_1,
            field_2,
            speed_field,
            speed_ac_field,
            speed};
}
}  // namespace detail

// Build and scroll order, farthest first. A new layer is a row here and one in
// scenery_geometry.h (its heights, depth and wrap, shared with the picture generator).
inline constexpr std::array kSceneryLayers{
    // clang-format off
    detail::row(scenery_geometry::layer("bg05"), "bg05_1", "bg05_2", "bg_5_1_kirikae", "bg_5_2_kirikae", "bg05_speed", "bg05speed_ac", 0.1f),
    detail::row(scenery_geometry::layer("bg04"), "bg04_1", "bg04_2", "bg_4_1_kirikae", "bg_4_2_kirikae", "bg04_speed", "bg04speed_ac", 0.2f),
    detail::row(scenery_geometry::layer("bg03"), "bg03_1", "bg03_2", "bg_3_1_kirikae", "bg_3_2_kirikae", "bg03_speed", "bg03speed_ac", 0.4f),
    detail::row(scenery_geometry::layer("bg02"), "bg02_1", "bg02_2", "bg_2_1_kirikae", "bg_2_2_kirikae", "bg02_speed", "bg02speed_ac", 0.7f),
    detail::row(scenery_geometry::layer("bg01"), "bg01_1", "bg01_2", "bg_1_1_kirikae", "bg_1_2_kirikae", "bg01_speed", "bg01speed_ac", 1.0f),
    detail::row(scenery_geometry::layer("bg00"), "bg00_1", "bg00_2", "bg_00_1_kirikae", "bg_00_2_kirikae", "bg00_speed", "bg00speed_ac", 1.4f),
    detail::row(scenery_geometry::layer("fb01"), "fb01_1", "fb01_2", "fb_1_1_kirikae", "fb_1_2_kirikae", "fb01_speed", "fb01speed_ac", 1.6f),
    detail::row(scenery_geometry::layer("fb02"), "fb02_1", "fb02_2", "fb_2_1_kirikae", "fb_2_2_kirikae", "fb02_speed", "fb02speed_ac", 1.8f),
    // clang-format on
};
inline constexpr std::size_t kLayerCount = kSceneryLayers.size();
static_assert(kLayerCount == scenery_geometry::kLayers.size(),
              "every layer of the shared geometry has a row here, and no other");

inline constexpr std::string_view kSkyTag = "sora";
inline constexpr float kSkyY = static_cast<float>(scenery_geometry::kSky.y);
inline constexpr float kSkyZ = static_cast<float>(scenery_geometry::kSky.z);
inline constexpr std::string_view kSkyField = "sora_kirikae";

// What background set `set` shows: "bg<set>_<layer>" for every layer, then its sky.
inline std::vector<std::string> scenery_pictures(int set) {
    const std::string prefix = "bg" + std::to_string(set) + "_";
    std::vector<std::string> pictures;
    for (const SceneryLayer& layer : kSceneryLayers) {
        pictures.push_back(prefix + std::string(layer.name));
    }
    pictures.push_back(prefix + "sky");
    return pictures;
}

// After a rebuild the second piece starts a hair farther out; its first wrap closes the gap.
inline constexpr float kRebuildOffset = 31.98f;

// A piece's picture at the template scale spans exactly one piece width.
inline constexpr float kLayerScale =
    static_cast<float>(scenery_geometry::kPieceWidth) /
    static_cast<float>(scenery_geometry::kPieceWidthPx / scenery_geometry::kPixelsPerUnit);

// Each picture is drawn this much wider than a piece, half on either side, so that it reaches
// under its neighbour and no seam shows while the spacing is a hair wider (after a rebuild).
inline constexpr float kSeamOverlap = 0.06f;
inline constexpr float kLayerScaleX =
    kLayerScale * (static_cast<float>(scenery_geometry::kPieceWidth) + kSeamOverlap) /
    static_cast<float>(scenery_geometry::kPieceWidth);

inline constexpr int kBackgroundSets = 8;

}  // namespace ride
