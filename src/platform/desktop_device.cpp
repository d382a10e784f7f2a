/*
 * Answers the game's questions about the machine, letting forced or configured values win over
 * what the system reports. Network answers are cached between calls, and addresses are judged by
 * resolve_address() before the launcher sees them.
 */
#include "platform/desktop_device.h"

#include "engine/log.h"
#include "platform/address.h"
#include "platform/network.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kAskEvery{1};

}  // namespace

DesktopDevice::DesktopDevice(DeviceSettings settings, std::filesystem::path game_folder,
                             Launcher launch, engine::Log& log)
    : settings_(std::move(settings)),
      game_folder_(std::move(game_folder)),
      launch_(std::move(launch)),
      log_(log),
      probe_(has_usable_network_interface) {
    // This uses the same override as force_network(), so a later call with an empty value lifts
    // the offline setting too.
    if (settings_.offline) {
        forced_network_ = false;
    }
}

bool DesktopDevice::network_reachable() const {
    if (forced_network_) {
        return *forced_network_;
    }
    const auto now = std::chrono::steady_clock::now();
    // The steady clock keeps the interval right when the wall clock is changed. A newly set probe
    // is first asked once the cached answer has expired.
    if (!reachable_ || now - asked_at_ >= kAskEvery) {
        reachable_ = probe_();
        asked_at_ = now;
    }
    return *reachable_;
}

engine::Date DesktopDevice::today() const {
    return settings_.date ? *settings_.date : engine::Date::today();
}

bool DesktopDevice::open_url(const std::string& address) {
    const AddressVerdict verdict = resolve_address(address, game_folder_);
    if (!verdict.open) {
        log_.warning("refused to open '" + address + "': " + verdict.refusal);
        return false;
    }
    // The launcher gets the address from the verdict, which may differ from the one asked for.
    // Only a successful launch is recorded in opened_.
    if (!launch_ || !launch_(*verdict.open)) {
        log_.warning("could not open " + *verdict.open);
        return false;
    }
    log_.info("opened " + *verdict.open);
    opened_.push_back(*verdict.open);
    return true;
}

}  // namespace platform
