/*
 * Turns the asset manifest into look-up tables for sprites, labels, texts, digits and sounds.
 * Loading reads the JSON text and hands it to the parser, which runs one reader per part on a
 * fresh catalogue and stops at the first complaint, so a half-filled catalogue is never returned.
 * The readers share the catalogue's members, and the sprite reader depends on the scale and the
 * atlas list being there already. Afterwards the look-ups are plain searches that answer an
 * unknown name with null, nothing or an empty path.
 */
#include "engine/asset_catalog.h"

#include <fstream>

namespace engine {
namespace {

// Manifest paths must stay inside the assets folder.
bool is_plain_relative(const std::string& text) {
    // The test is on the text alone and goes part by part: "a..b.png" passes, while "x/../y.png"
    // is refused even though it would end up inside the folder.
    const std::filesystem::path path(text);
    if (text.empty() || path.is_absolute()) {
        return false;
    }
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// Leaves `out` untouched on failure. A number written with a fraction, such as 3.0, does not count
// as an integer.
bool read_int(const nlohmann::json& object, const char* key, int& out) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) {
        return false;
    }
    out = found->get<int>();
    return true;
}

}  // namespace

std::optional<AssetCatalog> AssetCatalog::load(const std::filesystem::path& folder,
                                               std::string& error) {
    const auto path = folder / "manifest.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    // Read in one go: parsed from the stream, character by character, the manifest costs a fifth
    // of a second in the browser.
    std::string text;
    char chunk[1 << 16];
    // The last read usually comes up short and fails, yet its bytes still count, hence the second
    // condition. A file of 70000 bytes gives 65536, then 4464 from a failed read, then 0, which
    // ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    // The `false` turns exceptions off, so a syntax error comes back as a discarded value instead
    // of being thrown.
    nlohmann::json manifest = nlohmann::json::parse(text, nullptr, false);
    if (manifest.is_discarded()) {
        error = path.string() + " is not valid JSON";
        return std::nullopt;
    }
    // The parser knows only the content, so the file's path is put in front of its message here.
    auto catalog = parse(manifest, folder, error);
    if (!catalog) {
        error = path.string() + ": " + error;
    }
    return catalog;
}

std::optional<AssetCatalog> AssetCatalog::parse(const nlohmann::json& manifest,
                                                const std::filesystem::path& folder,
                                                std::string& error) {
    // A value of the wrong type makes the JSON library throw; that is a malformed manifest too.
    try {
        // The object test has to come first, because value() throws on anything else. A missing
        // version reads as 0 and is refused.
        if (!manifest.is_object() || manifest.value("version", 0) != 1) {
            error = "expected a manifest of version 1";
            return std::nullopt;
        }
        AssetCatalog catalog;
        catalog.folder_ = folder;
        // Keep the scale and the atlases ahead of the sprites: sprite sizes are divided by the
        // scale, and each sprite's atlas number is checked against the atlas list.
        for (const auto read :
             {&AssetCatalog::read_scale, &AssetCatalog::read_atlases, &AssetCatalog::read_sprites,
              &AssetCatalog::read_labels, &AssetCatalog::read_texts, &AssetCatalog::read_glyphs,
              &AssetCatalog::read_sounds}) {
            if (Problem problem = (catalog.*read)(manifest)) {
                error = std::move(*problem);
                return std::nullopt;
            }
        }
        return catalog;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

AssetCatalog::Problem AssetCatalog::read_scale(const nlohmann::json& manifest) {
    // The scale is optional and the member's default stands without it. It must be above 0 because
    // sprite sizes are divided by it.
    if (auto ppu = manifest.find("pixels_per_unit"); ppu != manifest.end()) {
        if (!ppu->is_number() || ppu->get<float>() <= 0) {
            return "pixels_per_unit must be a positive number";
        }
        pixels_per_unit_ = ppu->get<float>();
    }
    return std::nullopt;
}

AssetCatalog::Problem AssetCatalog::read_atlases(const nlohmann::json& manifest) {
    const auto atlases = manifest.value("atlases", nlohmann::json::array());
    if (!atlases.is_array()) {
        return "atlases must be a list";
    }
    for (const auto& atlas : atlases) {
        if (!atlas.is_string() || !is_plain_relative(atlas.get<std::string>())) {
            return "atlases must be file names inside the assets folder";
        }
        // Manifest order is kept, since sprites, groups and scales all refer to an atlas by its
        // position in this list.
        atlases_.push_back(folder_ / atlas.get<std::string>());
    }
    const auto groups = manifest.value("atlas_groups", nlohmann::json::array());
    if (!groups.is_array() || (!groups.empty() && groups.size() != atlases.size())) {
        return "atlas_groups must name one group per atlas";
    }
    // Sized by the atlases rather than by the groups, so that every atlas has an entry, with an
    // empty name when the manifest lists no groups.
    atlas_groups_.resize(atlases_.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i].is_string()) {
            return "atlas_groups must name one group per atlas";
        }
        atlas_groups_[i] = groups[i].get<std::string>();
    }
    const auto scales = manifest.value("atlas_scales", nlohmann::json::array());
    const char* const kBadScales =
        "atlas_scales must give each atlas two numbers above 0 and at most 1";
    if (!scales.is_array() || (!scales.empty() && scales.size() != atlases.size())) {
        return kBadScales;
    }
    // Every atlas starts at 1 by 1, so a manifest without scales still yields one entry per atlas.
    atlas_scales_.assign(atlases_.size(), Vec2{1, 1});
    for (std::size_t i = 0; i < scales.size(); ++i) {
        const auto& pair = scales[i];
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
            return kBadScales;
        }
        const Vec2 scale{pair[0].get<float>(), pair[1].get<float>()};
        // Both numbers must pass: a pair of 0.5 and 0.25 is kept, while 0 and 1 is refused for its
        // zero.
        if (!(scale.x > 0 && scale.x <= 1 && scale.y > 0 && scale.y <= 1)) {
            return kBadScales;
        }
        atlas_scales_[i] = scale;
    }
    return std::nullopt;
}

