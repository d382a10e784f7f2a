#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "draw_kit.h"
#include "scenery_kit.h"

// Shared pieces of the background sets 1 to 7. Every set keeps the strips, rails and road of
// set 0 in the same places, so templates, trains and cars treat all sets alike.
namespace assetgen::scenery {

inline constexpr double kW = kLayerWidth;
inline constexpr double kRailTop = -2.77;
inline constexpr double kBackRailTop = -1.52;

// The strips in world units, as set 0 lays them out.
namespace band {
constexpr LayerBand of(const scenery_geometry::LayerShape& shape) {
    return {shape.y, shape.bottom, shape.top};
}
inline constexpr LayerBand sky = of(scenery_geometry::layer("sky"));
inline constexpr LayerBand bg05 = of(scenery_geometry::layer("bg05"));
inline constexpr LayerBand bg04 = of(scenery_geometry::layer("bg04"));
inline constexpr LayerBand bg03 = of(scenery_geometry::layer("bg03"));
inline constexpr LayerBand bg02 = of(scenery_geometry::layer("bg02"));
inline constexpr LayerBand bg01 = of(scenery_geometry::layer("bg01"));
inline constexpr LayerBand bg00 = of(scenery_geometry::layer("bg00"));
inline constexpr LayerBand fb01 = of(scenery_geometry::layer("fb01"));
inline constexpr LayerBand fb02 = of(scenery_geometry::layer("fb02"));
}  // namespace band

using Painter = std::function<void(cairo_t*, const LayerFrame&)>;

struct SetPictures {
    Painter sky, bg05, bg04, bg03, bg02, bg01, bg00, fb01, fb02;
};

// Adds the set's nine strips as "bg<set>_<layer>" and a preview of them with the train, plus
// any extras (dolphin, jet) at the places where the game shows them.
void register_set(Catalogue& catalogue, int set, const std::string& place,
                  const SetPictures& pictures, const std::vector<PreviewItem>& extras = {});

// sin over whole cycles of the strip width, so anything built from it tiles.
double wave(double x, int cycles, double phase);

// Calls fn(x, rng) count times at seeded x positions, each drawn wrapped around the strip.
void scatter(cairo_t* cr, int count, std::uint64_t seed,
             const std::function<void(double x, Rng& rng)>& fn);

// Fills the area below the ridge (pixels) to the strip's bottom with a soft vertical gradient.
void ground(cairo_t* cr, const LayerFrame& f, const std::function<double(double)>& ridge,
            double top_y, Rgb top, Rgb bottom, Rgb ink, double line = 4);

// --- sky -----------------------------------------------------------------------------------

void sky_fill(cairo_t* cr, const LayerFrame& f, Rgb top, Rgb horizon, double horizon_y);
struct SunLook {
    Rgb light{1.0, 0.94, 0.48};
    Rgb deep{1.0, 0.76, 0.24};
    Rgb rays{1.0, 0.78, 0.24};
    Rgb ink{0.88, 0.54, 0.12};
    bool with_rays = true;
};
void sun(cairo_t* cr, double x, double y, double r, const SunLook& look);
// A crescent moon with a sleepy smile, opening to the left.
void moon(cairo_t* cr, double x, double y, double r);
struct CloudSpot {
    double x, y, w;  // y in world units
};
void clouds(cairo_t* cr, const LayerFrame& f, const std::vector<CloudSpot>& spots, Rgb fill,
            Rgb ink, Rgb shade);
void bird(cairo_t* cr, double x, double y, double span, Rgb ink);

// --- land ----------------------------------------------------------------------------------

struct Peak {
    double x, top, half_width;  // x in pixels, top in world units
};
// A range of smooth peaks; returns the ridge height in pixels at x.
double peak_ridge(const LayerFrame& f, const std::vector<Peak>& peaks, double floor_y, double x);
// White zig-zag caps on the peaks higher than min_top, clipped to the ridge.
void snow_caps(cairo_t* cr, const LayerFrame& f, const std::vector<Peak>& peaks,
               const std::function<double(double)>& ridge, double min_top, double depth, Rgb snow);

// --- things --------------------------------------------------------------------------------

struct HouseLook {
    Rgb wall;
    Rgb roof;
    Rgb ink{0.29, 0.23, 0.35};
    Rgb glass{0.62, 0.85, 0.97};
    double line = 3;
    bool door = true;
    bool chimney = true;
    bool snow = false;  // a thick white blanket on the roof
};
// A little house with a pitched roof; x is its left wall, base its ground line.
void house(cairo_t* cr, double x, double base, double w, double h, const HouseLook& look);
void windows(cairo_t* cr, double x, double y, double w, double h, double size, double line,
             Rgb glass, Rgb ink);
// A block with a flat roof and rows of windows.
void block(cairo_t* cr, double x, double base, double w, double h, const HouseLook& look,
           double window);

void round_tree(cairo_t* cr, double x, double base, double h, Rgb leaves, Rgb trunk, Rgb ink);
void pine(cairo_t* cr, double x, double base, double h, Rgb leaves, Rgb ink, bool snow);
void flower(cairo_t* cr, double x, double y, double r, Rgb petals, Rgb centre, Rgb ink);
void grass_tuft(cairo_t* cr, double x, double base, double h, Rgb c, Rgb ink);
// A five-petal cherry blossom petal shape, lying at angle a.
void petal(cairo_t* cr, double x, double y, double size, double a, Rgb c, Rgb ink, double line);
// A snowman with a bucket hat, scarf and a smile; base is where it stands.
void snowman(cairo_t* cr, double x, double base, double h, Rgb scarf);

// --- sea ---------------------------------------------------------------------------------

struct SeaLook {
    Rgb top{0.42, 0.74, 0.95};     // colour at world height 0.3
    Rgb bottom{0.20, 0.52, 0.86};  // colour at world height -1.6
    Rgb ink{0.16, 0.38, 0.66};
    Rgb crest{1.0, 1.0, 1.0};
};
// Water from a gently waving surface at surface_y down to the strip's bottom. Its gradient is
// pinned to world heights, so the water of neighbouring strips matches where they overlap.
void sea(cairo_t* cr, const LayerFrame& f, double surface_y, const SeaLook& look, int cycles);
// White wave crests in a row along world height y.
void crests(cairo_t* cr, const LayerFrame& f, double y, double spacing, double size, Rgb c);
void sailboat(cairo_t* cr, double x, double waterline, double s, Rgb hull, Rgb sail);
void palm(cairo_t* cr, double x, double base, double h, double lean, Rgb leaves);

// --- rails and road ------------------------------------------------------------------------

struct RailLook {
    Rgb berm_top, berm_bottom;        // under the back track
    Rgb between_top, between_bottom;  // between the two tracks
    Rgb front_top, front_bottom;      // below the main line
    Rgb ink;
    Rgb ballast_top{0.79, 0.74, 0.69};
    Rgb ballast_bottom{0.64, 0.59, 0.54};
    Rgb stone_dark{0.56, 0.51, 0.47};
    Rgb stone_light{0.88, 0.84, 0.80};
};
// The back track and the child's track at the fixed rail heights; decorate draws on the ground
// between the two tracks before the main line covers it.
void railway(cairo_t* cr, const LayerFrame& f, const RailLook& look,
             const std::function<void()>& decorate);

struct RoadLook {
    Rgb verge;
    Rgb kerb_top{0.96, 0.95, 0.92};
    Rgb kerb_bottom{0.79, 0.77, 0.74};
    Rgb asphalt_top{0.42, 0.43, 0.49};
    Rgb asphalt_bottom{0.35, 0.36, 0.42};
    Rgb dash{1.0, 0.96, 0.88};
};
// The road the cars drive on, at the fixed kerb and lane heights.
void road(cairo_t* cr, const LayerFrame& f, const RoadLook& look);

}  // namespace assetgen::scenery
