#include "content/layout.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "shell/FingerSize.h"

namespace content::layout {
namespace {

constexpr float kGap = 0.05f;
constexpr float kTop = 5.0f;

// The column: two lanes of buttons 1.5 wide along the left edge.
constexpr float kLaneWidth = 1.5f;
constexpr float kMainLaneInset = 1.0f;
constexpr float kSideLaneInset = kMainLaneInset + kLaneWidth + kGap;
constexpr float kColumnInset = kSideLaneInset + kLaneWidth / 2 + kGap;

// The train's tap box where it stands, and the banner along the bottom edge.
constexpr float kTrainTop = 1.26f;
constexpr float kTrainBottom = -2.86f;
constexpr float kBannerTop = -4.445f;

constexpr float kRowOneY = kTop - kGap - kLargestButton / 2;
constexpr float kRowTwoBottom = kTrainTop + kGap;
constexpr float kRoadY = (kTrainBottom - kGap + kBannerTop - kGap) / 2;

// The right column is as wide as the lever's panel.
constexpr float kRightColumnWidth = 1.7f;
constexpr float kRightColumnInset = kGap + kRightColumnWidth / 2;
constexpr float kFireGaugeY = kTop - kGap - 2.4f * kFireGaugeScale / 2;
constexpr float kModeButtonY = -3.35f;

constexpr float kAcornHalfWidth = 0.7f;

// A piece's size at its template's scale, and the smaller side of its picture or tap box when
// it is a button that grows (0 when it does not).
struct Size {
    float width;
    float height;
    float finger_side;
};

constexpr std::size_t kPieces = static_cast<std::size_t>(Piece::sell_button) + 1;

constexpr std::array<Size, kPieces> kSizes{{
    {kLaneWidth, 10, 0},                                              // column_main
    {kLaneWidth, 10, 0},                                              // column_side
    {4.4f * kHeartPanelScale, 1.06f * kHeartPanelScale, 0},           // heart_panel
    {kHeartCountWidth, kHeartCountHeight, 0},                         // heart_count
    {1.0f, 1.04f, 1.0f},                                              // heart_plus
    {1.109f, 1.149f, 1.104f},                                         // gear
    {2.4f * kFireGaugeScale, 2.4f * kFireGaugeScale, 0},              // fire_gauge
    {1.3f, 1.32f, 1.3f},                                              // sp_button
    {1.8f * kSpItemScale, 1.8f * kSpItemScale, 1.7f * kSpItemScale},  // sp_item
    {1.8f * kSpItemScale, 1.1f * kSpItemScale, 0},                    // sp_timer
    {2.0f, 0.84f, 0},                                                 // compass
    {3.0f * kStationGaugeScale, 1.1f * kStationGaugeScale, 0},        // station_gauge
    {1.9f * kSpeedGaugeScale, 2.0f * kSpeedGaugeScale, 0},            // speed_gauge
    {kNotchWordsWidth, 0.6f - kNotchWordsY + 0.25f, 1.2f},            // notch_up
    {kNotchWordsWidth, 0.6f - kNotchWordsY + 0.25f, 1.2f},            // notch_down
    {kRightColumnWidth, 4.5f, 0},                                     // lever
    {1.6f, 1.5f, 1.5f},                                               // mode_button
    {1.1f, 1.14f, 1.1f},                                              // howto
    {1.1f, 1.14f, 1.1f},                                              // review_star
    {1.8f, 0.92f, 0.92f},                                             // sell_button
}};

constexpr const Size& size_of(Piece piece) {
    return kSizes[static_cast<std::size_t>(piece)];
}

struct Arrangement {
    std::array<Spot, kPieces> spots{};
    bool fits = true;

