#pragma once

// The names the ride's pieces find each other by, and the sizes of its template lists. The
// dump shows them and outside checks rely on them: change a value only together with them.

#include <string_view>

namespace ride {

namespace tags {
inline constexpr std::string_view kTrain = "densha_0";  // the child's train
inline constexpr std::string_view kBackTrain = "densha_1";
inline constexpr std::string_view kFireGauge = "Fire_gauge";
inline constexpr std::string_view kSakura = "sakura";
inline constexpr std::string_view kYuki = "yuki";
inline constexpr std::string_view kMascon = "mascon";
inline constexpr std::string_view kStation = "eki";
inline constexpr std::string_view kStationGauge = "ekigage";
inline constexpr std::string_view kTunnel = "tunnel";
inline constexpr std::string_view kSweep = "bgchange";
inline constexpr std::string_view kSpItemButton = "SP_item_BTN";
}  // namespace tags

namespace objects {
inline constexpr std::string_view kController = "BgController";
inline constexpr std::string_view kStationGaugeHolder = "Ekigage_Object";
inline constexpr std::string_view kBackTrack = "Ushiro_Densha";
inline constexpr std::string_view kSpeedGauge = "speed_Gage";
inline constexpr std::string_view kSpeedText = "fire_point_txt";
inline constexpr std::string_view kFirstFireGauge = "Fire_gauge_0";
inline constexpr std::string_view kTrainChuff = "TrainChuff";
}  // namespace objects

// Template names and template lists ("sl" holds "sl[0]" .. "sl[14]").
namespace templates {
inline constexpr std::string_view kTrains = "sl";
inline constexpr std::string_view kFireGauges = "FireGauge";
inline constexpr std::string_view kStationGauges = "Ekigage";
inline constexpr std::string_view kColumn = "btn";
inline constexpr std::string_view kStation = "GameControllerScript.Ekisha";
inline constexpr std::string_view kMasconJa = "GameControllerScript.mascon_j";
inline constexpr std::string_view kMasconEn = "GameControllerScript.mascon_e";
inline constexpr std::string_view kHowtoJa = "GameControllerScript.howto_j";
inline constexpr std::string_view kHowtoEn = "GameControllerScript.howto_e";
inline constexpr std::string_view kSakura = "SakuraObject";
inline constexpr std::string_view kYuki = "YukiObject";
inline constexpr std::string_view kIruka2 = "iruka2";
inline constexpr std::string_view kIruka4 = "iruka4";
inline constexpr std::string_view kJet = "jetObject";
inline constexpr std::string_view kSweep = "bgchange";
inline constexpr std::string_view kSpItemButton = "SP_item_BTN";
inline constexpr std::string_view kCalledStation = "Eki_BTN.Ekisha";
}  // namespace templates

inline constexpr int kTrainKinds = 15;
inline constexpr int kFireGaugeKinds = 8;
inline constexpr int kStationGaugeSteps = 7;
// The back track's trains: local ones and bullet trains.
inline constexpr int kLocalTrainKinds = 83;
inline constexpr int kBulletTrainKinds = 38;
// Slots of one column of the button bar, copied together from "btn[0]" .. "btn[38]".
inline constexpr int kColumnSlots = 39;
// The child's train at its normal size; boosts and surprises return to it.
inline constexpr float kTrainNormalScale = 0.01562f;

}  // namespace ride
