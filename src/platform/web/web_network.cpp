#include <emscripten.h>

#include "platform/network.h"

namespace platform {

// clang-format off
EM_JS(int, page_online, (), { return navigator.onLine ? 1 : 0; });
// clang-format on

// The browser's own answer stands in for the desktop's interface scan.
bool has_usable_network_interface() {
    return page_online() != 0;
}

}  // namespace platform
