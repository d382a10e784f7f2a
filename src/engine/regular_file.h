#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The bytes of one regular file, read whole. Opening never blocks (a FIFO or a device is refused,
// not waited on), so a stray special file where a data file belongs cannot hang the game.
struct FileRead {
    enum class Outcome {
        read,         // `bytes` holds the file
        missing,      // nothing at the path
        link,         // a symbolic link, refused because links were not to be followed
        not_regular,  // a folder, FIFO, socket or device
        too_large,    // more than the limit; `bytes` is not kept
        denied,       // no permission to read it: the file is fine, only not ours to read
        failed,       // another error; `error` says which
    };
    Outcome outcome = Outcome::missing;
    int error = 0;  // the errno behind denied and failed
    std::string bytes;

    bool ok() const { return outcome == Outcome::read; }
    // One short phrase for a log or an error line, such as "is not a regular file".
    std::string describe() const;
};

enum class Links { follow, refuse };

FileRead read_regular_file(const std::filesystem::path& path, std::size_t limit, Links links);

}  // namespace engine
