#pragma once

#include <filesystem>

namespace testing_support {

// Writes a small assets folder: one 40x20 atlas and its manifest.
//   "half":   40x20, left half red, right half blue (shows mirroring and turning)
//   "green":  10x10 green
//   "digit_1", "digit_2": 10x20 white strips, the digit glyphs "1" and "2"
//   "hello_ja" / "hello_en": the text key "hello", 10x10 green (ja) and 10x20 white (en)
// 100 pixels per world unit; every pivot in the middle.
void write_tiny_assets(const std::filesystem::path& folder);

}  // namespace testing_support
