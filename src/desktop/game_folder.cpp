/*
 * Chooses between two folders by looking for assets/manifest.json, the program's own folder first.
 */
#include "desktop/game_folder.h"

#include <system_error>

namespace desktop {

namespace {

// With the error_code overload, a path that cannot be looked at counts as no assets instead of
// throwing.
bool holds_assets(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "assets" / "manifest.json", error);
}

}  // namespace

std::filesystem::path find_game_folder(const std::filesystem::path& program_folder,
                                       const std::filesystem::path& installed_relative) {
    if (holds_assets(program_folder) || installed_relative.empty()) {
        return program_folder;
    }
    const std::filesystem::path installed =
        (program_folder / installed_relative).lexically_normal();
    // With assets in neither place, the program's folder is the answer.
    return holds_assets(installed) ? installed : program_folder;
}

}  // namespace desktop
