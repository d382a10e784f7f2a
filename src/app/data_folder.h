#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct DataFolder {
    std::filesystem::path path;
    std::optional<std::string> problem;  // why it cannot be written, when it cannot
};

// Makes the folder if it is missing and checks that a file can be written in it.
DataFolder prepare_data_folder(const std::filesystem::path& path);

}  // namespace app
