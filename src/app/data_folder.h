#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct DataFolder {
    std::filesystem::path path;
    std::optional<std::string> problem;  // why it cannot be written, when it cannot
};

// Makes the folder if it is missing and checks that a file can be written in it. A link whose
// target is gone, on the way or at the end, is named as such.
DataFolder prepare_data_folder(const std::filesystem::path& path);

// The game's data folder under the user's data home: $XDG_DATA_HOME/poppo, or
// $HOME/.local/share/poppo when XDG_DATA_HOME is unset, empty or not absolute (as the XDG base
// directory rules say). Empty when neither gives an absolute folder.
std::filesystem::path user_data_folder(const char* xdg_data_home, const char* home);

// True when `path` names the root of the file system (through links too): no folder of the
// game's own.
bool is_file_system_root(const std::filesystem::path& path);

}  // namespace app