AssetCatalog::Problem AssetCatalog::read_sprites(const nlohmann::json& manifest) {
    // Pivots count from the picture's top unless the manifest says they count from its bottom.
    const bool pivot_from_bottom =
        manifest.value("pivot_from", std::string()).find("bottom") != std::string::npos;
    const auto sprites = manifest.value("sprites", nlohmann::json::object());
    if (!sprites.is_object()) {
        return "sprites must be an object";
    }
    for (const auto& [name, entry] : sprites.items()) {
        SpriteFrame frame;
        // The five integers are required, and the first one missing or of another type ends the
        // whole load. The fields read further down are optional and keep the defaults of
        // SpriteFrame.
        if (!entry.is_object() || !read_int(entry, "atlas", frame.atlas) ||
            !read_int(entry, "x", frame.x) || !read_int(entry, "y", frame.y) ||
            !read_int(entry, "w", frame.w) || !read_int(entry, "h", frame.h)) {
            return "sprite '" + name + "' needs integer atlas, x, y, w and h";
        }
        // With two atlases only the numbers 0 and 1 pass; with none, any sprite at all is refused.
        // Later indexing by `frame.atlas` rests on this.
        if (frame.atlas < 0 || frame.atlas >= static_cast<int>(atlases_.size()) || frame.w <= 0 ||
            frame.h <= 0 || frame.x < 0 || frame.y < 0) {
            return "sprite '" + name + "' lies outside the atlases";
        }
        if (auto pivot = entry.find("pivot"); pivot != entry.end()) {
            if (!pivot->is_array() || pivot->size() != 2 || !(*pivot)[0].is_number() ||
                !(*pivot)[1].is_number()) {
                return "sprite '" + name + "' has a pivot that is not two numbers";
            }
            frame.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
            // Stored pivots always count from the top, so 0.25 from the bottom becomes 0.75. The
            // default of one half needs no turning, being the same from either end.
            if (pivot_from_bottom) {
                frame.pivot.y = 1 - frame.pivot.y;
            }
        }
        if (auto lines = entry.find("lines"); lines != entry.end()) {
            if (!lines->is_number_integer() || lines->get<int>() < 1 || lines->get<int>() > 16) {
                return "sprite '" + name + "' has lines that are not from 1 to 16";
            }
            frame.lines = lines->get<int>();
        }
        if (auto rows = entry.find("opaque_rows"); rows != entry.end()) {
            if (!rows->is_array() || rows->size() != 2 || !(*rows)[0].is_number_integer() ||
                !(*rows)[1].is_number_integer()) {
                return "sprite '" + name + "' has opaque rows that are not two integers";
            }
            const int from = (*rows)[0].get<int>();
            const int to = (*rows)[1].get<int>();
            // The range is half open, so `to` may equal the height: for a picture 64 rows high, 0
            // and 64 means all of it. Equal ends mean no opaque rows and are allowed.
            if (from < 0 || to > frame.h || from > to) {
                return "sprite '" + name + "' has opaque rows outside its picture";
            }
            frame.opaque_rows = {from, to};
        }
        // Pixels become world units here: 250 pixels at 100 per unit make 2.5.
        frame.size = {static_cast<float>(frame.w) / pixels_per_unit_,
                      static_cast<float>(frame.h) / pixels_per_unit_};
        sprites_.emplace(name, frame);
    }
    return std::nullopt;
}

