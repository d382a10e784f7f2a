#pragma once

#include <filesystem>

namespace desktop {

// The folder that holds assets/ and data/. In a build tree they sit beside the program; an
// installed package keeps them in the shared games folder, which is found relative to the
// program (installed_relative, e.g. "../share/games/poppo") so that a package unpacked under any
// root works as well as an installed one.
std::filesystem::path find_game_folder(const std::filesystem::path& program_folder,
                                       const std::filesystem::path& installed_relative);

}  // namespace desktop
