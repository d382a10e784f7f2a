#pragma once

#include "shell/ScreenAnchor.h"

// The fixed pieces of the ride screen, laid out from the window's edges around the two things
// that never move for them: the rising column of scene buttons along the left edge, and the
// child's train near the middle. Pieces flow inward from the left edge (right of the column) and
// from the right edge in two rows above the train; the road under it, where the vehicles pass,
// holds only buttons a child meets now and then.
// The right column beside the train holds the fire gauge, the lever (whose height zones are
// world heights) and the mode button. At 4:3, the narrowest shape the game is made for, it all
// fits; a wider window only adds room in the middle. On a small screen the buttons grow to a
// finger's size, as far as the room allows.
namespace content::layout {

// In front of the rising bar (z -1); behind popups (z -2).
inline constexpr float kFixedZ = -1.5f;

enum class Piece {
    column_main,  // the bar's lane of buttons that rise even while the train stands
    column_side,  // the lane of back-track buttons
    heart_panel,
    heart_count,
    heart_plus,
    gear,
    fire_gauge,
    sp_button,  // the SP star
    sp_item,    // an item's button, in the star's place during a special period
    sp_timer,
    compass,
    station_gauge,
    speed_gauge,
    notch_up,
    notch_down,
    lever,  // the lever's panel, its words and the lever itself: only x is the layout's
    mode_button,
    howto,
    review_star,
    sell_button,
};

// A piece's centre, its size as drawn at its template's scale times `grow`.
struct Spot {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float grow = 1;
};

// The smallest side a finger target should have, in world units, on this screen.
float finger_units(const shell::Screen& screen);
// The side the buttons grow to: a finger's, unless the window is too narrow to hold it.
float button_side(const shell::Screen& screen);
Spot spot(Piece piece, const shell::Screen& screen);
// The rule a piece's ScreenAnchor follows.
shell::PlaceRule rule(Piece piece);

// Buttons grow no larger than this on small screens: two rows of them fit over the train.
inline constexpr float kLargestButton = 1.35f;

// Template scales that make the pieces fit a 4:3 screen.
inline constexpr float kHeartPanelScale = 0.7f;
inline constexpr float kFireGaugeScale = 0.7f;
inline constexpr float kSpeedGaugeScale = 0.85f;
inline constexpr float kStationGaugeScale = 0.65f;
inline constexpr float kSpItemScale = 0.75f;

// The count has room for four digits of the strip at this height; more shrinks to fit.
inline constexpr float kHeartCountHeight = 0.6f;
inline constexpr float kHeartCountWidth = 1.52f;

// The words under a notch button and the mode button fit these boxes at the buttons' own size.
inline constexpr float kNotchWordsWidth = 1.45f;
inline constexpr float kNotchWordsY = -0.75f;
inline constexpr float kModeWordsY = -0.72f;

// Where the acorns turn up: on the road under the train, clear of every fixed piece.
inline constexpr float kAcornX = 1.0f;

}  // namespace content::layout
