#pragma once

// The road's picture sizes and drops that the game and the picture generator must agree on: the
// generator draws each picture's ground line `drop` units below the object's position, and the
// game sizes the tap box over that picture. The generator sees this one header of the road.

namespace road_geometry {

inline constexpr double kPixelsPerUnit = 100;
// The ground line lies this many pixels above a picture's bottom edge, below the outlines.
inline constexpr double kGroundMarginPx = 4;

// A picture's size in pixels, and how far below the object's position its ground line lies in
// world units; a negative drop centres the picture on the position.
struct Picture {
    int w_px;
    int h_px;
    double drop;
};

// The two car streams; the drops put their near lanes on the road's lower half.
inline constexpr Picture kCar[2] = {{300, 140, 1.7}, {300, 140, 1.85}};
inline constexpr Picture kBus{520, 200, 1.55};
inline constexpr Picture kBusStop{120, 240, 1.55};
inline constexpr Picture kStopRequest{320, 320, -1};
inline constexpr Picture kKinkyu{400, 180, 1.95};
inline constexpr Picture kWork{400, 210, 2.05};
inline constexpr Picture kTram{480, 240, 1.75};
inline constexpr Picture kDonguri{140, 170, 1.4};
inline constexpr Picture kTyrano{420, 360, -1};
inline constexpr Picture kUfo{260, 160, -1};
inline constexpr Picture kUfoBurst{360, 360, -1};

}  // namespace road_geometry
