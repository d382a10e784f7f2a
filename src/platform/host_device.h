#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/date.h"
#include "engine/device.h"

namespace engine {
class Log;
}

namespace platform {

class NetworkProbe;

// What the command line (or the page's address) says about the machine.
struct DeviceSettings {
    std::string language = "en";       // ISO code; the system's unless overridden
    bool language_given = false;       // overridden: named on the command line or the address
    std::optional<engine::Date> date;  // the local date unless overridden
    bool offline = false;              // forces "no network"
    float compass_heading = 0;         // desktops and browsers have no compass
};

// The machine a program runs the game on, as the settings describe it. Addresses pass the
// desktop address rule and then go to `launch` (a browser, a new tab, a record in headless runs).
class HostDevice : public engine::Device {
  public:
    using Launcher = std::function<bool(const std::string& address)>;

    // The probe and the log must outlive the device.
    HostDevice(DeviceSettings settings, std::filesystem::path game_folder, Launcher launch,
               NetworkProbe& probe, engine::Log& log);

    std::string system_language() const override { return settings_.language; }
    bool language_given() const override { return settings_.language_given; }
    bool network_reachable() const override;
    engine::Date today() const override;
    std::optional<float> compass_heading() const override { return settings_.compass_heading; }
    bool open_url(const std::string& address) override;

    // Scripts switch the network off and on; empty goes back to asking the machine.
    void force_network(std::optional<bool> reachable) { forced_network_ = reachable; }
    // The addresses handed on, after the address rule.
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    DeviceSettings settings_;
    std::filesystem::path game_folder_;
    Launcher launch_;
    NetworkProbe& probe_;
    engine::Log& log_;
    std::optional<bool> forced_network_;
    // The machine is asked at most once a second; the ride asks on every step.
    mutable std::optional<bool> reachable_;
    mutable std::chrono::steady_clock::time_point asked_at_;
    std::vector<std::string> opened_;
};

}  // namespace platform
