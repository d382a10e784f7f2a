#pragma once

#include <cairo.h>

#include <string>

#include "catalogue.h"
#include "draw_kit.h"
#include "road/road_geometry.h"

// Shared pieces of the road's vehicles and characters: pictures hang below the object's position
// so that a vehicle placed at its lane's height stands with its wheels on the road.
namespace assetgen::road {

// A picture of the given shape whose ground line lies `drop` world units below the object's
// position, or which is centred on it.
SpriteDef road_picture(std::string name, const road_geometry::Picture& shape,
                       std::function<void(cairo_t*)> draw);

// The ground line in a picture of height h: wheels and feet stand on it.
inline double ground(int h) {
    return h - road_geometry::kGroundMarginPx;
}

// A body panel: a rounded box with a soft top-lit gradient and the dark outline.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb colour);
// A window pane with a small gloss.
void pane(cairo_t* cr, double x, double y, double w, double h, double r, Rgb glass);
// A road wheel standing on `ground_y`.
void tyre(cairo_t* cr, double cx, double ground_y, double r, Rgb hub);
void lamp(cairo_t* cr, double cx, double cy, double r, Rgb colour);
// A soft shadow on the road under a vehicle.
void road_shadow(cairo_t* cr, double x0, double x1, double ground_y);

// Bright body colours for the many cars; no two neighbours alike.
inline constexpr int kBodyColours = 12;
Rgb body_colour(int i);

}  // namespace assetgen::road
