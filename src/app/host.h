#pragma once

#include <string>

namespace engine {
class Audio;
class Runtime;
class Scene;
}  // namespace engine

namespace app {

// The machine a frame runs on: a desktop window, the headless stand-in, later a browser tab.
class Host {
  public:
    virtual ~Host() = default;

    virtual engine::Audio& audio() = 0;
    // Opens an address the desktop address rule has let through. False when it could not.
    virtual bool launch(const std::string& address) = 0;
    virtual int width_px() const = 0;
    virtual int height_px() const = 0;
    // Hands pending input and window events to the runtime. False once the user asked to quit.
    virtual bool pump(engine::Runtime& runtime) = 0;
    // Minimized or hidden: the game does not advance and its sound pauses.
    virtual bool hidden() const = 0;
    // Seconds the coming frame advances the game by.
    virtual float next_frame_time() = 0;
    virtual void present(const engine::Scene& scene) = 0;
};

}  // namespace app
