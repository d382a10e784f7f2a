/*
 * Checks how a JSON manifest becomes an asset catalog: a sound one is parsed and looked up, a
 * table of broken ones must be refused, and a missing folder must be named. The tests share one
 * small manifest, which each call builds anew, so a test may change its copy. Parsing works on
 * JSON in memory with a folder given only as a prefix, so only the last test goes to the disk.
 * Failure is reported by an empty result and a filled error text, never by an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/asset_catalog.h"

namespace {

using nlohmann::json;

// The smallest manifest that has an entry of each kind. Only "train" gives a pivot and opaque rows
// and no atlas scale is given, so the defaults can be checked on the rest.
json manifest() {
    return json::parse(R"({
        "version": 1, "pixels_per_unit": 100, "atlases": ["atlas0.png"],
        "pivot_from": "left-bottom fractions of w and h",
        "sprites": {
            "train": {"atlas": 0, "x": 2, "y": 4, "w": 250, "h": 120, "pivot": [0.5, 0.25],
                      "opaque_rows": [30, 120]},
            "txt_ja": {"atlas": 0, "x": 0, "y": 0, "w": 10, "h": 10},
            "txt_en": {"atlas": 0, "x": 0, "y": 0, "w": 10, "h": 10},
            "digit_dot": {"atlas": 0, "x": 0, "y": 0, "w": 10, "h": 10}
        },
        "labels": {"start": {"ja": "txt_ja", "en": "txt_en"}},
        "digits": {"glyphs": ".", "map": {".": "digit_dot"}},
        "sounds": {"bell": "sounds/bell.wav"}
    })");
}

TEST(AssetCatalog, ReadsSizesLabelsGlyphsAndSounds) {
    std::string error;
    const auto catalog = engine::AssetCatalog::parse(manifest(), "/game/assets", error);
    ASSERT_TRUE(catalog) << error;

    const engine::SpriteFrame* train = catalog->sprite("train");
    ASSERT_NE(train, nullptr);
    // Sizes are in world units: 250 pixels at 100 pixels per unit make 2.5, and 120 make 1.2. The
    // atlas position below stays in pixels.
    EXPECT_FLOAT_EQ(train->size.x, 2.5f);
    EXPECT_FLOAT_EQ(train->size.y, 1.2f);
    EXPECT_EQ(train->x, 2);
    EXPECT_EQ(train->y, 4);
    // Counted from the bottom in the manifest, from the top here.
    EXPECT_FLOAT_EQ(train->pivot.y, 0.75f);
    // Unknown names are an ordinary answer, not an error, and each lookup has its own form of it:
    // no value for a size, null for a label or glyph, an empty path for a sound.
    EXPECT_EQ(catalog->sprite_size("missing"), std::nullopt);
    EXPECT_EQ(train->opaque_rows, (std::pair{30, 120}));
    EXPECT_EQ(catalog->sprite("txt_ja")->opaque_rows, (std::pair{0, 0}));  // none said: none

    EXPECT_EQ(*catalog->label("start", "ja"), "txt_ja");
    EXPECT_EQ(*catalog->label("start", "en"), "txt_en");
    EXPECT_EQ(catalog->label("stop", "ja"), nullptr);
    EXPECT_EQ(*catalog->glyph('.'), "digit_dot");
    EXPECT_EQ(catalog->glyph('7'), nullptr);
    // The relative path of the manifest is joined to the folder given to parse. Nothing has to
    // exist there.
    EXPECT_EQ(catalog->sound("bell"), std::filesystem::path("/game/assets/sounds/bell.wav"));
    EXPECT_TRUE(catalog->sound("horn").empty());
    EXPECT_EQ(catalog->atlases().front(), std::filesystem::path("/game/assets/atlas0.png"));
    EXPECT_EQ(catalog->atlas_scales(), (std::vector<engine::Vec2>{{1, 1}}));  // none said: whole
}

TEST(AssetCatalog, ReadsEachAtlasScale) {
    json scaled = manifest();
    // One pair for each atlas, and the manifest has one atlas. The two numbers differ, so mixing
    // up the axes would show.
    scaled["atlas_scales"] = {{0.75, 0.7503}};
    std::string error;
    const auto catalog = engine::AssetCatalog::parse(scaled, "/game/assets", error);
    ASSERT_TRUE(catalog) << error;
    EXPECT_EQ(catalog->atlas_scales(), (std::vector<engine::Vec2>{{0.75f, 0.7503f}}));
}

TEST(AssetCatalog, RejectsMalformedManifestsWithoutThrowing) {
    // Each entry breaks one rule and is otherwise acceptable, so it is refused for the reason it
    // names. The opaque rows 2 to 5, for instance, run past a picture of height 4, and the scale
    // for no atlas has one scale against zero atlases.
    const std::pair<const char*, json> cases[] = {
        {"no version", json::object()},
        {"version as text", json{{"version", "1"}}},
        {"atlas outside", json{{"version", 1}, {"atlases", {"../x.png"}}}},
        {"sprite on no atlas",
         json{{"version", 1},
              {"sprites", {{"a", {{"atlas", 0}, {"x", 0}, {"y", 0}, {"w", 1}, {"h", 1}}}}}}},
        {"size as text",
         json{{"version", 1},
              {"atlases", {"a.png"}},
              {"sprites", {{"a", {{"atlas", 0}, {"x", 0}, {"y", 0}, {"w", "1"}, {"h", 1}}}}}}},
        {"opaque rows beyond the picture", json{{"version", 1},
                                                {"atlases", {"a.png"}},
                                                {"sprites",
                                                 {{"a",
                                                   {{"atlas", 0},
                                                    {"x", 0},
                                                    {"y", 0},
                                                    {"w", 4},
                                                    {"h", 4},
                                                    {"opaque_rows", {2, 5}}}}}}}},
        {"label without en", json{{"version", 1}, {"labels", {{"k", {{"ja", "x"}}}}}}},
        {"glyph of two characters", json{{"version", 1}, {"digits", {{"map", {{"12", "digit"}}}}}}},
        {"absolute sound", json{{"version", 1}, {"sounds", {{"bell", "/etc/passwd"}}}}},
        {"sounds as list", json{{"version", 1}, {"sounds", json::array()}}},
        {"a scale for no atlas", json{{"version", 1}, {"atlas_scales", {{1, 1}}}}},
        {"one number for a scale",
         json{{"version", 1}, {"atlases", {"a.png"}}, {"atlas_scales", {{0.5}}}}},
        {"a scale above one",
         json{{"version", 1}, {"atlases", {"a.png"}}, {"atlas_scales", {{1.5, 1}}}}},
        {"a scale of nothing",
         json{{"version", 1}, {"atlases", {"a.png"}}, {"atlas_scales", {{0.5, 0}}}}},
    };
    for (const auto& [why, broken] : cases) {
        // Fresh for each case, so a message left by the one before cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(engine::AssetCatalog::parse(broken, "/a", error)) << why;
        EXPECT_FALSE(error.empty()) << why;
    }
}

TEST(AssetCatalog, AMissingFolderSaysWhich) {
    std::string error;
    EXPECT_FALSE(engine::AssetCatalog::load("/nonexistent/assets", error));
    // The message must hold the full path of the manifest, not only the folder, so that a reader
    // knows which file was looked for.
    EXPECT_NE(error.find("/nonexistent/assets/manifest.json"), std::string::npos);
}

}  // namespace
