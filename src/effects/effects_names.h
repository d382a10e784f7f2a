#pragma once

// The names the effects are found by, and the sizes of their template lists.

#include <string_view>

namespace effects {

namespace tags {
inline constexpr std::string_view kSpark = "spark";
inline constexpr std::string_view kCompassLabel = "moji";
}  // namespace tags

namespace objects {
inline constexpr std::string_view kCompass = "moji_Cnt";
}  // namespace objects

namespace templates {
inline constexpr std::string_view kCompassLabels = "moji_kirikae";
inline constexpr std::string_view kSpark = "spark";
}  // namespace templates

// Sixteen compass labels, one per 22.5°.
inline constexpr int kCompassDirections = 16;

}  // namespace effects