AssetCatalog::Problem AssetCatalog::read_labels(const nlohmann::json& manifest) {
    const auto labels = manifest.value("labels", nlohmann::json::object());
    if (!labels.is_object()) {
        return "labels must be an object";
    }
    for (const auto& [key, entry] : labels.items()) {
        // A missing language falls back to a null value, which is not a string, so one test
        // catches both an absent name and one of the wrong type.
        if (!entry.is_object() || !entry.value("ja", nlohmann::json()).is_string() ||
            !entry.value("en", nlohmann::json()).is_string()) {
            return "label '" + key + "' needs ja and en sprite names";
        }
        // The constant operator[] must not be given a missing key, so these two reads rely on the
        // check above.
        labels_.emplace(key, Label{entry["ja"].get<std::string>(), entry["en"].get<std::string>()});
    }
    return std::nullopt;
}

// Sprite names are stored without being looked up among the sprites, here as for labels and
// glyphs. A name found in these tables can therefore still give null from sprite().
AssetCatalog::Problem AssetCatalog::read_texts(const nlohmann::json& manifest) {
    const auto texts = manifest.value("texts", nlohmann::json::object());
    if (!texts.is_object()) {
        return "texts must be an object";
    }
    for (const auto& [text, sprite] : texts.items()) {
        if (!sprite.is_string()) {
            return "text '" + text + "' must name a sprite";
        }
        texts_.emplace(text, sprite.get<std::string>());
    }
    return std::nullopt;
}

AssetCatalog::Problem AssetCatalog::read_glyphs(const nlohmann::json& manifest) {
    const auto digits = manifest.value("digits", nlohmann::json::object());
    // Without "digits" the map is simply empty and the manifest is accepted. When "digits" is
    // present but not an object, the null value chosen here fails the next test.
    const auto glyph_map =
        digits.is_object() ? digits.value("map", nlohmann::json::object()) : nlohmann::json();
    if (!glyph_map.is_object()) {
        return "digits.map must be an object";
    }
    for (const auto& [character, sprite] : glyph_map.items()) {
        // The size counts bytes, not letters: "7" passes, but a character such as "é" takes two
        // bytes in UTF-8 and is refused. That lets the table be keyed by a single char.
        if (character.size() != 1 || !sprite.is_string()) {
            return "digits.map entries map one character to a sprite name";
        }
        glyphs_[character[0]] = sprite.get<std::string>();
    }
    return std::nullopt;
}

AssetCatalog::Problem AssetCatalog::read_sounds(const nlohmann::json& manifest) {
    const auto sounds = manifest.value("sounds", nlohmann::json::object());
    if (!sounds.is_object()) {
        return "sounds must be an object";
    }
    for (const auto& [clip, file] : sounds.items()) {
        if (!file.is_string() || !is_plain_relative(file.get<std::string>())) {
            return "sound '" + clip + "' must name a file inside the assets folder";
        }
        // Only the path is built; the sound file is not opened, so one that is absent does not
        // fail the load.
        sounds_.emplace(clip, folder_ / file.get<std::string>());
    }
    return std::nullopt;
}

const SpriteFrame* AssetCatalog::sprite(std::string_view name) const {
    // The maps compare with std::less<>, so a string_view is searched for without building a
    // string. The pointer returned leads into the map and must not outlive the catalogue.
    auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

std::optional<Vec2> AssetCatalog::sprite_size(std::string_view name) const {
    if (const SpriteFrame* frame = sprite(name)) {
        return frame->size;
    }
    return std::nullopt;
}

const std::string* AssetCatalog::label(std::string_view key, std::string_view language) const {
    auto found = labels_.find(key);
    if (found == labels_.end()) {
        return nullptr;
    }
    // Any language other than "ja" gets the English sprite, so an unknown code such as "fr" does
    // not come back as null.
    return language == "ja" ? &found->second.ja : &found->second.en;
}

const std::string* AssetCatalog::text_picture(std::string_view text) const {
    auto found = texts_.find(text);
    return found == texts_.end() ? nullptr : &found->second;
}

const std::string* AssetCatalog::glyph(char character) const {
    auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

// Returns a copy of the path, unlike the look-ups above that point into the catalogue, so callers
// test for empty rather than null.
std::filesystem::path AssetCatalog::sound(std::string_view clip) const {
    auto found = sounds_.find(clip);
    return found == sounds_.end() ? std::filesystem::path() : found->second;
}

}  // namespace engine
