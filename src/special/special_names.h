#pragma once

// The names the special items' pieces are found by. The dump shows them and outside checks rely on
// them: change a value only together with them.

#include <string_view>

namespace special {

namespace tags {
inline constexpr std::string_view kSpButton = "SP_BTN";
inline constexpr std::string_view kSpTimer = "sp_timer";
inline constexpr std::string_view kFreightButton = "sp_btn_FG";
inline constexpr std::string_view kFreight = "freight";
inline constexpr std::string_view kSpecialCrossing = "sp_fumikiri";
}  // namespace tags

namespace objects {
inline constexpr std::string_view kAdManagers = "AdMobObject";
}  // namespace objects

// Template names and template lists ("Freight" holds "Freight[0]" .. "Freight[6]").
namespace templates {
inline constexpr std::string_view kSpPopupJa = "SP_pop_j";
inline constexpr std::string_view kSpPopupEn = "SP_pop_e";
inline constexpr std::string_view kSpTimer = "SP_Time";
inline constexpr std::string_view kBigTrainButton = "sp_big_BTN";
inline constexpr std::string_view kFreightButton = "sp_Freight_BTN";
inline constexpr std::string_view kCrossingButton = "sp_Fumikiri_BTN";
inline constexpr std::string_view kFreightTrains = "Freight";
inline constexpr std::string_view kSpecialCrossings = "sp_Fumikiri_BTN.bg_kirikae";
inline constexpr std::string_view kAdditives = "tenkazai";
inline constexpr std::string_view kSecondOfferJa = "Heart_plus_0_j2";
inline constexpr std::string_view kSecondOfferEn = "Heart_plus_0_e2";
inline constexpr std::string_view kWaitingJa = "Heart_plus_1_j";
inline constexpr std::string_view kWaitingEn = "Heart_plus_1_e";
}  // namespace templates

}  // namespace special
