#pragma once

#include "platform/network.h"

namespace platform::web {

// The browser's own answer (navigator.onLine) to whether the network is there.
class PageOnline final : public NetworkProbe {
  public:
    bool reachable() override;
};

}  // namespace platform::web
