#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "catalogue.h"

namespace assetgen {

// Picture-book palette: a few warm, saturated colours and one soft dark ink for outlines.
namespace palette {
inline constexpr Rgb ink{0.20, 0.14, 0.22};
inline constexpr Rgb white{1.0, 1.0, 1.0};
inline constexpr Rgb cream{1.0, 0.97, 0.88};
inline constexpr Rgb red{0.91, 0.22, 0.22};
inline constexpr Rgb pink{1.0, 0.62, 0.70};
inline constexpr Rgb orange{1.0, 0.58, 0.16};
inline constexpr Rgb yellow{1.0, 0.84, 0.22};
inline constexpr Rgb gold{0.98, 0.75, 0.18};
inline constexpr Rgb green{0.40, 0.76, 0.30};
inline constexpr Rgb leaf{0.27, 0.62, 0.26};
inline constexpr Rgb sky_blue{0.45, 0.76, 0.98};
inline constexpr Rgb blue{0.20, 0.45, 0.85};
inline constexpr Rgb navy{0.16, 0.22, 0.45};
inline constexpr Rgb purple{0.58, 0.36, 0.80};
inline constexpr Rgb brown{0.58, 0.38, 0.24};
inline constexpr Rgb grey{0.62, 0.64, 0.70};
inline constexpr Rgb charcoal{0.26, 0.26, 0.32};
}  // namespace palette

constexpr Rgb hex(std::uint32_t rgb) {
    return {static_cast<double>((rgb >> 16) & 0xFFu) / 255.0,
            static_cast<double>((rgb >> 8) & 0xFFu) / 255.0,
            static_cast<double>(rgb & 0xFFu) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);
Rgb darker(Rgb c, double t);

void set_colour(cairo_t* cr, Rgb c, double alpha = 1.0);

// Path builders: they add to the current path and draw nothing.
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void heart_path(cairo_t* cr, double cx, double cy, double size);
void star_path(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points);
void flame_path(cairo_t* cr, double cx, double base_y, double w, double h);
void cloud_path(cairo_t* cr, double cx, double base_y, double w);

// Fills the current path and strokes it with a round-jointed dark outline; clears the path.
void fill_outlined(cairo_t* cr, Rgb fill, double line_w, Rgb line = palette::ink);
// As fill_outlined for shapes made of overlapping parts (clouds, bushes): only the outer edge
// of the union gets the outline.
void fill_silhouette(cairo_t* cr, Rgb fill, double line_w, Rgb line = palette::ink);
// As fill_outlined, with a soft vertical gradient from y0 to y1.
void fill_gradient_outlined(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double line_w,
                            Rgb line = palette::ink);
void fill_plain(cairo_t* cr, Rgb fill, double alpha = 1.0);
void fill_vgradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom);

// A soft, blurred-looking shadow under a shape, made of stacked translucent ellipses.
void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// A glossy white highlight as found on toys and stickers.
void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha);

// Two eyes, rosy cheeks and a smile, centred on (cx, cy); size is the face's width.
void friendly_face(cairo_t* cr, double cx, double cy, double size);

struct WheelLook {
    Rgb rim = palette::red;
    Rgb hub = palette::gold;
    int spokes = 8;
};
void wheel(cairo_t* cr, double cx, double cy, double r, const WheelLook& look, double line_w);

// Draws fn three times, shifted by -period, 0 and +period, so that a shape crossing one edge
// of a horizontally tiling picture shows again at the other.
void wrapped(cairo_t* cr, double period, const std::function<void()>& fn);

// Small seeded generator of our own, so the scenery never depends on a library's sequence.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform(double lo, double hi);  // lo <= v < hi
    int below(int n);                      // 0 <= v < n

  private:
    std::uint64_t state_;
};

}  // namespace assetgen
