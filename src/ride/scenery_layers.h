#pragma once

#include <array>
#include <string_view>

namespace ride {

// One strip of the parallax landscape: two equal pieces end to end, scrolled at factor × speed.
struct SceneryLayer {
    std::string_view name;  // also the picture's name within a background set: "bg<N>_<name>"
    std::string_view tag_1;
    std::string_view tag_2;
    float y;
    float z;
    float wrap;                // threshold and spacing of the two pieces
    std::string_view field_1;  // the controller's template arrays of the two pieces
    std::string_view field_2;
};

// Build and scroll order, farthest first.
inline constexpr std::array<SceneryLayer, 8> kSceneryLayers{{
    {"bg05", "bg05_1", "bg05_2", 0.6f, 60, 31.97f, "bg_5_1_kirikae", "bg_5_2_kirikae"},
    {"bg04", "bg04_1", "bg04_2", -0.74f, 55, 31.97f, "bg_4_1_kirikae", "bg_4_2_kirikae"},
    {"bg03", "bg03_1", "bg03_2", -0.74f, 50, 31.97f, "bg_3_1_kirikae", "bg_3_2_kirikae"},
    {"bg02", "bg02_1", "bg02_2", -0.74f, 45, 31.97f, "bg_2_1_kirikae", "bg_2_2_kirikae"},
    {"bg01", "bg01_1", "bg01_2", -0.74f, 40, 31.97f, "bg_1_1_kirikae", "bg_1_2_kirikae"},
    {"bg00", "bg00_1", "bg00_2", -0.7f, 35, 31.97f, "bg_00_1_kirikae", "bg_00_2_kirikae"},
    {"fb01", "fb01_1", "fb01_2", -0.74f, 30, 31.97f, "fb_1_1_kirikae", "fb_1_2_kirikae"},
    {"fb02", "fb02_1", "fb02_2", -1.67f, 25, 31.96f, "fb_2_1_kirikae", "fb_2_2_kirikae"},
}};

inline constexpr std::string_view kSkyTag = "sora";
inline constexpr float kSkyY = -0.7f;
inline constexpr float kSkyZ = 65;

// After a rebuild the second piece starts a hair farther out; its first wrap closes the gap.
inline constexpr float kRebuildOffset = 31.98f;

inline constexpr std::string_view kSkyField = "sora_kirikae";

inline constexpr int kBackgroundSets = 8;

}  // namespace ride
