#pragma once

namespace platform {

// True when some network interface other than loopback is up and running with an address.
bool has_usable_network_interface();

}  // namespace platform
