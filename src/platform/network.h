#pragma once

namespace platform {

// Asks the machine whether a network is there. Each program passes in its own: the desktop scans
// its interfaces, the browser asks the page.
class NetworkProbe {
  public:
    virtual ~NetworkProbe() = default;
    virtual bool reachable() = 0;
};

// Reachable when some network interface other than loopback is up and running with an address.
class InterfaceScan final : public NetworkProbe {
  public:
    bool reachable() override;
};

}  // namespace platform
