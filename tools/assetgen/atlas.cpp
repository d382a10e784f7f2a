#include "atlas.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace assetgen {

std::string atlas_group(const std::string& sprite_name) {
    if (sprite_name.starts_with("bg")) {
        const std::size_t end = sprite_name.find_first_not_of("0123456789", 2);
        if (end != std::string::npos && end > 2 && sprite_name[end] == '_') {
            return sprite_name.substr(0, end);
        }
    }
    if (sprite_name.starts_with("txt_parents_note_")) {
        // What the parents' page says an offline start lacks must be there offline itself: these
        // lines go on pages of their own, kept with what a start needs.
        for (const char* language : {"_ja", "_en"}) {
            if (sprite_name.ends_with(language)) {
                return std::string("txt_notes") + language;
            }
        }
    }
    if (sprite_name.starts_with("txt_")) {
        // The grown-ups' corner is text-heavy and only a parent opens it: its texts go on pages
        // of their own, so the title and the ride never wait for them.
        static const char* const kCornerTexts[] = {"gate", "menu", "howto", "parents"};
        const std::string family = sprite_name.substr(4, sprite_name.find('_', 4) - 4);
        const bool corner = std::any_of(std::begin(kCornerTexts), std::end(kCornerTexts),
                                        [&](const char* name) { return family == name; });
        for (const char* language : {"_ja", "_en"}) {
            if (sprite_name.ends_with(language)) {
                return std::string(corner ? "txt_corner" : "txt") + language;
            }
        }
    }
    const std::string family = sprite_name.substr(0, sprite_name.find_first_of("_0123456789"));
    if (family.empty()) {
        return "common";
    }
    // A road stream shows one car of sixty at a time: each car is a page of its own.
    if (family == "car") {
        return sprite_name;
    }
    // Big pictures of which one shows at a time (one train livery, one set's tunnel) go on pages
    // of their own, so showing one does not decode all the others.
    static const char* const kOneAtATime[] = {"sl",       "shinkansen", "zairaisen", "tunnel",
                                              "fumikiri", "item",       "freight"};
    const bool one_at_a_time = std::any_of(std::begin(kOneAtATime), std::end(kOneAtATime),
                                           [&](const char* name) { return family == name; });
    if (one_at_a_time && sprite_name.size() > family.size() + 1 &&
        sprite_name[family.size()] == '_') {
        const std::size_t digits_end =
            sprite_name.find_first_not_of("0123456789", family.size() + 1);
        const std::size_t end = digits_end == std::string::npos ? sprite_name.size() : digits_end;
        if (end > family.size() + 1 && (end == sprite_name.size() || sprite_name[end] == '_')) {
            return sprite_name.substr(0, end);
        }
    }
    return family;
}

namespace {

// Packs one group onto pages of its own, appended to `packing`. A sprite that would take a page
// over `max_page_pixels` starts a new one, so a big group comes in pages that can be read side
// by side.
void pack_group(std::vector<PackItem>& items, const std::string& group, int max_side, int padding,
                long max_page_pixels, Packing& packing) {
    std::sort(items.begin(), items.end(), [](const PackItem& a, const PackItem& b) {
        return a.h != b.h ? a.h > b.h : a.name < b.name;
    });
    const std::size_t first_page = packing.atlases.size();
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
        if (packing.atlases.size() == first_page) {
            packing.atlases.push_back({0, 0, group});
        }
        if (x + slot_w > max_side) {
            shelf_y += shelf_h;
            x = 0;
            shelf_h = 0;
        }
        const AtlasSize& page = packing.atlases.back();
        const long grown =
            static_cast<long>(std::max(page.w, x + slot_w)) * std::max(page.h, shelf_y + slot_h);
        const bool page_full = page.w > 0 && grown > max_page_pixels;
        if (shelf_y + slot_h > max_side || page_full) {
            packing.atlases.push_back({0, 0, group});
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
}

}  // namespace

Packing pack_shelves(std::vector<PackItem> items, int max_side, int padding, long max_page_pixels,
                     long max_text_page_pixels) {
    std::map<std::string, std::vector<PackItem>> groups;
    for (PackItem& item : items) {
        groups[atlas_group(item.name)].push_back(std::move(item));
    }
    Packing packing;
    for (auto& [group, members] : groups) {
        const long limit = group.starts_with("txt") ? max_text_page_pixels : max_page_pixels;
        pack_group(members, group, max_side, padding, limit, packing);
    }
    std::sort(packing.placements.begin(), packing.placements.end(),
              [](const Placement& a, const Placement& b) { return a.name < b.name; });
    return packing;
}

}  // namespace assetgen
