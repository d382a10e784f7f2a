#pragma once

#include "app/host.h"
#include "platform/headless/headless_audio.h"

namespace app {

// No window and no sound: a fixed frame time, nothing drawn until a screenshot is asked for,
// addresses recorded rather than opened.
class HeadlessHost final : public Host {
  public:
    HeadlessHost(int width, int height, double fps)
        : width_(width), height_(height), frame_time_(static_cast<float>(1.0 / fps)) {}

    engine::Audio& audio() override { return audio_; }
    bool launch(const std::string&) override { return true; }
    int width_px() const override { return width_; }
    int height_px() const override { return height_; }
    bool pump(engine::Runtime&) override { return true; }
    bool hidden() const override { return false; }
    float next_frame_time() override { return frame_time_; }
    void present(const engine::Scene&) override {}

  private:
    int width_;
    int height_;
    float frame_time_;
    platform::HeadlessAudio audio_;
};

}  // namespace app
