#include "platform/web/browser_device.h"

#include <emscripten.h>

namespace platform::web {
namespace {

// clang-format off
EM_JS(int, page_notes, (), { return window.poppoPage ? window.poppoPage.notes() : 0; });
// clang-format on

}  // namespace

engine::DeviceNotes BrowserDevice::grown_up_notes() const {
    // The page's bits, in the order poppo-page.js gives them.
    const int bits = page_notes();
    engine::DeviceNotes notes;
    notes.saves_not_kept = (bits & 1) != 0;
    notes.offline_without_pictures = (bits & 2) != 0;
    notes.offline_without_sounds = (bits & 4) != 0;
    notes.offline_without_pages = (bits & 8) != 0;
    return notes;
}

}  // namespace platform::web
