#pragma once

#include "platform/host_device.h"

namespace platform::web {

// A browser tab as the game sees it: the same settings and address rule as the desktop, but it
// says it is a browser, and passes on what the page knows of its saves and offline copy.
class BrowserDevice final : public HostDevice {
  public:
    using HostDevice::HostDevice;

    engine::PlatformKind platform() const override { return engine::PlatformKind::web; }
    engine::DeviceNotes grown_up_notes() const override;
};

}  // namespace platform::web
