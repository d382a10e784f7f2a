/*
 * Tests the folder by using it: creates it, writes a probe file and deletes that again, then
 * returns the path with the problem met, if there was one.
 */
#include "app/data_folder.h"

#include <fstream>
#include <system_error>

#include <unistd.h>

namespace app {

DataFolder prepare_data_folder(const std::filesystem::path& path) {
    DataFolder folder{path, std::nullopt};
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        folder.problem = "cannot create it: " + error.message();
        return folder;
    }
    if (!std::filesystem::is_directory(path, error)) {
        folder.problem = "it is not a folder";
        return folder;
    }
    // The process id keeps two copies starting together from sharing a probe.
    const auto probe = path / (".write-test-" + std::to_string(::getpid()));
    {
        std::ofstream out(probe);
        out << "ok";
        // Flushing brings out errors the buffer would hide; a failed open shows here too.
        if (!out.flush()) {
            folder.problem = "cannot write in it";
        }
    }
    std::filesystem::remove(probe, error);
    return folder;
}

}  // namespace app
