#pragma once

// The names the heart ledger's pieces are found by, and the sizes of its template lists.

#include <string_view>

namespace hearts {

namespace objects {
inline constexpr std::string_view kLedger = "heart_controller";
}  // namespace objects

namespace tags {
inline constexpr std::string_view kHeartPanel = "Heart_panel";
inline constexpr std::string_view kPlusButton = "Heart_plus_Btn";
inline constexpr std::string_view kHeartGet = "heart_get";
}  // namespace tags

namespace templates {
inline constexpr std::string_view kHeartPanels = "Heart_panel_kirikae";
}  // namespace templates

}  // namespace hearts
