#pragma once

#include <string>
#include <vector>

namespace assetgen {

struct PackItem {
    std::string name;
    int w = 0;
    int h = 0;
};

struct Placement {
    std::string name;
    int atlas = 0;
    int x = 0;  // top-left of the sprite itself, inside its padding
    int y = 0;
    int w = 0;
    int h = 0;
};

struct AtlasSize {
    int w = 0;
    int h = 0;
    std::string group;  // what the page's sprites are shown with; see atlas_group()
};

struct Packing {
    std::vector<Placement> placements;  // sorted by name
    std::vector<AtlasSize> atlases;     // grouped, groups in name order
};

// Which pages a sprite goes on: those of what is shown with it. A background set ("bg<N>_...")
// is one group, the texts of each language another, and any other sprite goes with its family,
// the letters its name starts with ("sl" for "sl_wheel"), so a page is read only when one of
// its pictures is about to show. Liveries and per-set pieces of the big families ("sl_3",
// "shinkansen_4_head", "tunnel_2", "freight_5") and each road car ("car_1_42") get a group of
// their own.
std::string atlas_group(const std::string& sprite_name);

// Shelf packing, tallest first and by name among equals, so the result depends only on the set
// of items. Sprites of different groups never share a page, and a group's page holds no more
// than `max_page_pixels` (`max_text_page_pixels` for texts) unless one sprite alone is bigger.
// Every sprite gets `padding` free pixels on each side for edge extrusion.
Packing pack_shelves(std::vector<PackItem> items, int max_side, int padding, long max_page_pixels,
                     long max_text_page_pixels);

}  // namespace assetgen
