/*
 * Finds out by polling whether the watched files have changed, comparing what stat() says now with
 * what it said last time. Any difference raises a counter, and the new count goes to the page with
 * the request to persist.
 */
#include "platform/web/web_storage.h"

#include <emscripten.h>
#include <sys/stat.h>

namespace platform::web {
namespace {

// clang-format off
EM_JS(void, storage_persist, (double change), { window.poppoPage.storage.persist(change); });
// clang-format on

}  // namespace

WebStorage::Seen WebStorage::look(const std::filesystem::path& path) {
    Seen seen;
    seen.path = path;
    struct stat info {};
    // A missing file keeps the default values, so it stays equal to itself until it appears, and
    // both its creation and its removal count as changes.
    if (::stat(path.c_str(), &info) == 0) {
        seen.node = static_cast<std::uint64_t>(info.st_ino);
        seen.modified =
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        seen.size = static_cast<std::int64_t>(info.st_size);
    }
    return seen;
}

WebStorage::WebStorage(std::vector<std::filesystem::path> files) {
    for (const auto& path : files) {
        // The state at the start is the baseline; files already there cause no write.
        files_.push_back(look(path));
    }
}

void WebStorage::after_frame() {
    bool changed = false;
    for (Seen& seen : files_) {
        Seen now = look(seen.path);
        if (!(now == seen)) {
            seen = std::move(now);
            changed = true;
        }
    }
    if (changed) {
        // Files that changed between the same two looks share one count and one request.
        ++changes_;
        storage_persist(static_cast<double>(changes_));
    }
}

}  // namespace platform::web
