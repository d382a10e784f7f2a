#include "desktop/program.h"

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/data_folder.h"
#include "app/game.h"
#include "app/headless_host.h"
#include "app/settle_device.h"
#include "desktop/busy_notice.h"
#include "desktop/data_folder_lock.h"
#include "desktop/game_folder.h"
#include "desktop/painter_policy.h"
#include "desktop/window_host.h"
#include "desktop/window_memory.h"
#include "engine/preferences_store.h"
#include "platform/desktop_device.h"
#include "platform/network.h"
#include "platform/sdl/display.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/system_language.h"

namespace desktop {
namespace {

constexpr int kUsageError = 2;
constexpr int kOutputError = 1;

int complain(const std::string& line, int status) {
    std::cerr << "poppo: " << line << '\n';
    return status;
}

// SDL_Quit when the program leaves, whichever way.
struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};

std::filesystem::path sdl_path(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, &SDL_free);
    return owned ? std::filesystem::path(owned.get()) : std::filesystem::path();
}

// --help, --version and a command line that cannot run are answered without a game.
int answer_without_running(const app::CommandLine& command) {
    if (command.action == app::CommandLine::Action::help) {
        std::cout << app::usage();
        return 0;
    }
    if (command.action == app::CommandLine::Action::version) {
        std::cout << app::kVersion << '\n';
        return 0;
    }
    std::cerr << command.error << '\n';
    return kUsageError;
}

std::optional<std::string> check_output(const char* flag,
                                        const std::optional<std::filesystem::path>& file) {
    if (!file) {
        return std::nullopt;
    }
    const auto folder = file->parent_path();
    std::error_code error;
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        return std::string(flag) + ": no folder '" + folder.string() + "' to write into";
    }
    return std::nullopt;
}

// The script is read, and the dump's and the screenshot's folders checked, before anything starts.
std::optional<std::string> read_inputs(const app::Options& options, app::Script& script) {
    if (options.script) {
        script = app::load_script(*options.script);
        if (!script.ok()) {
            return script.error;
        }
    }
    for (const auto& problem :
         {check_output("--dump", options.dump), check_output("--screenshot", options.screenshot)}) {
        if (problem) {
            return problem;
        }
    }
    return std::nullopt;
}

std::optional<std::string> open_display(const app::Options& options) {
    std::string error;
    if (SDL_Init(0) != 0 || (!options.headless && !platform::sdl::start_display(error))) {
        return "no display to open a window on (" + error +
               "); run with --headless, or under xvfb-run";
    }
    return std::nullopt;
}

// --assets must hold a catalogue; the game's own folder may lack one, and the game then runs
// without pictures or sound.
std::optional<std::string> load_assets(const app::Options& options,
                                       const std::filesystem::path& game_folder,
                                       engine::AssetCatalog& assets) {
    const bool assets_named = options.assets_dir.has_value();
    const auto assets_dir = assets_named ? *options.assets_dir : game_folder / "assets";
    std::error_code fs_error;
    if (!assets_named && !std::filesystem::exists(assets_dir / "manifest.json", fs_error)) {
        std::cerr << "poppo: no assets in '" << assets_dir.string()
                  << "'; nothing will be drawn or heard (see --assets)\n";
        return std::nullopt;
    }
    std::string error;
    auto catalog = engine::AssetCatalog::load(assets_dir, error);
    if (!catalog) {
        return std::string(assets_named ? "--assets: " : "") + error;
    }
    assets = std::move(*catalog);
    return std::nullopt;
}

app::DataFolder open_data_folder(const app::Options& options) {
    // Without a user data folder at all, a path that can never be made keeps the stores in
    // memory only.
    std::filesystem::path path =
        options.data_dir ? *options.data_dir : sdl_path(SDL_GetPrefPath("poppo", "poppo"));
    if (path.empty()) {
        path = "/dev/null/poppo";
    }
    app::DataFolder data = app::prepare_data_folder(path);
    if (data.problem) {
        std::cerr << "poppo: data folder '" << data.path.string() << "' " << *data.problem
                  << "; the game runs but saves nothing\n";
    }
    return data;
}

std::string language_of(const app::Options& options) {
    return app::settle_device(options, platform::sdl::system_language()).language;
}

// A second game on the same data folder says so, in a window when it may open one.
void turn_away(const app::Options& options, const app::DataFolder& data,
               const engine::AssetCatalog& assets, engine::Log& log) {
    std::cerr << "poppo: another Poppo is already playing on the data folder '"
              << data.path.string() << "'; close that one first\n";
    if (options.headless) {
        return;
    }
    std::string error;
    if (auto window = platform::sdl::Window::open(
            {"Poppo", options.window_width, options.window_height, false, {}, {}}, error)) {
        show_busy_notice(*window, assets, language_of(options), log);
    }
}

