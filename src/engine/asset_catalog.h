#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math.h"

namespace engine {

// Where one sprite sits in the atlases and how big it is in the world.
struct SpriteFrame {
    int atlas = 0;
    int x = 0;  // pixels in the atlas, from its top left
    int y = 0;
    int w = 0;
    int h = 0;
    Vec2 pivot{0.5f, 0.5f};  // fraction of the picture; y counts from its top (as SDL does)
    Vec2 size;               // world units at scale 1
    // The longest run of rows, from the top, in which every pixel is opaque: [first, second).
    std::pair<int, int> opaque_rows{0, 0};
    int lines = 1;  // a text set on several lines
};

// The generated assets as the manifest describes them: sprites, the pictures of texts in each
// language, the digit strip and the sound clips. Paths are resolved against the manifest's
// folder. An empty catalogue (no assets) answers every look-up with nothing.
class AssetCatalog {
  public:
    AssetCatalog() = default;

    // Reads `folder`/manifest.json. On failure returns nothing and says why in `error`.
    static std::optional<AssetCatalog> load(const std::filesystem::path& folder,
                                            std::string& error);
    static std::optional<AssetCatalog> parse(const nlohmann::json& manifest,
                                             const std::filesystem::path& folder,
                                             std::string& error);

    const std::filesystem::path& folder() const { return folder_; }
    float pixels_per_unit() const { return pixels_per_unit_; }
    const std::vector<std::filesystem::path>& atlases() const { return atlases_; }
    // Per atlas, the group of pictures shown together ("bg3", "txt_ja", ...); empty names when
    // the manifest gives none.
    const std::vector<std::string>& atlas_groups() const { return atlas_groups_; }
    // Per atlas, its pixels for each of the sprites' pixels, across and down: a sheet made
    // smaller than the sprites' own pixels (the browser's) is drawn from scaled rectangles.
    // 1 by 1 when the manifest gives none.
    const std::vector<Vec2>& atlas_scales() const { return atlas_scales_; }

    const SpriteFrame* sprite(std::string_view name) const;
    // World size at scale 1, for tap boxes.
    std::optional<Vec2> sprite_size(std::string_view name) const;
    // The sprite showing a text key in "ja" or "en"; null when the key is unknown.
    const std::string* label(std::string_view key, std::string_view language) const;
    // The sprite showing this fixed text word for word, in whichever language it is written.
    const std::string* text_picture(std::string_view text) const;
    // The sprite of one character of the digit strip; null when the strip lacks it.
    const std::string* glyph(char character) const;
    // The file of a clip; empty when the clip is unknown.
    std::filesystem::path sound(std::string_view clip) const;
    const std::map<std::string, std::filesystem::path, std::less<>>& sounds() const {
        return sounds_;
    }

  private:
    struct Label {
        std::string ja;
        std::string en;
    };
    using Problem = std::optional<std::string>;

    // The parts of a manifest, read by parse() in this order; each says what is wrong with its
    // part, or nothing.
    Problem read_scale(const nlohmann::json& manifest);
    Problem read_atlases(const nlohmann::json& manifest);
    Problem read_sprites(const nlohmann::json& manifest);
    Problem read_labels(const nlohmann::json& manifest);
    Problem read_texts(const nlohmann::json& manifest);
    Problem read_glyphs(const nlohmann::json& manifest);
    Problem read_sounds(const nlohmann::json& manifest);

    std::filesystem::path folder_;
    float pixels_per_unit_ = 100;
    std::vector<std::filesystem::path> atlases_;
    std::vector<std::string> atlas_groups_;
    std::vector<Vec2> atlas_scales_;
    std::map<std::string, SpriteFrame, std::less<>> sprites_;
    std::map<std::string, Label, std::less<>> labels_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<char, std::string> glyphs_;
    std::map<std::string, std::filesystem::path, std::less<>> sounds_;
};

}  // namespace engine
