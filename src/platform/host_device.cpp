/*
 * Answers the game's questions about the machine from the settings first, and from the real system
 * where they leave a gap.
 */
#include "platform/host_device.h"

#include "engine/log.h"
#include "platform/address.h"
#include "platform/network.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kAskEvery{1};

}  // namespace

HostDevice::HostDevice(DeviceSettings settings, std::filesystem::path game_folder, Launcher launch,
                       NetworkProbe& probe, engine::Log& log)
    : settings_(std::move(settings)),
      game_folder_(std::move(game_folder)),
      launch_(std::move(launch)),
      probe_(probe),
      log_(log) {
    // This uses the same override as force_network(), so passing that an empty value later also
    // lifts the offline setting.
    if (settings_.offline) {
        forced_network_ = false;
    }
}

bool HostDevice::network_reachable() const {
    if (forced_network_) {
        return *forced_network_;
    }
    const auto now = std::chrono::steady_clock::now();
    // The first call always probes. After that, an answer 0.9 s old is reused and one 1 s old is
    // asked for again.
    if (!reachable_ || now - asked_at_ >= kAskEvery) {
        reachable_ = probe_.reachable();
        asked_at_ = now;
    }
    return *reachable_;
}

engine::Date HostDevice::today() const {
    return settings_.date ? *settings_.date : engine::Date::today();
}

bool HostDevice::open_url(const std::string& address) {
    const AddressVerdict verdict = resolve_address(address, game_folder_);
    if (!verdict.open) {
        log_.warning("refused to open '" + address + "': " + verdict.refusal);
        return false;
    }
    // The launcher gets the address from the verdict, which can differ from the one requested. An
    // address joins `opened_` only after the launcher reports success.
    if (!launch_ || !launch_(*verdict.open)) {
        log_.warning("could not open " + *verdict.open);
        return false;
    }
    log_.info("opened " + *verdict.open);
    opened_.push_back(*verdict.open);
    return true;
}

}  // namespace platform
