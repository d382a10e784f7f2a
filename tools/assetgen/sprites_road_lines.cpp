// The bus line (three buses, the bus stop and the stop-request sign), the emergency line (an
// ambulance, a fire engine and a police car, each with its lights off and flashing) and the tram.
#include <array>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"
#include "road_kit.h"
#include "scenery_kit.h"

namespace assetgen {

namespace {

using road::ground;
using road::lamp;
using road::pane;
using road::panel;
using road::tyre;

// --- bus ------------------------------------------------------------------------------------

constexpr int kBusH = road_geometry::kBus.h_px;

// The liveries below are filled in by position, so the order of these fields matters.
struct BusLivery {
    Rgb body, band, roof;
};
// The position in this array becomes the number in the picture name, so new liveries belong at the
// end if existing buses are to keep their colours.
constexpr std::array<BusLivery, 3> kBuses{{{hex(0xF5F1E6), hex(0x3DB56A), hex(0x2E8F55)},
                                           {hex(0xF5F1E6), hex(0x2F7DE1), hex(0x1F5DB0)},
                                           {hex(0xF6C630), hex(0xE8473F), hex(0xF08A2C)}}};

// The three buses share this drawing and differ in the livery's three colours. The body panel goes
// first and everything else is laid on top of it, the tyres last so that they cover its lower
// edge.
void bus(cairo_t* cr, const BusLivery& l) {
    const double g = ground(kBusH);
    road::road_shadow(cr, 20, 500, g);
    panel(cr, 12, 18, 494, 150, 26, l.body);
    rounded_rect(cr, 40, 10, 440, 14, 7);
    fill_outlined(cr, l.roof, 4);
    // Starts and ends 4 inside the body panel, so that the panel's outline stays visible at both
    // ends.
    cairo_rectangle(cr, 16, 118, 486, 22);
    fill_plain(cr, l.band);
    // The windscreen with the driver, the route board above it, then the passengers' windows.
    pane(cr, 24, 34, 66, 76, 14, hex(0x9FD8F8));
    friendly_face(cr, 58, 76, 40);
    rounded_rect(cr, 30, 22, 54, 12, 4);
    fill_outlined(cr, palette::charcoal, 2.5);
    for (int i = 0; i < 6; ++i) {
        // A pitch of 58 with 48-wide panes leaves gaps of 10; the last pane ends at 488, inside
        // the body's right edge at 506.
        pane(cr, 150 + i * 58, 40, 48, 52, 9, hex(0xB8E4F0));
    }
    // The front door.
    rounded_rect(cr, 100, 38, 40, 112, 8);
    // The door spans y 38 to 150 and is painted after the colour band at 118 to 140, so it
    // interrupts the band.
    fill_outlined(cr, hex(0x9FD8F8), 4);
    set_colour(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 120, 40);
    cairo_line_to(cr, 120, 148);
    cairo_stroke(cr);
    lamp(cr, 26, 132, 9, palette::yellow);
    lamp(cr, 498, 132, 7, palette::red);
    rounded_rect(cr, 6, 150, 30, 14, 6);
    fill_outlined(cr, palette::grey, 3);
    tyre(cr, 110, g, 26, palette::grey);
    tyre(cr, 410, g, 26, palette::grey);
}

// The bus stop: a pole with a round sign and a timetable board.
void bus_stop(cairo_t* cr) {
    // The height is written out here, so it has to stay in step with the one in
    // road_geometry::kBusStop.
    const double g = ground(240);
    soft_shadow(cr, 60, g - 2, 34, 6, 0.25);
    rounded_rect(cr, 22, g - 16, 76, 16, 6);
    fill_outlined(cr, palette::grey, 4);
    // The pole runs from 60 down to g - 10, so its foot overlaps the base plate, which starts at g
    // - 16. Its top disappears under the round sign painted next.
    rounded_rect(cr, 54, 60, 12, g - 70, 5);
    fill_outlined(cr, palette::white, 3.5);
    circle(cr, 60, 50, 44);
    fill_outlined(cr, hex(0x2F7DE1), 5);
    circle(cr, 60, 50, 34);
    fill_outlined(cr, palette::white, 3);
    // A little bus on the sign.
    rounded_rect(cr, 36, 34, 48, 28, 7);
    fill_outlined(cr, hex(0x3DB56A), 3);
    rounded_rect(cr, 41, 39, 12, 10, 3);
    fill_plain(cr, palette::white);
    rounded_rect(cr, 57, 39, 22, 10, 3);
    fill_plain(cr, palette::white);
    circle(cr, 46, 63, 5);
    fill_outlined(cr, palette::charcoal, 2);
    circle(cr, 74, 63, 5);
    fill_outlined(cr, palette::charcoal, 2);
    panel(cr, 30, 118, 60, 50, 8, palette::cream);
    for (int row = 0; row < 4; ++row) {
        rounded_rect(cr, 38, 128 + row * 9, 44, 4, 2);
        fill_plain(cr, palette::grey);
    }
}

// The stop-request sign: a big glowing push button with rings of sound around it.
void stop_request(cairo_t* cr) {
    constexpr double c = 160;
    for (int ring = 0; ring < 3; ++ring) {
        // Starting a new sub-path keeps cairo from joining the two arcs with a straight line. They
        // run over the top and under the bottom of the button and leave the left and right open.
        cairo_new_sub_path(cr);
        // The radii are 118, 132 and 146. With a stroke 8 wide the outermost ring reaches 150 from
        // the centre at 160, so it stays clear of the left and top edges.
        cairo_arc(cr, c, c, 118 + ring * 14, -2.4, -0.74);
        cairo_new_sub_path(cr);
        cairo_arc(cr, c, c, 118 + ring * 14, 0.74, 2.4);
        // The rings fade outward, with opacities 0.9, 0.65 and 0.4.
        set_colour(cr, palette::orange, 0.9 - ring * 0.25);
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    circle(cr, c, c, 104);
    fill_gradient_outlined(cr, c - 104, hex(0xFFE37A), c + 104, hex(0xF6B830), 7);
    circle(cr, c, c, 70);
    fill_gradient_outlined(cr, c - 70, hex(0xFF7A6E), c + 70, hex(0xD8322E), 6);
    gloss(cr, c - 42, c - 54, 48, 22, 0.6);
    // A bell on the button.
    cairo_move_to(cr, c - 30, c + 22);
    cairo_curve_to(cr, c - 26, c - 38, c + 26, c - 38, c + 30, c + 22);
    cairo_close_path(cr);
    fill_outlined(cr, palette::white, 4);
    // The clapper's upper edge, at c + 30 - 8, just meets the mouth of the bell at c + 22.
    circle(cr, c, c + 30, 8);
    fill_outlined(cr, palette::white, 3);
}

// --- emergency vehicles ---------------------------------------------------------------------

constexpr int kKinkyuH = road_geometry::kKinkyu.h_px;

// Which of the two lamps of a light bar shine: none, the first or the second.
enum class Flash { off, a, b };

// Paints a dark base and two lamps that rise 8 above it; lamps that are not lit are mixed with
// grey. The callers paint it before the vehicle's cab or body, so that whatever reaches below the
// roof line, including the lower part of the glow, is covered.
void light_bar(cairo_t* cr, double x, double y, double w, Rgb first, Rgb second, Flash flash) {
    rounded_rect(cr, x, y, w, 16, 6);
    fill_outlined(cr, palette::charcoal, 3);
    const Rgb dim_first = mix(first, palette::grey, 0.55);
    const Rgb dim_second = mix(second, palette::grey, 0.55);
    const bool a = flash == Flash::a;
    const bool b = flash == Flash::b;
    // For a width of 70 the lamps span x + 3 to x + 34 and x + 36 to x + 67, which leaves a gap of
    // 2 between them.
    rounded_rect(cr, x + 3, y - 8, w / 2 - 4, 18, 7);
    fill_outlined(cr, a ? first : dim_first, 3);
    rounded_rect(cr, x + w / 2 + 1, y - 8, w / 2 - 4, 18, 7);
    fill_outlined(cr, b ? second : dim_second, 3);
    if (flash != Flash::off) {
        // The test on a alone is enough, because off has already been ruled out and b is the one
        // case left. The glow is centred a quarter of the width in from the lit end.
        const double cx = a ? x + w / 4 : x + w * 3 / 4;
        circle(cr, cx, y, 26);
        fill_plain(cr, a ? first : second, 0.28);
    }
}

void ambulance(cairo_t* cr, Flash flash) {
    const double g = ground(kKinkyuH);
    road::road_shadow(cr, 24, 380, g);
    // The base spans y 26 to 42 and the roof line is at 36, so the body outline painted next hides
    // the bottom of the bar.
    light_bar(cr, 120, 26, 70, palette::red, palette::red, flash);
    // The outline runs from the front sill up the nose, curves back into the roof at y 36, and
    // goes along to the straight rear. It is a path of its own because panel draws a box and could
    // not give the sloping front.
    cairo_move_to(cr, 22, 150);
    cairo_line_to(cr, 22, 92);
    cairo_curve_to(cr, 26, 66, 50, 40, 90, 36);
    cairo_line_to(cr, 376, 36);
    cairo_line_to(cr, 376, 150);
    cairo_close_path(cr);
    fill_gradient_outlined(cr, 36, palette::white, 150, hex(0xE6EAF0), 5);
    pane(cr, 46, 50, 60, 42, 12, hex(0x9FD8F8));
    friendly_face(cr, 78, 74, 30);
    cairo_rectangle(cr, 24, 104, 350, 14);
    fill_plain(cr, palette::red);
    pane(cr, 130, 52, 70, 38, 8, hex(0xB8E4F0));
    pane(cr, 220, 52, 70, 38, 8, hex(0xB8E4F0));
    // A star of help on the back door.
    star_path(cr, 336, 74, 22, 10, 6);
    fill_outlined(cr, hex(0x2F7DE1), 3);
    lamp(cr, 30, 130, 8, palette::yellow);
    tyre(cr, 86, g, 24, palette::grey);
    tyre(cr, 310, g, 24, palette::grey);
}

void fire_engine(cairo_t* cr, Flash flash) {
    const double g = ground(kKinkyuH);
    road::road_shadow(cr, 16, 388, g);
    // The ladder along the roof.
    rounded_rect(cr, 100, 22, 280, 16, 4);
    fill_outlined(cr, palette::grey, 3.5);
    // Rungs stand at 112, 134 and so on up to 354. The next would be at 376, which the strict
    // comparison leaves out.
    for (double x = 112; x < 376; x += 22) {
        cairo_rectangle(cr, x, 24, 5, 12);
        fill_plain(cr, palette::white);
    }
    // Comes after the ladder and before the cab, whose top at y 40 hides the lower 6 of the bar's
    // base.
    light_bar(cr, 28, 30, 56, palette::red, palette::red, flash);
    panel(cr, 16, 40, 110, 112, 18, hex(0xE23B30));
    // Starts at 120 while the cab ends at 126, so the two panels overlap and no gap shows between
    // them.
    panel(cr, 120, 56, 264, 96, 10, hex(0xE8473F));
    pane(cr, 28, 52, 70, 44, 12, hex(0x9FD8F8));
    friendly_face(cr, 62, 76, 32);
    cairo_rectangle(cr, 18, 112, 364, 10);
    fill_plain(cr, palette::white);
    for (int i = 0; i < 3; ++i) {
        rounded_rect(cr, 140 + i * 78, 66, 62, 36, 6);
        fill_outlined(cr, hex(0xC62E26), 3);
    }
    // The hose reel.
    circle(cr, 356, 84, 18);
    // The reel reaches from x 338 to 374 and lies over the end of the third locker, which stops at
    // 358, so it has to follow the lockers.
    fill_outlined(cr, palette::gold, 3.5);
    lamp(cr, 24, 132, 8, palette::yellow);
    tyre(cr, 76, g, 24, palette::grey);
    tyre(cr, 250, g, 24, palette::grey);
    tyre(cr, 320, g, 24, palette::grey);
}

void police_car(cairo_t* cr, Flash flash) {
    const double g = ground(kKinkyuH);
    road::road_shadow(cr, 30, 370, g);
    // The base ends at y 46, where the roof begins, so the bar rests on the roof instead of
    // sinking into it.
    light_bar(cr, 160, 30, 80, palette::red, palette::red, flash);
    cairo_move_to(cr, 100, 92);
    cairo_line_to(cr, 142, 46);
    cairo_line_to(cr, 262, 46);
    cairo_line_to(cr, 312, 92);
    cairo_close_path(cr);
    fill_outlined(cr, palette::white, 5);
    pane(cr, 122, 56, 70, 34, 8, hex(0x9FD8F8));
    friendly_face(cr, 158, 74, 28);
    pane(cr, 200, 56, 62, 34, 8, hex(0x9FD8F8));
    // Black below, white doors: the town police's two colours.
    panel(cr, 30, 90, 340, 58, 20, hex(0x2E2E3A));
    rounded_rect(cr, 120, 92, 170, 40, 6);
    fill_outlined(cr, palette::white, 3);
    // 205, 112 is the centre of the white door area, which spans x 120 to 290 and y 92 to 132.
    star_path(cr, 205, 112, 12, 5, 5);
    fill_outlined(cr, palette::gold, 2.5);
    lamp(cr, 40, 106, 8, palette::yellow);
    lamp(cr, 362, 106, 6, palette::red);
    tyre(cr, 90, g, 24, palette::grey);
    tyre(cr, 310, g, 24, palette::grey);
}

// --- tram -----------------------------------------------------------------------------------

constexpr int kTramH = road_geometry::kTram.h_px;

void tram(cairo_t* cr) {
    const double g = ground(kTramH);
    road::road_shadow(cr, 30, 450, g);
    // The pantograph up to the wire.
    set_colour(cr, palette::charcoal);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The feet of the pantograph are at y 50, below the body's top edge at 44. The body panel is
    // painted after them, so they seem to rise from behind the roof.
    cairo_move_to(cr, 210, 50);
    cairo_line_to(cr, 250, 14);
    cairo_line_to(cr, 290, 50);
    cairo_stroke(cr);
    rounded_rect(cr, 226, 8, 48, 8, 4);
    fill_outlined(cr, palette::charcoal, 2.5);
    panel(cr, 30, 44, 420, 160, 34, hex(0xF5E9C8));
    cairo_rectangle(cr, 34, 150, 412, 34);
    fill_plain(cr, hex(0x3DA07A));
    // Lies across the top edge of the body, from y 40 to 52, and so hides part of its outline.
    rounded_rect(cr, 60, 40, 360, 12, 6);
    fill_outlined(cr, hex(0x3DA07A), 3.5);
    pane(cr, 44, 66, 72, 70, 18, hex(0x9FD8F8));
    friendly_face(cr, 82, 104, 38);
    for (int i = 0; i < 4; ++i) {
        pane(cr, 140 + i * 70, 70, 54, 58, 10, hex(0xB8E4F0));
    }
    lamp(cr, 46, 170, 9, palette::yellow);
    lamp(cr, 436, 170, 7, palette::red);
    // The wheels form two pairs placed evenly about x 240, the middle of a body that runs from 30
    // to 450.
    for (double x : {100.0, 150.0, 330.0, 380.0}) {
        tyre(cr, x, g, 18, palette::grey);
    }
}

}  // namespace

void register_road_line_sprites(Catalogue& catalogue) {
    for (std::size_t i = 0; i < kBuses.size(); ++i) {
        // Copied so that the callback holds its own livery and no reference to the array element.
        const BusLivery l = kBuses[i];
        catalogue.add(road::road_picture("bus_" + std::to_string(i), road_geometry::kBus,
                                         [l](cairo_t* cr) { bus(cr, l); }));
    }
    catalogue.add(road::road_picture("bus_stop", road_geometry::kBusStop, bus_stop));
    catalogue.add(road::road_picture("bus_tomari_sign", road_geometry::kStopRequest, stop_request));

    using Draw = void (*)(cairo_t*, Flash);
    // The three drawers share one signature, which lets a single loop register them. The order
    // sets the number in the name: 0 ambulance, 1 fire engine, 2 police car.
    const Draw vehicles[] = {ambulance, fire_engine, police_car};
    for (int i = 0; i < 3; ++i) {
        const Draw draw = vehicles[i];
        const std::string name = "kinkyu_" + std::to_string(i);
        // The suffix is appended to the name, so the unlit picture keeps the bare name: kinkyu_1,
        // kinkyu_1_a and kinkyu_1_b. All three use the same geometry and differ in the light bar
        // alone, so switching between them makes the lamps blink without moving the vehicle.
        const std::pair<const char*, Flash> frames[] = {
            {"", Flash::off}, {"_a", Flash::a}, {"_b", Flash::b}};
        for (const auto& [suffix, flash] : frames) {
            // The callback takes copies of the function pointer and of the flash state, the latter
            // under the new name f, since flash is a structured binding and not an ordinary
            // variable.
            catalogue.add(road::road_picture(name + suffix, road_geometry::kKinkyu,
                                             [draw, f = flash](cairo_t* cr) { draw(cr, f); }));
        }
    }
    catalogue.add(road::road_picture("tram", road_geometry::kTram, tram));

    // Every line at its lane's height and depth, so the road's heights can be judged together.
    PreviewDef preview{"road lines on bg0", {}};
    const struct {
        const char* layer;
        double y, z;
    } layers[] = {{"bg0_sky", -0.7, 65},   {"bg0_bg05", 0.6, 60},   {"bg0_bg04", -0.74, 55},
                  {"bg0_bg03", -0.74, 50}, {"bg0_bg02", -0.74, 45}, {"bg0_bg01", -0.74, 40},
                  {"bg0_bg00", -0.7, 35},  {"bg0_fb01", -0.74, 30}, {"bg0_fb02", -1.67, 25}};
    for (const auto& l : layers) {
        preview.items.push_back({l.layer, 0, l.y, l.z, kLayerScale, ""});
    }
    // Items refer to pictures by name, so renaming a picture in any register function means
    // changing it here too. From work_3 to bus_1 both y and z fall, as nearer lanes lie lower: the
    // tram at z 16.5 has y -2.65 and the bus at z 7 has -3.23. The list as a whole is not sorted
    // by z; tyrano_0 at 48 follows sl_0 at 32.5.
    const PreviewItem on_road[] = {{"sl_0", 0.9, -0.8, 32.5, kLayerScale, ""},
                                   {"tyrano_0", 5, 1.39, 48, 1, ""},
                                   {"ufo_0", -3, 3.28, 27, 1, ""},
                                   {"work_3", -8, -2.05, 20, 1, ""},
                                   {"car_0_7", 5, -2.4, 18, 1, ""},
                                   {"tram", 9, -2.65, 16.5, 1, ""},
                                   {"car_1_3", -1.5, -2.6, 15, 1, ""},
                                   {"kinkyu_1_a", 1.5, -2.77, 13, 1, ""},
                                   {"car_1_24", -4.5, -2.9, 11, 1, ""},
                                   {"car_0_45", 6, -3.07, 9, 1, ""},
                                   {"bus_1", -7, -3.23, 7, 1, ""},
                                   {"bus_stop", -3.3, -3.27, 5, 1, ""},
                                   {"donguri_0", 3.5, -2.5, 6, 1, ""}};
    for (const PreviewItem& item : on_road) {
        preview.items.push_back(item);
    }
    // The preview is moved into the catalogue, so items have to be added before this call.
    catalogue.add(std::move(preview));
}

}  // namespace assetgen