struct DesktopHost {
    std::unique_ptr<app::Host> host;
    WindowHost* window = nullptr;  // the same host when it is a window
};

std::optional<std::string> open_host(const app::Options& options, const app::DataFolder& data,
                                     const engine::AssetCatalog& assets, engine::Log& log,
                                     DesktopHost& opened) {
    if (options.headless) {
        opened.host = std::make_unique<app::HeadlessHost>(options.window_width,
                                                          options.window_height, options.fps);
        return std::nullopt;
    }
    std::string error;
    // Read once here for the window; the game opens the store for itself afterwards.
    const engine::PreferencesStore remembered(data.path / "preferences.json", log);
    auto window = platform::sdl::Window::open(window_options(options, remembered), error);
    if (!window) {
        return "cannot open a window (" + error + "); run with --headless, or under xvfb-run";
    }
    std::unique_ptr<platform::sdl::SdlAudio> sound;
    if (!options.mute) {
        sound = platform::sdl::SdlAudio::open(assets, log, error);
        if (!sound) {
            std::cerr << "poppo: no audio device (" << error << "); playing silently\n";
        }
    }
    auto made =
        std::make_unique<WindowHost>(std::move(window), std::move(sound), assets, options.fps, log);
    opened.window = made.get();
    opened.host = std::move(made);
    return std::nullopt;
}

bool write_dump(const std::filesystem::path& file, const nlohmann::json& dump) {
    std::ofstream out(file);
    out << dump.dump(2) << '\n';
    return static_cast<bool>(out.flush());
}

int write_outputs(const app::Options& options, const app::Game& game, engine::Log& log) {
    int status = 0;
    if (options.screenshot) {
        std::string error;
        if (!platform::sdl::save_screenshot(
                *options.screenshot, game.scene().camera(), game.scene().draw_list(), game.assets(),
                game.picture_language(), painter_policy(), log, error)) {
            status = complain(
                "--screenshot: cannot write '" + options.screenshot->string() + "' (" + error + ")",
                kOutputError);
        }
    }
    if (options.dump && !write_dump(*options.dump, game.dump())) {
        status = complain("--dump: cannot write '" + options.dump->string() + "'", kOutputError);
    }
    return status;
}

}  // namespace

int run_program(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const app::CommandLine command = app::parse_command_line(arguments);
    if (command.action != app::CommandLine::Action::run) {
        return answer_without_running(command);
    }
    const app::Options& options = command.options;
    app::GameSetup setup;
    setup.started = started;
    setup.options = options;
    if (auto problem = read_inputs(options, setup.script)) {
        return complain(*problem, kUsageError);
    }

    const SdlSession sdl;
    if (auto problem = open_display(options)) {
        return complain(*problem, kUsageError);
    }
    setup.game_folder = find_game_folder(sdl_path(SDL_GetBasePath()), POPPO_INSTALLED_GAME_FOLDER);
    engine::AssetCatalog assets;
    if (auto problem = load_assets(options, setup.game_folder, assets)) {
        return complain(*problem, kUsageError);
    }

    engine::Log log;
    const app::DataFolder data = open_data_folder(options);
    setup.data_dir = data.path;
    // Before anything reads or writes the stores: a second game must leave them as they are.
    const DataFolderLock lock(data.path);
    if (lock.outcome() == DataFolderLock::Outcome::taken) {
        turn_away(options, data, assets, log);
        return kUsageError;
    }
#ifdef NDEBUG
    if (!data.problem) {
        log.open_file(data.path / "poppo.log");
    }
#endif

    DesktopHost opened;
    if (auto problem = open_host(options, data, assets, log, opened)) {
        return complain(*problem, kUsageError);
    }
    app::Host& host = *opened.host;
    platform::InterfaceScan network;
    platform::DesktopDevice device(
        app::settle_device(options, platform::sdl::system_language()), setup.game_folder,
        [&host](const std::string& address) { return host.launch(address); }, network, log);
    app::Game game(std::move(setup), assets, host, device, log);
    if (auto problem = game.start()) {
        return complain(*problem, kUsageError);
    }
#ifndef NDEBUG
    // Echoed only once the game runs, so a refused start stays one line.
    for (const auto& line : log.lines()) {
        std::cerr << line << '\n';
    }
    log.echo_to_stderr(true);
#endif
    if (opened.window != nullptr) {
        opened.window->set_picture_language(game.picture_language());
    }
    game.run();
    if (opened.window != nullptr) {
        remember_window(opened.window->window().geometry(), game.preferences());
    }
    return write_outputs(options, game, log);
}

}  // namespace desktop
