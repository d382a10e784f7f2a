// The stations: the one the ride starts from, the one the station button drops, and the
// station gauge's seven pictures of the station drawing near.
#include <cmath>
#include <numbers>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"

namespace assetgen {

namespace {

// Paints two station scenes and a row of small gauge panels with cairo, and registers each as a
// name, a size and a drawing callback. A StationLook supplies colours plus the optional tower and
// flags. station() then layers canopies, building, platform and furniture at fixed pixel
// positions, so that later parts cover the joins of earlier ones. Standing objects share one floor
// line, kGround - 34 = 338. The gauge panels come from a single routine that places the engine and
// its trail of dots from an index.
constexpr int kStationW = 900;
constexpr int kStationH = 420;
// The platform's top edge. The game puts the sprite's bottom 48 px below the top of the track
// layer, which is in front and hides what lies below this line.
constexpr double kGround = 372;
// Narrow enough to stay clear of the speed gauge on a 16:9 screen.
constexpr int kGaugeW = 300;
constexpr int kGaugeH = 110;

// Looks are written as positional lists at registration, so swapping two colour fields here would
// exchange paints without any compile error.
struct StationLook {
    Rgb roof;
    Rgb wall;
    Rgb canopy;
    bool tower;    // a clock tower on the building
    bool bunting;  // flags strung along the canopies, for the day's first departure
};

void platform(cairo_t* cr) {
    // The slab begins at 338 and is 420 - 372 + 40 = 88 high, so it ends at 426, below the image's
    // edge at 420. Its bottom outline is cut off and the platform seems to carry on downwards.
    rounded_rect(cr, 14, kGround - 34, kStationW - 28, kStationH - kGround + 40, 8);
    fill_gradient_outlined(cr, kGround - 34, hex(0xD9D4CC), kStationH, hex(0xA8A198), 6);
    cairo_rectangle(cr, 20, kGround - 34, kStationW - 40, 12);
    fill_plain(cr, hex(0xF1EDE6));
    // The yellow line children are told to stay behind.
    cairo_rectangle(cr, 20, kGround - 14, kStationW - 40, 7);
    fill_plain(cr, hex(0xFFD43B));
}

void canopy(cairo_t* cr, double x0, double x1, const StationLook& look) {
    // For the span 40 to 330 the posts stand at 70, 180 and 290; the next, at 400, fails the test.
    // Their tops at 206 are covered by the roof band painted next, which reaches 214.
    for (double x = x0 + 30; x < x1 - 10; x += 110) {
        rounded_rect(cr, x - 7, 206, 14, kGround - 34 - 206, 4);
        fill_outlined(cr, hex(0x6E6A80), 4);
    }
    rounded_rect(cr, x0, 186, x1 - x0, 28, 10);
    fill_gradient_outlined(cr, 186, lighter(look.canopy, 0.15), 214, darker(look.canopy, 0.1), 6);
    // Scalloped edge under the canopy, as on old wooden stations.
    for (double x = x0 + 16; x < x1 - 8; x += 26) {
        // Without a new sub-path cairo would draw a straight line from the previous scallop to
        // this arc. Angles 0 to pi give the lower half circle because y grows downwards.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, 214, 11, 0, std::numbers::pi);
        cairo_close_path(cr);
    }
    fill_outlined(cr, palette::white, 3);
    if (look.bunting) {
        const Rgb flags[] = {palette::red, palette::yellow, palette::sky_blue, palette::green,
                             palette::pink};
        int i = 0;
        // Flags are 24 wide on a 30 px step, leaving gaps of 6. The bound keeps the last flag's
        // right corner inside the canopy: for 40 to 330 it starts at 290 and ends at 314.
        for (double x = x0 + 10; x < x1 - 24; x += 30, ++i) {
            cairo_move_to(cr, x, 222);
            cairo_line_to(cr, x + 24, 222);
            cairo_line_to(cr, x + 12, 246);
            cairo_close_path(cr);
            fill_outlined(cr, flags[i % 5], 3);
        }
    }
}

void bench(cairo_t* cr, double x) {
    rounded_rect(cr, x, kGround - 68, 70, 12, 5);
    fill_outlined(cr, hex(0xC77B3F), 4);
    rounded_rect(cr, x, kGround - 92, 70, 12, 5);
    fill_outlined(cr, hex(0xC77B3F), 4);
    for (double leg : {x + 10, x + 56}) {
        rounded_rect(cr, leg, kGround - 58, 6, 24, 2);
        fill_outlined(cr, hex(0x6E6A80), 3);
    }
}

void flower_pot(cairo_t* cr, double x, Rgb bloom) {
    for (int i = 0; i < 3; ++i) {
        // The leaf circles are 14 apart with radius 11, so they overlap and are filled together as
        // one path. The pot is drawn afterwards and hides their lower edge.
        circle(cr, x - 14 + 14 * i, kGround - 70 - (i == 1 ? 8 : 0), 11);
    }
    fill_silhouette(cr, palette::leaf, 4);
    for (int i = 0; i < 3; ++i) {
        circle(cr, x - 14 + 14 * i, kGround - 74 - (i == 1 ? 8 : 0), 5);
        fill_plain(cr, bloom);
    }
    cairo_move_to(cr, x - 22, kGround - 62);
    cairo_line_to(cr, x + 22, kGround - 62);
    cairo_line_to(cr, x + 16, kGround - 34);
    cairo_line_to(cr, x - 16, kGround - 34);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xE07A4A), 4);
}

