#pragma once

// The names the firebox and the additive mini-game are found by. The dump shows them and outside
// checks rely on them: change a value only together with them.

#include <string>
#include <string_view>

#include "special/special_names.h"

namespace special {

namespace objects {
inline constexpr std::string_view kFireBox = "fire_box";
}  // namespace objects

namespace tags {
inline constexpr std::string_view kCoalStone = "coal_stone";
inline constexpr std::string_view kAdditiveToken = "tenkazai";
inline constexpr std::string_view kAdditivePiece = "tenkazai_piece";
}  // namespace tags

namespace templates {
inline constexpr std::string_view kCoalStone = "coal_BTN.coal_stone";
// Token i (kAdditives, "tenkazai[i]") throws the piece of grade i + 1
// ("tenkazai_Script.coal_stone[i]").
inline constexpr std::string_view kAdditivePieces = "tenkazai_Script.coal_stone";

inline std::string additive_token(int i) {
    return std::string(kAdditives) + "[" + std::to_string(i) + "]";
}
inline std::string additive_piece(int i) {
    return std::string(kAdditivePieces) + "[" + std::to_string(i) + "]";
}
}  // namespace templates

inline constexpr int kAdditiveGrades = 3;

}  // namespace special
