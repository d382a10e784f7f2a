// The one frame function over a host that imitates a display: steps follow real time, frames
// without a step draw nothing, a hidden host plays nothing, and a quit ends the loop.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/game.h"
#include "engine/asset_catalog.h"
#include "engine/log.h"
#include "platform/desktop_device.h"
#include "platform/headless/headless_audio.h"
#include "platform/network.h"

namespace {

namespace fs = std::filesystem;

class FakeDisplay final : public app::Host {
  public:
    explicit FakeDisplay(double hz) : hz_(hz) {}

    engine::Audio& audio() override { return audio_; }
    bool launch(const std::string&) override { return true; }
    int width_px() const override { return 1280; }
    int height_px() const override { return 720; }
    app::HostFrame begin_frame() override {
        app::HostFrame frame;
        frame.now = static_cast<double>(++frames) / hz_;
        frame.hidden = hidden;
        frame.quit = quit;
        return frame;
    }
    void present(const engine::Scene&) override { ++presents; }
    void idle(double) override { ++idles; }

    int frames = 0;
    int presents = 0;
    int idles = 0;
    bool hidden = false;
    bool quit = false;

  private:
    double hz_;
    platform::HeadlessAudio audio_;
};

class FrameLoop : public ::testing::Test {
  protected:
    FrameLoop() : folder(fs::temp_directory_path() / ("poppo-loop-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~FrameLoop() override { fs::remove_all(folder); }

    std::unique_ptr<app::Game> start(app::Host& host) {
        app::GameSetup setup;
        setup.options.scene = "TitleScene";
        setup.data_dir = folder;
        setup.game_folder = folder;
        device = std::make_unique<platform::DesktopDevice>(
            platform::DeviceSettings{}, folder,
            [&host](const std::string& address) { return host.launch(address); }, network, log);
        auto game = std::make_unique<app::Game>(std::move(setup), assets, host, *device, log);
        EXPECT_FALSE(game->start().has_value());
        return game;
    }

    fs::path folder;
    engine::AssetCatalog assets;
    engine::Log log;
    platform::InterfaceScan network;
    std::unique_ptr<platform::DesktopDevice> device;
};

TEST_F(FrameLoop, AFastDisplayDrawsOnlyTheFramesThatStepped) {
    FakeDisplay display(144);
    auto game = start(display);
    for (int i = 0; i < 144; ++i) {
        ASSERT_TRUE(game->frame());
    }
    // The window's first frame stands for a step; then 59 more in the second of real time.
    EXPECT_EQ(game->steps(), 60u);
    EXPECT_EQ(display.presents, 60);
    EXPECT_EQ(display.idles, 84);
    EXPECT_NEAR(game->elapsed(), 1.0, 1e-9);
}

TEST_F(FrameLoop, ASlowDisplayStepsTwiceAFrameAndAHiddenOneNotAtAll) {
    FakeDisplay display(30);
    auto game = start(display);
    for (int i = 0; i < 31; ++i) {
        game->frame();
    }
    EXPECT_EQ(game->steps(), 61u);
    EXPECT_EQ(display.presents, 31);

    display.hidden = true;
    for (int i = 0; i < 300; ++i) {
        game->frame();
    }
    EXPECT_EQ(game->steps(), 61u);
    // Back in front: ten seconds hidden are not played in a burst.
    display.hidden = false;
    game->frame();
    EXPECT_EQ(game->steps(), 62u);
    display.quit = true;
    EXPECT_FALSE(game->frame());
}

}  // namespace
