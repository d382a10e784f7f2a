#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/fixed_step.h"
#include "app/host.h"
#include "app/input_queue.h"
#include "app/options.h"
#include "app/script.h"
#include "app/script_player.h"
#include "engine/asset_catalog.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/preferences_store.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/save_store.h"
#include "engine/templates.h"
#include "platform/counting_audio.h"
#include "platform/host_device.h"

namespace app {

// What main has settled before the game starts.
struct GameSetup {
    Options options;
    std::filesystem::path data_dir;
    std::filesystem::path game_folder;  // where bundled pages may be opened from
    Script script;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// One run of the game on one host: the services, the scenes and the frame function that every
// host's main loop calls.
class Game {
  public:
    // The catalogue, host, device and log must outlive the game.
    Game(GameSetup setup, const engine::AssetCatalog& assets, Host& host,
         platform::HostDevice& device, engine::Log& log);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Registers the content and loads the first scene; the reason when it cannot.
    std::optional<std::string> start();

    // The one frame function: the desktop loop calls it in a loop (run()), a browser calls it
    // from its animation-frame callback. Call start() first. Each call
    //  1. asks the host for the frame (Host::begin_frame): its time, its input, quit, hidden;
    //  2. performs as many fixed steps of FixedStep::kStep as the host's time since the last
    //     frame asks (none, one, or a few; at most FixedStep::kMaxStepsPerFrame), each fed the
    //     input that happened within it and the script lines due by its end;
    //  3. draws (Host::present) when a step ran or the viewport changed, else calls Host::idle.
    // While the host is hidden nothing steps and the sound pauses. Returns false once the user
    // quit or the run's length (--frames counts frames, --seconds game time) is reached; the
    // caller then stops calling. Never blocks except inside the host's own calls.
    bool frame();
    // frame() until the run is over.
    void run();

    nlohmann::json dump() const;
    const engine::Scene& scene() const { return *runtime_->scene(); }
    const engine::AssetCatalog& assets() const { return assets_; }
    engine::PreferencesStore& preferences() { return preferences_; }
    // "ja" or "en": the language text pictures are drawn in.
    std::string picture_language() const;
    const engine::SaveStore& save_store() const { return save_store_; }
    // Frames rendered (or skipped as unchanged), and steps performed.
    std::uint64_t frames() const { return frames_; }
    std::uint64_t steps() const { return steps_; }
    // Game time: steps × FixedStep::kStep.
    double elapsed() const { return elapsed_; }
    std::optional<double> startup_ms() const { return startup_ms_; }

  private:
    bool over() const;
    void step();
    // Why a --set switch cannot work: a class no scene or template has, a field that class lacks,
    // or a value that does not fit; nothing when all of them can.
    std::optional<std::string> check_switches();

    GameSetup setup_;
    const engine::AssetCatalog& assets_;
    Host& host_;
    engine::Log& log_;
    engine::Random random_;
    platform::CountingAudio audio_;
    platform::HostDevice& device_;
    engine::TemplateCatalog templates_;
    engine::FieldOverrides overrides_;
    engine::SaveStore save_store_;
    engine::PreferencesStore preferences_;
    std::unique_ptr<engine::Runtime> runtime_;
    ScriptPlayer script_;
    FixedStep pacer_;
    InputQueue input_;
    std::uint64_t frames_ = 0;
    std::uint64_t steps_ = 0;
    double elapsed_ = 0;
    bool paused_ = false;
    std::optional<double> startup_ms_;
};

}  // namespace app
