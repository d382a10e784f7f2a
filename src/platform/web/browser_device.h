#pragma once

#include "platform/host_device.h"

namespace platform::web {

// A browser tab as the game sees it: the same settings and address rule as the desktop, but it
// says it is a browser.
class BrowserDevice final : public HostDevice {
  public:
    using HostDevice::HostDevice;

    engine::PlatformKind platform() const override { return engine::PlatformKind::web; }
};

}  // namespace platform::web
