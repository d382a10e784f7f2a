/*
 * Stands in for a real device by answering from public fields, which a caller may change at any
 * time between calls.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device.h"

namespace platform {

// A device whose every answer is set by the test or the command line.
class ScriptedDevice final : public engine::Device {
  public:
    std::string system_language() const override { return language; }
    bool language_given() const override { return language_named; }
    engine::PlatformKind platform() const override { return kind; }
    bool network_reachable() const override { return reachable; }
    engine::Date today() const override { return date; }
    std::optional<float> compass_heading() const override { return heading; }
    // Every address is recorded as given and reported as opened, with no address rule applied.
    bool open_url(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
    engine::DeviceNotes grown_up_notes() const override { return notes; }

    std::string language = "ja";
    // Independent of `language`: changing that field does not make the language count as given.
    bool language_named = false;
    engine::PlatformKind kind = engine::PlatformKind::android;
    bool reachable = true;
    engine::Date date{2027, 1, 1};
    // Empty until set, which reports no heading at all, unlike a heading of 0.
    std::optional<float> heading;
    engine::DeviceNotes notes;
    std::vector<std::string> opened;
};

}  // namespace platform
