#pragma once

#include <filesystem>
#include <optional>

#include "catalogue.h"

namespace assetgen {

inline constexpr int kAtlasMaxSide = 4096;
inline constexpr int kAtlasPadding = 2;
// Four megabytes decoded: big groups come in several pages, which the game reads side by side.
inline constexpr long kAtlasPagePixels = 1L << 20;
// One megabyte for texts: a few show at a time, some long after the scene starts (a banner's
// words), and the frame that first shows one waits for its page to be read.
inline constexpr long kTextPagePixels = 1L << 18;
inline constexpr int kPixelsPerUnit = 100;

struct Options {
    std::filesystem::path out;
    std::optional<std::filesystem::path> contact_sheet;
    std::filesystem::path font;
    // The desktop menu's icons, written apart from the game's assets.
    std::optional<std::filesystem::path> icons;
};

// Writes atlases, sounds and the manifest into options.out; throws std::exception on failure.
// The manifest is written last and atomically, so its presence means a complete set.
void generate(const Catalogue& catalogue, const Options& options);

}  // namespace assetgen
