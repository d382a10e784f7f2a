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
};

struct Packing {
    std::vector<Placement> placements;  // sorted by name
    std::vector<AtlasSize> atlases;
};

// Shelf packing, tallest first and by name among equals, so the result depends only on the set
// of items. Every sprite gets `padding` free pixels on each side for edge extrusion.
Packing pack_shelves(std::vector<PackItem> items, int max_side, int padding);

}  // namespace assetgen
