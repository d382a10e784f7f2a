#pragma once

#include "platform/host_device.h"

namespace platform {

// The desktop as the game sees it.
class DesktopDevice final : public HostDevice {
  public:
    using HostDevice::HostDevice;

    engine::PlatformKind platform() const override { return engine::PlatformKind::desktop; }
};

}  // namespace platform