// The station's name board: its stripe and arrows say "station" without any letters.
void name_board(cairo_t* cr, double cx) {
    for (double x : {cx - 50, cx + 44}) {
        rounded_rect(cr, x, 264, 8, kGround - 34 - 264, 3);
        fill_outlined(cr, hex(0x6E6A80), 3);
    }
    rounded_rect(cr, cx - 72, 232, 144, 56, 10);
    fill_outlined(cr, palette::white, 5);
    cairo_rectangle(cr, cx - 69, 268, 138, 10);
    fill_plain(cr, hex(0x34A853));
    circle(cr, cx, 252, 12);
    fill_outlined(cr, hex(0x2F62D8), 3);
    // dir mirrors one triangle about cx: with -1 the base is at cx - 40 and the tip at cx - 56, so
    // both arrows point outwards.
    for (double dir : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + dir * 40, 246);
        cairo_line_to(cr, cx + dir * 56, 252);
        cairo_line_to(cr, cx + dir * 40, 258);
        cairo_close_path(cr);
        fill_plain(cr, palette::ink);
    }
}

void clock_face(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    fill_outlined(cr, palette::white, 5);
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * std::numbers::pi * i / 12;
        // Dots sit at 78 % of the radius, 30 degrees apart. Each third one falls on a quarter of
        // the dial and is drawn larger.
        circle(cr, cx + r * 0.78 * std::cos(a), cy + r * 0.78 * std::sin(a),
               i % 3 == 0 ? 2.8 : 1.6);
        fill_plain(cr, palette::ink);
    }
    set_colour(cr, palette::ink);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.62);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.45, cy + r * 0.1);
    cairo_stroke(cr);
}

void building(cairo_t* cr, const StationLook& look) {
    const double x0 = 310;
    const double x1 = 590;
    const double cx = (x0 + x1) / 2;
    if (look.tower) {
        // The tower ends at 154, just below the wall's top at 150, so the wall painted next hides
        // its foot.
        rounded_rect(cr, cx - 46, 40, 92, 114, 8);
        fill_gradient_outlined(cr, 40, lighter(look.wall, 0.1), 154, darker(look.wall, 0.08), 6);
        cairo_move_to(cr, cx - 58, 48);
        cairo_line_to(cr, cx, 8);
        cairo_line_to(cr, cx + 58, 48);
        cairo_close_path(cr);
        fill_outlined(cr, look.roof, 6);
        clock_face(cr, cx, 92, 28);
    }
    rounded_rect(cr, x0, 150, x1 - x0, kGround - 34 - 150, 10);
    fill_gradient_outlined(cr, 150, lighter(look.wall, 0.1), kGround - 34, darker(look.wall, 0.1),
                           6);
    // Windows either side of a big arched doorway.
    for (double x : {x0 + 30, x1 - 90}) {
        rounded_rect(cr, x, 200, 60, 62, 12);
        fill_gradient_outlined(cr, 200, hex(0xCDEFFF), 262, hex(0x8FD0F5), 5);
        gloss(cr, x + 8, 208, 24, 7, 0.7);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, 236, 40, std::numbers::pi, 2 * std::numbers::pi);
    cairo_line_to(cr, cx + 40, kGround - 34);
    cairo_line_to(cr, cx - 40, kGround - 34);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xA0623A), 5);
    circle(cr, cx + 26, 290, 4.5);
    fill_plain(cr, palette::gold);

    cairo_move_to(cr, x0 - 36, 160);
    // With a tower the ridge stops at 100, below the tower clock's centre at 92; a ridge at 70
    // would cover the hands. Without one, the taller gable makes room for the clock drawn on it
    // below, which spans 102 to 150.
    cairo_line_to(cr, cx, look.tower ? 100 : 70);
    cairo_line_to(cr, x1 + 36, 160);
    cairo_close_path(cr);
    fill_gradient_outlined(cr, 70, lighter(look.roof, 0.15), 160, darker(look.roof, 0.1), 7);
    if (!look.tower) {
        clock_face(cr, cx, 126, 24);
    }
}

