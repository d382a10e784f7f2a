#pragma once

#include <memory>

#include "app/host.h"
#include "platform/headless/headless_audio.h"

namespace app {

// No window and no sound card: an imagined display of `fps` frames a second, nothing drawn until a
// screenshot is asked for, addresses recorded rather than opened.
class HeadlessHost final : public Host {
  public:
    // Without `audio` of its own, sound goes to a mixer that plays nothing.
    HeadlessHost(int width, int height, double fps, std::unique_ptr<engine::Audio> audio = nullptr)
        : width_(width),
          height_(height),
          frame_seconds_(1.0 / fps),
          audio_(audio ? std::move(audio) : std::make_unique<platform::HeadlessAudio>()) {}

    engine::Audio& audio() override { return *audio_; }
    bool launch(const std::string&) override { return true; }
    int width_px() const override { return width_; }
    int height_px() const override { return height_; }
    HostFrame begin_frame() override {
        HostFrame frame;
        frame.now = static_cast<double>(++frames_) * frame_seconds_;
        return frame;
    }
    void present(const engine::Scene&) override {}
    void idle(double) override {}

  private:
    int width_;
    int height_;
    double frame_seconds_;
    long long frames_ = 0;
    std::unique_ptr<engine::Audio> audio_;
};

}  // namespace app
