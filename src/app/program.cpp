/*
 * Carries one run from the arguments to the exit status: check the request, start SDL, find
 * assets, claim the data folder, build a host, play, then write what was asked for. Bad arguments,
 * scripts and output folders are refused before SDL starts, and the data folder is locked before
 * the log file or the preferences in it are opened. Headless and windowed runs differ in the Host
 * given to Game and share the rest of the path. A run refused before play returns kUsageError; a
 * failed output after it returns kOutputError.
 */
#include "app/program.h"

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/busy_notice.h"
#include "app/data_folder.h"
#include "app/data_folder_lock.h"
#include "app/game.h"
#include "app/game_folder.h"
#include "app/headless_host.h"
#include "app/window_host.h"
#include "app/window_memory.h"
#include "engine/preferences_store.h"
#include "platform/sdl/display.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/system_language.h"

namespace app {
namespace {

constexpr int kUsageError = 2;
constexpr int kOutputError = 1;

// Hands back the status it was given, so a caller can report and leave in one return statement.
int complain(const std::string& line, int status) {
    std::cerr << "poppo: " << line << '\n';
    return status;
}

// SDL_Quit when the program leaves, whichever way.
struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};

// Takes ownership of a string SDL allocated and frees it once the path has copied the text. Null,
// SDL's answer when it cannot name the folder, becomes an empty path.
std::filesystem::path sdl_path(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, &SDL_free);
    return owned ? std::filesystem::path(owned.get()) : std::filesystem::path();
}

// Finds a mistyped folder before the run instead of after it; nullopt means no objection. For
// 'shots/a.png' the folder 'shots' must exist, while plain 'a.png' has an empty parent and passes.
// Whether the file itself can be written shows only when it is written.
std::optional<std::string> check_output(const char* flag,
                                        const std::optional<std::filesystem::path>& file) {
    if (!file) {
        return std::nullopt;
    }
    const auto folder = file->parent_path();
    std::error_code error;
    // With the error_code overload a failed lookup counts as "not a folder" instead of throwing.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        return std::string(flag) + ": no folder '" + folder.string() + "' to write into";
    }
    return std::nullopt;
}

bool write_dump(const std::filesystem::path& file, const nlohmann::json& dump) {
    std::ofstream out(file);
    out << dump.dump(2) << '\n';
    // Flushed before the stream is tested, since buffered text could still fail to reach the disk.
    // A file that did not open is reported here too, because the stream stays failed through the
    // writes.
    return static_cast<bool>(out.flush());
}

}  // namespace

