// The two car streams' 120 cars: ten body shapes, twelve colours, two-tone roofs, stripes, hub
// colours and roof extras, so that no two cars of the road are the same. They face left.
#include <array>
#include <string>

#include "catalogue.h"
#include "draw_kit.h"
#include "road_kit.h"

namespace assetgen {

namespace {

using road::ground;
using road::lamp;
using road::pane;
using road::panel;
using road::tyre;

// Builds the cars of both streams from a table of body shapes and a rule that turns a running
// picture number into colours and trim. The registration loop numbers the cars across both
// streams, asks for the look of each number and stores that look inside the drawing callback.
// Drawing then depends on nothing but the stored look, so a car comes out the same each time. The
// painter works from back to front, with later parts covering the rough edges of earlier ones.
constexpr int kCarH = road_geometry::kCar[0].h_px;
constexpr int kCarsPerStream = 60;
constexpr int kShapes = 10;

// Selects branches spread over several functions: dome changes the cab outline, box changes the
// windows, bed and the taxi's chequers are painted with the body, and rack, spoiler and the taxi
// sign go on before the cab.
enum class Extra { none, bed, dome, rack, spoiler, box, taxi };

// Coordinates are in picture units with y growing downward. In every row x runs in the order
// front, cab_front_bottom, cab_front_top, cab_rear_top, cab_rear_bottom, rear, and cab_top is
// smaller than body_top; the widths and heights computed while drawing rely on this.
struct CarShape {
    double front, rear;  // body x extents; the front is on the left
    double body_top, body_bottom;
    double cab_front_bottom, cab_front_top, cab_rear_top, cab_rear_bottom, cab_top;
    double wheel_r, wheel_front, wheel_rear;
    Extra extra;
};

// The row number is the shape number from look_of, so reordering rows gives existing car names
// other bodies. A row too few would still compile and leave a shape of zeros.
constexpr std::array<CarShape, kShapes> kShapesTable{{
    {22, 278, 66, 114, 80, 112, 200, 238, 30, 20, 70, 232, Extra::none},     // saloon
    {40, 262, 68, 114, 92, 120, 246, 256, 28, 20, 86, 220, Extra::none},     // hatchback
    {24, 276, 64, 114, 40, 90, 266, 272, 14, 20, 72, 230, Extra::none},      // people carrier
    {30, 272, 70, 112, 34, 46, 120, 124, 20, 18, 72, 228, Extra::bed},       // small truck
    {40, 262, 74, 112, 66, 108, 192, 244, 24, 20, 84, 220, Extra::dome},     // round beetle
    {26, 274, 60, 108, 68, 96, 260, 266, 18, 24, 76, 226, Extra::rack},      // off-roader
    {14, 286, 80, 116, 98, 150, 214, 254, 48, 19, 62, 238, Extra::spoiler},  // sports car
    {20, 280, 60, 114, 24, 62, 274, 278, 12, 20, 66, 234, Extra::box},       // delivery van
    {22, 278, 66, 114, 80, 112, 200, 238, 30, 20, 70, 232, Extra::taxi},     // taxi
    {62, 238, 72, 112, 80, 104, 196, 222, 24, 18, 98, 204, Extra::none},     // bubble car
}};

// Holds its own copy of the shape, so a callback that captures a look by value needs nothing else.
struct CarLook {
    CarShape shape;
    Rgb body;
    Rgb roof;
    Rgb stripe;
    bool striped;
    Rgb hub;
    Rgb glass;
};

constexpr std::array<Rgb, 4> kHubs{hex(0xE9EDF2), hex(0xF6C630), hex(0xE8473F), hex(0x2F7DE1)};
constexpr std::array<Rgb, 3> kGlass{hex(0x9FD8F8), hex(0xB8E4F0), hex(0x8CC4F0)};

// Expects 0 to 119, first stream first. Picture 84 is shape 4 and, with twelve colours, colour (8
// + 28) % 12 = 0. Neither the roof test nor the stripe test holds for it, but it belongs to the
// second stream, so both are turned round and it gets a cream roof and a stripe.
CarLook look_of(int picture) {
    const int shape = picture % kShapes;
    // Every shape comes in every colour once; the shift spreads the colours over both streams.
    const int colour = (picture / kShapes + 7 * shape) % road::kBodyColours;
    // The second stream turns the roof and stripe choices round, so equal colours of the two
    // streams still differ over much of the picture.
    const bool second_stream = picture >= kCarsPerStream;
    CarLook l;
    l.shape = kShapesTable[static_cast<std::size_t>(shape)];
    l.body = road::body_colour(colour);
    // Comparing with != flips the result for the second stream and leaves the first stream's as it
    // is.
    const bool two_tone = ((colour + shape) % 3 == 0) != second_stream;
    l.roof = two_tone ? palette::cream : l.body;
    l.striped = (colour % 4 == 1 || colour % 4 == 2) != second_stream;
    // The index can run past the last colour, so this relies on body_colour accepting such values.
    l.stripe = road::body_colour(colour + 5);
    l.hub = kHubs[static_cast<std::size_t>((picture / 3) % 4)];
    l.glass = kGlass[static_cast<std::size_t>(picture % 3)];
    return l;
}

// Leaves a closed path for the caller to fill or clip. The inset moves the sides and top inward
// but not the base, which lies 4 below body_top so that the body panel painted later hides the
// joint.
void cab_path(cairo_t* cr, const CarShape& s, double inset) {
    const double base = s.body_top + 4;
    cairo_move_to(cr, s.cab_front_bottom + inset, base);
    if (s.extra == Extra::dome) {
        // The curve does not reach its control height: for the beetle, with base 78 and cab_top
        // 24, the highest point is at about 37.5.
        cairo_curve_to(cr, s.cab_front_top - 10 + inset, s.cab_top + inset, s.cab_rear_top,
                       s.cab_top + inset, s.cab_rear_bottom - inset, base);
    } else {
        cairo_line_to(cr, s.cab_front_top + inset * 0.5, s.cab_top + inset);
        cairo_line_to(cr, s.cab_rear_top - inset * 0.5, s.cab_top + inset);
        cairo_line_to(cr, s.cab_rear_bottom - inset, base);
    }
    cairo_close_path(cr);
}

void windows(cairo_t* cr, const CarLook& l) {
    const CarShape& s = l.shape;
    if (s.extra == Extra::box) {
        // Only the cab has glass; the load space is closed.
        pane(cr, s.cab_front_top - 6, s.cab_top + 10, 52, s.body_top - s.cab_top - 10, 8, l.glass);
        return;
    }
    // The two panes are simple boxes that stick out 10 past the lower cab corners; the inset clip
    // cuts them to the slope of the cab and leaves a roof-coloured frame around them. The clip is
    // lifted before the face so that it cannot cut into it.
    cairo_save(cr);
    cab_path(cr, s, 9);
    cairo_clip(cr);
    const double mid = (s.cab_front_top + s.cab_rear_top) / 2;
    const double top = s.cab_top + 9;
    const double bottom = s.body_top + 4;
    rounded_rect(cr, s.cab_front_bottom - 10, top, mid - 4 - (s.cab_front_bottom - 10),
                 bottom - top, 6);
    fill_gradient_outlined(cr, top, lighter(l.glass, 0.35), bottom, l.glass, 3.5);
    rounded_rect(cr, mid + 4, top, s.cab_rear_bottom + 10 - mid - 4, bottom - top, 6);
    fill_gradient_outlined(cr, top, lighter(l.glass, 0.35), bottom, l.glass, 3.5);
    cairo_restore(cr);
    // The driver's friendly face looks out of the front window.
    const double face_x = (s.cab_front_top + mid) / 2 + 2;
    // The size follows the window height up to 30. The saloon's window is 31 high and reaches the
    // limit; the sports car's is 27 and gives 29.7.
    friendly_face(cr, face_x, (top + bottom) / 2 + 2, std::min(30.0, (bottom - top) * 1.1));
}

void extras_on_roof(cairo_t* cr, const CarLook& l) {
    const CarShape& s = l.shape;
    if (s.extra == Extra::rack) {
        rounded_rect(cr, s.cab_front_top + 10, s.cab_top - 10,
                     s.cab_rear_top - s.cab_front_top - 20, 7, 3);
        fill_outlined(cr, palette::charcoal, 3);
    }
    if (s.extra == Extra::taxi) {
        const double cx = (s.cab_front_top + s.cab_rear_top) / 2;
        rounded_rect(cr, cx - 22, s.cab_top - 16, 44, 16, 6);
        fill_outlined(cr, palette::white, 3.5);
        circle(cr, cx, s.cab_top - 8, 4);
        fill_plain(cr, palette::red);
    }
    if (s.extra == Extra::spoiler) {
        rounded_rect(cr, s.rear - 34, s.body_top - 16, 30, 7, 3);
        fill_outlined(cr, darker(l.body, 0.3), 3);
        cairo_rectangle(cr, s.rear - 24, s.body_top - 10, 5, 10);
        fill_outlined(cr, darker(l.body, 0.3), 2.5);
    }
}

void car(cairo_t* cr, const CarLook& l) {
    const CarShape& s = l.shape;
    // Both streams use the height of the first kCar entry, so the two entries must agree for the
    // tyres to stand on the ground in both.
    const double g = ground(kCarH);
    road::road_shadow(cr, s.front + 6, s.rear - 6, g);
    extras_on_roof(cr, l);
    cab_path(cr, s, 0);
    fill_gradient_outlined(cr, s.cab_top, lighter(l.roof, 0.3), s.body_top, l.roof, 5);
    windows(cr, l);
    // Must follow the cab and windows, whose lower edges reach 4 below body_top and are covered
    // here.
    panel(cr, s.front, s.body_top, s.rear - s.front, s.body_bottom - s.body_top, 18, l.body);
    if (s.extra == Extra::bed) {
        // The open load bed behind the cab, with its tailgate rail.
        cairo_rectangle(cr, s.cab_rear_bottom + 8, s.body_top - 14, s.rear - s.cab_rear_bottom - 14,
                        14);
        fill_outlined(cr, lighter(l.body, 0.15), 4);
    }
    if (l.striped) {
        const double y = (s.body_top + s.body_bottom) / 2 - 4;
        cairo_rectangle(cr, s.front + 6, y, s.rear - s.front - 12, 9);
        fill_plain(cr, l.stripe);
    }
    if (s.extra == Extra::taxi) {
        // Two staggered rows of six squares. On the taxi the lower row spans y 81 to 88 and a
        // stripe starts at 86, so the squares have to be painted after it.
        for (int i = 0; i < 12; ++i) {
            cairo_rectangle(cr, s.front + 40 + i * 16, s.body_top + 8 + (i % 2) * 7, 8, 7);
            fill_plain(cr, palette::ink);
        }
    }
    // The door seam, handle and bumpers.
    const double door_x = (s.cab_front_top + s.cab_rear_top) / 2;
    set_colour(cr, darker(l.body, 0.35));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, door_x, s.body_top + 6);
    cairo_line_to(cr, door_x, s.body_bottom - 10);
    cairo_stroke(cr);
    rounded_rect(cr, door_x + 8, s.body_top + 10, 16, 5, 2.5);
    fill_plain(cr, darker(l.body, 0.35));
    rounded_rect(cr, s.front - 6, s.body_bottom - 16, 22, 12, 5);
    fill_outlined(cr, palette::grey, 3);
    rounded_rect(cr, s.rear - 16, s.body_bottom - 16, 22, 12, 5);
    fill_outlined(cr, palette::grey, 3);
    lamp(cr, s.front + 12, s.body_top + 14, 8, palette::yellow);
    lamp(cr, s.rear - 8, s.body_top + 14, 6, palette::red);
    tyre(cr, s.wheel_front, g, s.wheel_r, l.hub);
    tyre(cr, s.wheel_rear, g, s.wheel_r, l.hub);
}

}  // namespace

void register_road_car_sprites(Catalogue& catalogue) {
    for (int stream = 0; stream < 2; ++stream) {
        for (int i = 0; i < kCarsPerStream; ++i) {
            // Car 24 of stream 1 becomes picture 84. The number must run on across the streams, or
            // the second would repeat the first.
            const CarLook l = look_of(stream * kCarsPerStream + i);
            catalogue.add(
                road::road_picture("car_" + std::to_string(stream) + "_" + std::to_string(i),
                                   road_geometry::kCar[stream], [l](cairo_t* cr) { car(cr, l); }));
        }
    }
}

}  // namespace assetgen