    Spot& operator[](Piece piece) { return spots[static_cast<std::size_t>(piece)]; }
};

// Lays every piece out for a window of half width `half` with buttons grown to `side`.
Arrangement arrange(float half, float side) {
    Arrangement a;
    const auto sized = [&](Piece piece) -> Spot& {
        const Size& size = size_of(piece);
        Spot& s = a[piece];
        s.grow = size.finger_side > 0 ? std::max(1.0f, side / size.finger_side) : 1.0f;
        s.width = size.width * s.grow;
        s.height = size.height * s.grow;
        return s;
    };
    const float left = -half;
    const float right = half;
    const auto lane = [&](Piece piece, float inset) {
        Spot& s = sized(piece);
        s.x = left + inset;
    };
    lane(Piece::column_main, kMainLaneInset);
    lane(Piece::column_side, kSideLaneInset);

    // Flows: `from_left` puts a piece's left side at `edge` and moves `edge` past it;
    // `from_right` does the same leftward.
    const auto from_left = [&](float& edge, Piece piece, float y) {
        Spot& s = sized(piece);
        s.x = edge + s.width / 2;
        s.y = y;
        edge += s.width + kGap;
    };
    const auto from_right = [&](float& edge, Piece piece, float y) {
        Spot& s = sized(piece);
        s.x = edge - s.width / 2;
        s.y = y;
        edge -= s.width + kGap;
    };
    const float inner_left = left + kColumnInset;
    const float inner_right = right - kRightColumnInset - kRightColumnWidth / 2 - kGap;

    // The right column.
    Spot& fire = sized(Piece::fire_gauge);
    fire.x = right - kRightColumnInset;
    fire.y = kFireGaugeY;
    Spot& lever = sized(Piece::lever);
    lever.x = right - kRightColumnInset;
    lever.y = 0.5f;
    Spot& mode = sized(Piece::mode_button);
    mode.x = right - kRightColumnInset;
    mode.y = kModeButtonY;

    // Row one: hearts on the left, the gear and how-to on the right.
    float row_one_left = inner_left;
    from_left(row_one_left, Piece::heart_panel, kRowOneY);
    from_left(row_one_left, Piece::heart_count, kRowOneY);
    from_left(row_one_left, Piece::heart_plus, kRowOneY);
    float row_one_right = inner_right;
    from_right(row_one_right, Piece::gear, kRowOneY);
    from_right(row_one_right, Piece::howto, kRowOneY);
    a.fits = a.fits && row_one_left <= row_one_right + kGap;

    // Row two, on top of the train: the SP star (or an item's button over its countdown) and
    // the compass over the station gauge on the left; the speed gauge and the notch buttons,
    // with their words under them, on the right.
    float row_two_left = inner_left;
    const float sp_column = std::max(size_of(Piece::sp_item).width, sized(Piece::sp_button).width);
    const float sp_x = row_two_left + sp_column / 2;
    Spot& timer = sized(Piece::sp_timer);
    timer.x = sp_x;
    timer.y = kRowTwoBottom + timer.height / 2;
    Spot& item = sized(Piece::sp_item);
    item.x = sp_x;
    item.y = timer.y + timer.height / 2 + kGap + item.height / 2;
    Spot& star = a[Piece::sp_button];
    star.x = sp_x;
    star.y = item.y;
    row_two_left += sp_column + kGap;
    Spot& station = sized(Piece::station_gauge);
    Spot& compass = sized(Piece::compass);
    const float stack = std::max(station.width, compass.width);
    station.x = compass.x = row_two_left + stack / 2;
    station.y = kRowTwoBottom + 0.5f;
    compass.y = kTop - kGap - kLargestButton - kGap - compass.height / 2;
    row_two_left += stack + kGap;

    float row_two_right = inner_right;
    Spot& speed = sized(Piece::speed_gauge);
    from_right(row_two_right, Piece::speed_gauge, kRowTwoBottom + 0.1f + speed.height / 2);
    for (Piece notch : {Piece::notch_down, Piece::notch_up}) {
        Spot& s = sized(notch);
        // The button's centre, with its words' bottom on the row's floor.
        from_right(row_two_right, notch, kRowTwoBottom + (0.25f - kNotchWordsY) * s.grow);
    }
    a.fits = a.fits && row_two_left <= row_two_right + kGap;

    // On the road, beside the column and short of the acorns' place: the rating star and the
    // no-advert offer, which come only now and then.
    float road_left = inner_left;
    from_left(road_left, Piece::review_star, kRoadY);
    from_left(road_left, Piece::sell_button, kRoadY);
    a.fits = a.fits && road_left <= kAcornX - kAcornHalfWidth;
    return a;
}

}  // namespace

float finger_units(const shell::Screen& screen) {
    return shell::kFingerCssPixels / screen.css_pixels_per_unit;
}

float button_side(const shell::Screen& screen) {
    float side = std::min(finger_units(screen), kLargestButton);
    if (arrange(screen.half_width, side).fits) {
        return side;
    }
    // Too narrow for fingers this size: as large as fits.
    float low = 0;
    for (int i = 0; i < 24; ++i) {
        const float mid = (low + side) / 2;
        (arrange(screen.half_width, mid).fits ? low : side) = mid;
    }
    return low;
}

Spot spot(Piece piece, const shell::Screen& screen) {
    return arrange(screen.half_width, button_side(screen))[piece];
}

shell::PlaceRule rule(Piece piece) {
    return [piece](const shell::Screen& screen) {
        const Spot s = spot(piece, screen);
        shell::ScreenSpot placed;
        placed.x = s.x;
        placed.grow = s.grow;
        // The lanes rise, and the lever follows the child's drag.
        if (piece != Piece::column_main && piece != Piece::column_side && piece != Piece::lever) {
            placed.y = s.y;
        }
        return placed;
    };
}

}  // namespace content::layout
