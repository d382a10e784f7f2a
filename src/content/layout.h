#pragma once

// The fixed pieces of the ride screen, laid out from the window's edges: insets are world units
// from the left edge to a piece's centre. At 4:3, the narrowest shape the game is made for, no two
// of them overlap; a wider window only adds room between the left group and the right one (the
// fire and speed gauges, the mode button and the lever, which keep their insets from the right).
namespace content::layout {

// In front of the rising bar (z -1), so its buttons pass under them; behind popups (z -2).
inline constexpr float kFixedZ = -1.5f;

// Top row: the heart panel, the count (room for four digits) and the "+" button.
inline constexpr float kTopRowY = 4.25f;
inline constexpr float kHeartPanelInset = 2.5f;
inline constexpr float kHeartCountInset = 5.9f;
inline constexpr float kHeartCountWidth = 2.1f;
inline constexpr float kHeartPlusInset = 7.55f;

// Second row, under the count and "+": the compass badge and the station gauge.
inline constexpr float kSecondRowY = 2.9f;
inline constexpr float kCompassInset = 4.0f;
inline constexpr float kStationGaugeInset = 7.0f;

}  // namespace content::layout
