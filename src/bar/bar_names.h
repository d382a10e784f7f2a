#pragma once

// The names the button bar's pieces are found by, and the sizes of its template lists.

#include <string_view>

namespace bar {

namespace tags {
inline constexpr std::string_view kBarButton = "bar_btn";
inline constexpr std::string_view kOfferButton = "koukokunashiBtn";
}  // namespace tags

namespace objects {
inline constexpr std::string_view kOffers = "Btn_controller";
}  // namespace objects

namespace templates {
inline constexpr std::string_view kCrossings = "Fumikiri_BTN.bg_kirikae";
inline constexpr std::string_view kItems = "Item_BTN.bg_kirikae";
inline constexpr std::string_view kTunnels = "tunnel_BTN.bg_kirikae";
inline constexpr std::string_view kLocalTrains = "zairaisen";
inline constexpr std::string_view kBulletTrains = "shinkansen";
inline constexpr std::string_view kFixedSetButton = "BgCange_BTN_test";
inline constexpr std::string_view kOfferButtonJa = "koukokunashiBtn_j";
inline constexpr std::string_view kOfferButtonEn = "koukokunashiBtn_e";
}  // namespace templates

// The developer's background button is wanted when a switch names this class.
inline constexpr std::string_view kFixedSetButtonClass = "BgCange_BTN_test";

}  // namespace bar
