#pragma once

// The names the road side's pieces find each other by, and the sizes of its template lists. The
// dump shows them and outside checks rely on them: change a value only together with them.

#include <string_view>

namespace road {

namespace tags {
inline constexpr std::string_view kCar = "car_0";   // the first stream's car
inline constexpr std::string_view kCar2 = "car_1";  // the second stream's car
inline constexpr std::string_view kBus = "bus";
inline constexpr std::string_view kBusStop = "busStop";
inline constexpr std::string_view kStopRequest = "tomari";
inline constexpr std::string_view kKinkyu = "kinkyu";
inline constexpr std::string_view kWork = "work";
inline constexpr std::string_view kTyrano = "tyrano";
inline constexpr std::string_view kUfo = "ufo";
inline constexpr std::string_view kUfoBurst = "ufo_bakuha";
inline constexpr std::string_view kDonguri = "donguri";
inline constexpr std::string_view kFreight = "freight";
inline constexpr std::string_view kFreightButton = "sp_btn_FG";
inline constexpr std::string_view kTram = "tram";
}  // namespace tags

namespace objects {
inline constexpr std::string_view kCarLine = "CarObject";
inline constexpr std::string_view kCarLine2 = "CarObject2";
inline constexpr std::string_view kBusLine = "BusObject";
inline constexpr std::string_view kKinkyuLine = "KinkyuObject";
inline constexpr std::string_view kWorkLine = "WorkObject";
inline constexpr std::string_view kTyranoLine = "TyranoObject";
inline constexpr std::string_view kUfoLine = "UFOObject";
inline constexpr std::string_view kDonguriLine = "DonguriObject";
inline constexpr std::string_view kTramLine = "TramObject";
}  // namespace objects

// Template names and template lists ("Car_Script.car" holds "Car_Script.car[0]" .. "[59]").
namespace templates {
inline constexpr std::string_view kCars = "Car_Script.car";
inline constexpr std::string_view kCars2 = "Car_Script2.car";
inline constexpr std::string_view kBuses = "bus_Script.car";
inline constexpr std::string_view kBusStop = "BusStop";
inline constexpr std::string_view kStopRequest = "BusStopBtn";
inline constexpr std::string_view kKinkyu = "kinkyu_Script.car";
inline constexpr std::string_view kWork = "work_Script.car";
inline constexpr std::string_view kDonguri = "donguri_Script.car";
inline constexpr std::string_view kTyrano = "tyrano";
inline constexpr std::string_view kUfo = "UFO";
inline constexpr std::string_view kUfoBurst = "UFO_bakuha";
inline constexpr std::string_view kTram = "tram";
// The special items' freight trains, which the road gives their tap.
inline constexpr std::string_view kFreight = "Freight";
}  // namespace templates

inline constexpr int kCarKinds = 60;  // per stream
inline constexpr int kBusKinds = 3;
inline constexpr int kKinkyuKinds = 3;
inline constexpr int kWorkKinds = 10;
inline constexpr int kDonguriKinds = 3;

}  // namespace road
