#include "atlas.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

Packing pack_shelves(std::vector<PackItem> items, int max_side, int padding) {
    std::sort(items.begin(), items.end(), [](const PackItem& a, const PackItem& b) {
        return a.h != b.h ? a.h > b.h : a.name < b.name;
    });
    Packing packing;
    int x = 0;
    int shelf_y = 0;
    int shelf_h = 0;
    for (const PackItem& item : items) {
        const int slot_w = item.w + 2 * padding;
        const int slot_h = item.h + 2 * padding;
        if (slot_w > max_side || slot_h > max_side) {
            throw std::invalid_argument("sprite '" + item.name + "' (" + std::to_string(item.w) +
                                        "x" + std::to_string(item.h) + ") does not fit an atlas");
        }
        if (packing.atlases.empty()) {
            packing.atlases.push_back({});
        }
        if (x + slot_w > max_side) {
            shelf_y += shelf_h;
            x = 0;
            shelf_h = 0;
        }
        if (shelf_y + slot_h > max_side) {
            packing.atlases.push_back({});
            x = 0;
            shelf_y = 0;
            shelf_h = 0;
        }
        const int atlas = static_cast<int>(packing.atlases.size()) - 1;
        packing.placements.push_back(
            {item.name, atlas, x + padding, shelf_y + padding, item.w, item.h});
        AtlasSize& size = packing.atlases.back();
        size.w = std::max(size.w, x + slot_w);
        size.h = std::max(size.h, shelf_y + slot_h);
        x += slot_w;
        shelf_h = std::max(shelf_h, slot_h);
    }
    std::sort(packing.placements.begin(), packing.placements.end(),
              [](const Placement& a, const Placement& b) { return a.name < b.name; });
    return packing;
}

}  // namespace assetgen