// The canopies run 20 px behind the building (330 against 310, 570 against 590), so they must be
// painted before it. The platform follows to cover the feet of walls and posts, and the furniture
// comes last, in front.
void station(cairo_t* cr, const StationLook& look) {
    canopy(cr, 40, 330, look);
    canopy(cr, 570, 860, look);
    building(cr, look);
    platform(cr);
    bench(cr, 140);
    flower_pot(cr, 250, palette::pink);
    flower_pot(cr, 640, palette::yellow);
    name_board(cr, 760);
}

SpriteDef station_sprite(std::string name, StationLook look) {
    // The look is captured by value because the callback outlives this function's parameter.
    SpriteDef def{std::move(name), kStationW, kStationH,
                  [look](cairo_t* cr) { station(cr, look); }};
    def.pivot = {0.5, 0};
    return def;
}

// The small engine of the gauge, side on and facing left like the ride's trains.
void gauge_engine(cairo_t* cr, double cx, double base) {
    rounded_rect(cr, cx - 18, base - 50, 12, 18, 3);
    fill_outlined(cr, palette::charcoal, 4);
    rounded_rect(cr, cx - 30, base - 36, 48, 26, 10);
    fill_outlined(cr, hex(0x2F62D8), 4);
    rounded_rect(cr, cx + 10, base - 50, 24, 40, 6);
    fill_outlined(cr, hex(0xE8443A), 4);
    circle(cr, cx - 26, base - 23, 13);
    fill_outlined(cr, hex(0xFBF7EE), 4);
    friendly_face(cr, cx - 27, base - 22, 18);
    for (double x : {cx - 16, cx + 2, cx + 20}) {
        circle(cr, x, base - 6, 7);
        fill_outlined(cr, palette::red, 3);
    }
}

void gauge_station(cairo_t* cr, double cx, double base) {
    rounded_rect(cr, cx - 24, base - 36, 48, 34, 4);
    fill_outlined(cr, hex(0xFFF1CF), 4);
    cairo_move_to(cr, cx - 32, base - 32);
    cairo_line_to(cr, cx, base - 58);
    cairo_line_to(cr, cx + 32, base - 32);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xE8443A), 4);
    rounded_rect(cr, cx - 8, base - 24, 16, 22, 4);
    fill_outlined(cr, hex(0xA0623A), 3);
}

// Picture `index` of the gauge: 0 with the train at the station, 6 with it farthest away. The
// dots left between them count down as the station comes near.
void station_gauge(cairo_t* cr, int index) {
    constexpr double kW = kGaugeW;
    constexpr double kH = kGaugeH;
    rounded_rect(cr, 8, 12, kW - 12, kH - 16, 40);
    fill_plain(cr, hex(0x2A1E38), 0.3);
    rounded_rect(cr, 5, 6, kW - 12, kH - 16, 40);
    fill_gradient_outlined(cr, 6, hex(0xFFFBEF), kH - 10, hex(0xFFE9B8), 6);

    constexpr double kBase = 84;
    constexpr double kStationX = 46;
    constexpr double kStep = 26;
    // The engine's centre moves from 102 at index 0 to 258 at index 6. Its cab reaches 34 px
    // further right, to 292, and the panel ends at 293, so a larger step or an eighth picture
    // would not fit.
    const double train_x = kStationX + 56 + index * kStep;
    rounded_rect(cr, 30, kBase - 2, kW - 60, 8, 4);
    fill_outlined(cr, hex(0x9A8F86), 3);
    // One dot per step: index 3 puts the engine at 180 and dots at 84, 110 and 136. Index 0 draws
    // none and gets the stars below instead.
    for (int d = 0; d < index; ++d) {
        circle(cr, kStationX + 38 + d * kStep, kBase + 2, 7);
        fill_outlined(cr, hex(0xFF9A2E), 3);
    }
    gauge_station(cr, kStationX, kBase);
    gauge_engine(cr, train_x, kBase);
    if (index == 0) {
        for (const Point& p : {Point{84, 22}, Point{146, 30}, Point{22, 30}}) {
            star_path(cr, p.x, p.y, 10, 4, 4);
            fill_outlined(cr, palette::yellow, 2.5);
        }
    }
}

}  // namespace

void register_station_sprites(Catalogue& catalogue) {
    catalogue.add(
        station_sprite("eki_start", {hex(0x2F62D8), hex(0xFFF1CF), hex(0x34A853), true, true}));
    catalogue.add(
        station_sprite("eki", {hex(0xE8443A), hex(0xFFF6E0), hex(0x7A4FD0), false, false}));
    // The count must agree with the range station_gauge() is laid out for, 0 to 6.
    for (int i = 0; i < 7; ++i) {
        catalogue.add(SpriteDef{"ekigage_" + std::to_string(i), kGaugeW, kGaugeH,
                                [i](cairo_t* cr) { station_gauge(cr, i); }});
    }
}

}  // namespace assetgen
