#pragma once

#include <string>
#include <vector>

#include "engine/input.h"

namespace engine {
class Audio;
class Scene;
}  // namespace engine

namespace app {

// What a host has to say at the start of a frame.
struct HostFrame {
    bool quit = false;    // the user closed the game
    bool hidden = false;  // minimized or hidden: the game does not advance and its sound pauses
    double now = 0;       // seconds on the host's clock; only differences count
    std::vector<engine::InputEvent> input;  // since the last frame, oldest first, on that clock
};

// The machine a frame runs on: a desktop window, the headless stand-in, a browser tab. None of it
// may call into the runtime: everything it learns goes back as data in HostFrame.
class Host {
  public:
    virtual ~Host() = default;

    virtual engine::Audio& audio() = 0;
    // Opens an address the desktop address rule has let through. False when it could not.
    virtual bool launch(const std::string& address) = 0;
    virtual int width_px() const = 0;
    virtual int height_px() const = 0;
    // Drawn pixels per CSS pixel; a browser tab knows it, a desktop window draws one to one.
    virtual float pixel_ratio() const { return 1; }
    // Collects what happened since the previous frame.
    virtual HostFrame begin_frame() = 0;
    // Draws the scene as it stands and shows it.
    virtual void present(const engine::Scene& scene) = 0;
    // The frame changed nothing on screen, so nothing is drawn. A host that paces itself waits
    // here for its display's next frame (`seconds` says when the next step falls due); a browser
    // tab, paced by its animation frames, returns at once.
    virtual void idle(double seconds) = 0;
};

}  // namespace app
