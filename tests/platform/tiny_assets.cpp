/*
 * Paints one small atlas in memory, saves it as atlas0.png and writes a manifest.json whose
 * sprites are rectangles of that image. The rectangles given to fill and to sprite describe the
 * same pixels, so a change to one needs the same change to the other. Several sprites share an
 * area, such as the two digits.
 */
#include "tiny_assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace testing_support {

void write_tiny_assets(const std::filesystem::path& folder) {
    // This also makes the folder itself when it is missing, which both file writes below depend
    // on.
    std::filesystem::create_directories(folder / "sounds");
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> atlas(
        SDL_CreateRGBSurfaceWithFormat(0, 70, 20, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    auto fill = [&](int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
        const SDL_Rect rect{x, y, w, h};
        SDL_FillRect(atlas.get(), &rect, SDL_MapRGBA(atlas->format, r, g, b, 255));
    };
    fill(0, 0, 20, 20, 255, 0, 0);       // half: red left
    fill(20, 0, 20, 20, 0, 0, 255);      // half: blue right
    fill(40, 0, 10, 10, 0, 255, 0);      // green
    // Columns 60 to 69 stay unpainted: a new surface is zeroed, which is alpha 0 in ARGB8888, and
    // gives "edge" its see-through half.
    fill(50, 0, 10, 20, 255, 255, 255);  // digit strips; edge: white left, see-through right
    if (IMG_SavePNG(atlas.get(), (folder / "atlas0.png").c_str()) != 0) {
        throw std::runtime_error(IMG_GetError());
    }
    auto sprite = [](int x, int y, int w, int h) {
        return nlohmann::json{{"atlas", 0}, {"x", x}, {"y", y},
                              {"w", w},     {"h", h}, {"pivot", {0.5, 0.5}}};
    };
    auto with_opaque_rows = [](nlohmann::json entry, int from, int to) {
        entry["opaque_rows"] = {from, to};
        return entry;
    };
    const nlohmann::json manifest = {
        {"version", 1},
        {"pixels_per_unit", 100},
        {"atlases", {"atlas0.png"}},
        {"sprites",
         {{"half", sprite(0, 0, 40, 20)},
          {"green", with_opaque_rows(sprite(40, 0, 10, 10), 0, 10)},
          {"edge", sprite(50, 0, 20, 20)},
          {"digit_1", sprite(50, 0, 10, 20)},
          {"digit_2", sprite(50, 0, 10, 20)},
          {"hello_ja", sprite(40, 0, 10, 10)},
          {"hello_en", sprite(50, 0, 10, 20)}}},
        {"labels", {{"hello", {{"ja", "hello_ja"}, {"en", "hello_en"}}}}},
        {"digits", {{"glyphs", "12"}, {"map", {{"1", "digit_1"}, {"2", "digit_2"}}}}},
        {"sounds", nlohmann::json::object()},
    };
    // The temporary stream is flushed and closed at the end of this statement, so readers can open
    // the manifest once the function returns.
    std::ofstream(folder / "manifest.json") << manifest.dump(2);
}

}  // namespace testing_support