int run_program(int argc, char** argv) {
    // Taken before anything else, so the time spent parsing arguments counts as part of the
    // startup.
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    CommandLine command = parse_command_line(arguments);
    switch (command.action) {
        case CommandLine::Action::help:
            std::cout << usage();
            return 0;
        case CommandLine::Action::version:
            std::cout << kVersion << '\n';
            return 0;
        case CommandLine::Action::fail:
            std::cerr << command.error << '\n';
            return kUsageError;
        case CommandLine::Action::run:
            break;
    }
    const Options& options = command.options;

    GameSetup setup;
    setup.started = started;
    if (options.script) {
        setup.script = load_script(*options.script);
        if (!setup.script.ok()) {
            return complain(setup.script.error, kUsageError);
        }
    }
    for (const auto& problem :
         {check_output("--dump", options.dump), check_output("--screenshot", options.screenshot)}) {
        if (problem) {
            return complain(*problem, kUsageError);
        }
    }

    // Declared before the window, sound and game, so it is destroyed after them and SDL_Quit runs
    // last. Standing ahead of SDL_Init, it also cleans up when the start fails halfway.
    const SdlSession sdl;
    std::string display_error;
    // SDL_Init(0) starts no subsystem by itself. The display is start_display's work, and the &&
    // keeps a headless run from ever asking for one.
    if (SDL_Init(0) != 0 || (!options.headless && !platform::sdl::start_display(display_error))) {
        return complain("no display to open a window on (" + display_error +
                            "); run with --headless, or under xvfb-run",
                        kUsageError);
    }

    setup.game_folder = find_game_folder(sdl_path(SDL_GetBasePath()), POPPO_INSTALLED_GAME_FOLDER);
    engine::AssetCatalog assets;
    const bool assets_named = options.assets_dir.has_value();
    const auto assets_dir = assets_named ? *options.assets_dir : setup.game_folder / "assets";
    std::error_code fs_error;
    // A folder named with --assets has to load, or the run ends. The default folder may lack its
    // manifest.json, which leaves the catalog empty and the game running with a warning; a
    // manifest that is there but does not load ends the run in either case.
    if (assets_named || std::filesystem::exists(assets_dir / "manifest.json", fs_error)) {
        std::string error;
        auto catalog = engine::AssetCatalog::load(assets_dir, error);
        if (!catalog) {
            return complain(std::string(assets_named ? "--assets: " : "") + error, kUsageError);
        }
        assets = std::move(*catalog);
    } else {
        std::cerr << "poppo: no assets in '" << assets_dir.string()
                  << "'; nothing will be drawn or heard (see --assets)\n";
    }

    engine::Log log;
    // Without a user data folder at all, a path that can never be made keeps the stores in
    // memory only.
    std::filesystem::path data_path =
        options.data_dir ? *options.data_dir : sdl_path(SDL_GetPrefPath("poppo", "poppo"));
    if (data_path.empty()) {
        data_path = "/dev/null/poppo";
    }
    const DataFolder data = prepare_data_folder(data_path);
    if (data.problem) {
        std::cerr << "poppo: data folder '" << data.path.string() << "' " << *data.problem
                  << "; the game runs but saves nothing\n";
    }
    setup.data_dir = data.path;
    // Before anything reads or writes the stores: a second game must leave them as they are.
    const DataFolderLock lock(data.path);
    // Of the lock's outcomes only `taken` stops the run. The lock stays in scope until the
    // function returns, which covers play and the writing of the outputs.
    if (lock.outcome() == DataFolderLock::Outcome::taken) {
        std::cerr << "poppo: another Poppo is already playing on the data folder '"
                  << data.path.string() << "'; close that one first\n";
        // A windowed run also says it on screen, as standard error may be out of sight. If this
        // window cannot open either, the line above is the whole message and the status is the
        // same.
        if (!options.headless) {
            std::string error;
            if (auto window = platform::sdl::Window::open(
                    {"Poppo", options.window_width, options.window_height, false, {}, {}}, error)) {
                const std::string language =
                    options.language ? *options.language : platform::sdl::system_language();
                show_busy_notice(*window, assets, language, log);
            }
        }
        return kUsageError;
    }
#ifdef NDEBUG
    // Comes after the lock check, so a second game does not open the log of the one already
    // playing.
    if (!data.problem) {
        log.open_file(data.path / "poppo.log");
    }
#endif

    setup.device.language = options.language ? *options.language : platform::sdl::system_language();
    setup.device.date = options.date;
    setup.device.offline = options.offline;
    setup.device.compass_heading = options.compass_heading;
    setup.options = options;

    std::unique_ptr<Host> host;
    // Stays null in a headless run. Otherwise it borrows the object that host owns, for the later
    // calls that need a WindowHost.
    WindowHost* window_host = nullptr;
    if (options.headless) {
        host = std::make_unique<HeadlessHost>(options.window_width, options.window_height,
                                              options.fps);
    } else {
        std::string error;
        // Read once here for the window; the game opens the store for itself afterwards.
        const engine::PreferencesStore remembered(data.path / "preferences.json", log);
        auto window = platform::sdl::Window::open(window_options(options, remembered), error);
        if (!window) {
            return complain(
                "cannot open a window (" + error + "); run with --headless, or under xvfb-run",
                kUsageError);
        }
        // Null both with --mute and when no device opens. WindowHost then hands out its silent
        // audio, so a missing sound device does not end the run.
        std::unique_ptr<platform::sdl::SdlAudio> sound;
        if (!options.mute) {
            sound = platform::sdl::SdlAudio::open(assets, log, error);
            if (!sound) {
                std::cerr << "poppo: no audio device (" << error << "); playing silently\n";
            }
        }
        auto made = std::make_unique<WindowHost>(std::move(window), std::move(sound), assets,
                                                 options.fps, log);
        // Read before the move below, which leaves `made` empty.
        window_host = made.get();
        host = std::move(made);
    }

    // setup is moved from here on; later steps must read options, data or game instead.
    Game game(std::move(setup), assets, *host, log);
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
    if (window_host != nullptr) {
        window_host->set_picture_language(game.picture_language());
    }
    game.run();
    // Runs while the window is still open to be measured, and goes through the game's own
    // preferences: the store read for opening the window went out of scope with its block.
    if (window_host != nullptr) {
        remember_window(window_host->window().geometry(), game.preferences());
    }

    // The outputs are independent: after a failed screenshot the dump is still tried, and a
    // failure of either leaves kOutputError as the status.
    int status = 0;
    if (options.screenshot) {
        std::string error;
        if (!platform::sdl::save_screenshot(*options.screenshot, game.scene().camera(),
                                            game.scene().draw_list(), game.assets(),
                                            game.picture_language(), log, error)) {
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

}  // namespace app
