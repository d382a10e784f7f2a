/*
 * Collects the definitions of sprites, texts, sounds and previews that the asset generator works
 * from, and rejects bad ones as they are added. Subsystem functions fill one catalogue in turn,
 * and the first empty or repeated name throws, so build_catalogue() returns a complete catalogue
 * or none at all.
 */
#include "catalogue.h"

#include <stdexcept>

namespace assetgen {

namespace {

// Copies the name out first, because the definition is moved into the map while the name is still
// needed as the key and for the error message. An existing entry is never overwritten.
template <typename Map, typename Def>
void insert_unique(Map& map, Def def, const char* kind) {
    std::string name = def.name;
    if (name.empty()) {
        throw std::invalid_argument(std::string(kind) + " without a name");
    }
    if (!map.emplace(name, std::move(def)).second) {
        throw std::invalid_argument(std::string("duplicate ") + kind + " '" + name + "'");
    }
}

}  // namespace

void Catalogue::add(SpriteDef sprite) {
    // Checked before the move, while the name can still be quoted. An empty std::function counts
    // as false, so a sprite without a draw routine stops here rather than throwing when it is
    // painted.
    if (sprite.w <= 0 || sprite.h <= 0 || !sprite.draw) {
        throw std::invalid_argument("sprite '" + sprite.name + "' needs a size and a draw routine");
    }
    insert_unique(sprites_, std::move(sprite), "sprite");
}

void Catalogue::add(TextDef text) {
    // The text is copied, not moved, since the message reads its key after the attempt. An empty
    // key short-circuits and never reaches the map.
    if (text.key.empty() || !texts_.emplace(text.key, text).second) {
        throw std::invalid_argument("text key '" + text.key + "' is empty or used twice");
    }
}

void Catalogue::add(SoundDef sound) {
    insert_unique(sounds_, std::move(sound), "sound");
}

void Catalogue::add(PreviewDef preview) {
    insert_unique(previews_, std::move(preview), "preview");
}

void Catalogue::add_glyph(GlyphDef glyph) {
    // Glyphs live in a vector to keep their order, so uniqueness needs this scan. Either half
    // clashing is enough: the same character under two sprites, or one sprite for two characters.
    for (const GlyphDef& known : glyphs_) {
        if (known.glyph == glyph.glyph || known.sprite == glyph.sprite) {
            throw std::invalid_argument("digit glyph '" + glyph.glyph + "' registered twice");
        }
    }
    glyphs_.push_back(std::move(glyph));
}

// Replaces all three settings together, so the last call wins; without a call the defaults in the
// class stand.
void Catalogue::set_digit_strip(std::string prefix, double size_px, TextStyle style) {
    digit_prefix_ = std::move(prefix);
    digit_size_px_ = size_px;
    digit_style_ = style;
}

Catalogue build_catalogue() {
    // The maps sort by name, so the order of these calls does not affect them. It does matter for
    // glyphs, which keep registration order, and for the digit strip settings, where a later call
    // replaces an earlier one. A name used by two subsystems throws in whichever registers second.
    Catalogue catalogue;
    register_ride_sprites(catalogue);
    register_bg0_sprites(catalogue);
    register_bg1_sprites(catalogue);
    register_bg2_sprites(catalogue);
    register_bg3_sprites(catalogue);
    register_bg4_sprites(catalogue);
    register_bg5_sprites(catalogue);
    register_bg6_sprites(catalogue);
    register_bg7_sprites(catalogue);
    register_extra_sprites(catalogue);
    register_ui_sprites(catalogue);
    register_texts(catalogue);
    register_shared_sounds(catalogue);
    register_shell_assets(catalogue);
    register_bar_sprites(catalogue);
    register_train_sprites(catalogue);
    register_driving_sprites(catalogue);
    register_station_sprites(catalogue);
    register_ride_texts(catalogue);
    register_ride_sounds(catalogue);
    register_corner_assets(catalogue);
    register_parents_assets(catalogue);
    register_notes_assets(catalogue);
    register_bedtime_sprites(catalogue);
    register_bedtime_sounds(catalogue);
    register_firebox_sprites(catalogue);
    register_special_assets(catalogue);
    register_time_left_sprites(catalogue);
    register_road_car_sprites(catalogue);
    register_road_line_sprites(catalogue);
    register_road_work_sprites(catalogue);
    register_road_character_sprites(catalogue);
    register_road_sounds(catalogue);
    return catalogue;
}

}  // namespace assetgen
