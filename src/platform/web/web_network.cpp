#include "platform/web/web_network.h"

#include <emscripten.h>

namespace platform::web {

// clang-format off
EM_JS(int, page_online, (), { return navigator.onLine ? 1 : 0; });
// clang-format on

bool PageOnline::reachable() {
    return page_online() != 0;
}

}  // namespace platform::web
