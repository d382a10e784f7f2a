#pragma once

#include <filesystem>

#include "catalogue.h"

namespace assetgen {

// The sizes a desktop menu asks for; each is drawn anew, not scaled from the largest.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Writes DIR/hicolor/NxN/apps/NAME.png for every size: the first steam train of the fleet
// rolling over a green hill in a round sky badge; up to 32 px, a plainer train of a few bold
// shapes in the same badge.
void write_icons(const Catalogue& catalogue, const std::filesystem::path& dir,
                 const std::string& name);

// The picture the game's window gives the task bar and the window switcher (one size only).
inline constexpr int kWindowIconSize = 32;
void write_window_icon(const Catalogue& catalogue, const std::filesystem::path& file);

}  // namespace assetgen
