#pragma once

#include <optional>
#include <string>

#include "engine/date.h"

namespace engine {

enum class PlatformKind { android, ios, desktop, web };

// What the grown-ups' corner should say about the machine, in plain words.
struct DeviceNotes {
    bool saves_not_kept = false;  // what the game saves is not being kept just now
    // Offline, and parts of the game were never fetched: pictures, sounds, the bundled pages.
    bool offline_without_pictures = false;
    bool offline_without_sounds = false;
    bool offline_without_pages = false;
    friend bool operator==(const DeviceNotes&, const DeviceNotes&) = default;
};

// What the game learns about the device it runs on.
class Device {
  public:
    virtual ~Device() = default;
    // ISO language code of the system language ("ja", "en", "zh", ...).
    virtual std::string system_language() const = 0;
    // True when the language was named for this run (the command line, the page's address); it
    // then outranks any language chosen inside the game.
    virtual bool language_given() const { return false; }
    virtual PlatformKind platform() const = 0;
    virtual bool network_reachable() const = 0;
    virtual engine::Date today() const = 0;
    // Degrees clockwise from north; empty when the device has no compass.
    virtual std::optional<float> compass_heading() const = 0;
    // Opens an address in the browser or store. Returns false when it was refused.
    virtual bool open_url(const std::string& address) = 0;
    // Nothing to say, unless the machine has.
    virtual DeviceNotes grown_up_notes() const { return {}; }
};

}  // namespace engine
