#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/host.h"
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
#include "platform/desktop_device.h"

namespace app {

// What main has settled before the game starts.
struct GameSetup {
    Options options;
    std::filesystem::path data_dir;
    std::filesystem::path game_folder;  // where bundled pages may be opened from
    Script script;
    platform::DeviceSettings device;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// One run of the game on one host: the services, the scenes and the frame function that every
// host's main loop calls.
class Game {
  public:
    // The catalogue, host and log must outlive the game.
    Game(GameSetup setup, const engine::AssetCatalog& assets, Host& host, engine::Log& log);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Registers the content and loads the first scene; the reason when it cannot.
    std::optional<std::string> start();
    // One frame: input, then a step of the game, then drawing. False when the run is over.
    bool frame();
    // frame() until the run is over.
    void run();

    nlohmann::json dump() const;
    const engine::Scene& scene() const { return *runtime_->scene(); }
    const engine::AssetCatalog& assets() const { return assets_; }
    // "ja" or "en": the language text pictures are drawn in.
    std::string picture_language() const;
    const engine::SaveStore& save_store() const { return save_store_; }
    std::uint64_t frames() const { return frames_; }
    double elapsed() const { return elapsed_; }
    std::optional<double> startup_ms() const { return startup_ms_; }

  private:
    bool over() const;
    // Why a --set switch cannot work: a class no scene or template has, a field that class lacks,
    // or a value that does not fit; nothing when all of them can.
    std::optional<std::string> check_switches();

    GameSetup setup_;
    const engine::AssetCatalog& assets_;
    Host& host_;
    engine::Log& log_;
    engine::Random random_;
    platform::CountingAudio audio_;
    platform::DesktopDevice device_;
    engine::TemplateCatalog templates_;
    engine::FieldOverrides overrides_;
    engine::SaveStore save_store_;
    engine::PreferencesStore preferences_;
    std::unique_ptr<engine::Runtime> runtime_;
    ScriptPlayer script_;
    std::uint64_t frames_ = 0;
    double elapsed_ = 0;
    bool paused_ = false;
    std::optional<double> startup_ms_;
};

}  // namespace app
