/*
 * Takes the program from its command line to its exit status. Each step before the game either
 * fills in what the next one needs or gives a problem, which ends the start with one status; so
 * the order of the steps in run_program is also the order of refusal: arguments, input files,
 * display, assets, data folder, host, game. The data folder is locked and its path settled before
 * the preferences, the log file or the game use it. What the steps make lives in run_program until
 * it returns, and is destroyed in reverse order.
 */
#include "desktop/program.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/data_folder.h"
#include "app/data_folder_move.h"
#include "app/escaped_text.h"
#include "app/game.h"
#include "app/headless_host.h"
#include "app/settle_device.h"
#include "desktop/busy_notice.h"
#include "desktop/data_folder_lock.h"
#include "desktop/game_folder.h"
#include "desktop/painter_policy.h"
#include "desktop/window_host.h"
#include "desktop/window_memory.h"
#include "engine/posix_disk.h"
#include "engine/preferences_store.h"
#include "engine/scene_dump.h"
#include "platform/desktop_device.h"
#include "platform/headless/audio_recorder.h"
#include "platform/network.h"
#include "platform/sdl/display.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/system_language.h"

namespace desktop {
namespace {

// The status of a start that was refused, whether by the arguments, the display, the assets, the
// data folder or the game itself.
constexpr int kUsageError = 2;
// The status of a game that ran, but whose recording, screenshot or dump could not be written.
constexpr int kOutputError = 1;

// Every line the program says on its own: outside text in it (a path, a value) cannot send
// control characters or broken UTF-8 to the terminal.
void say(const std::string& line) {
    std::cerr << app::printable_line("poppo: " + line) << '\n';
}

int complain(const std::string& line, int status) {
    say(line);
    return status;
}

// Runs inside a signal handler, where few calls are allowed; kill and getpid are among them. The
// SIGTERM then meets whatever handling is in place at that moment.
void end_as_terminated(int) {
    ::kill(::getpid(), SIGTERM);
}

// Standard streams a caller closed are opened on /dev/null, so that no file the game opens later
// takes their number and gets its messages; a reader of those messages that went away fails the
// write instead of ending the game; a closed terminal (SIGHUP) ends the game as SIGTERM does, with
// what it saves on the way out.
void settle_process() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
            // open gives the lowest free number, so with only stdin closed it returns 0 itself and
            // there is nothing to copy; closing it then would undo the work.
            if (opened >= 0 && opened != fd) {
                ::dup2(opened, fd);
                ::close(opened);
            }
        }
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, nullptr);
    struct sigaction hang_up {};
    hang_up.sa_handler = &end_as_terminated;
    ::sigaction(SIGHUP, &hang_up, nullptr);
}

// SDL_Quit when the program leaves, whichever way.
struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};

// Takes over a string SDL allocated and gives it back with SDL_free once the path has its copy.
// Null becomes an empty path, under which find_game_folder looks for "assets/manifest.json" in the
// working directory.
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
    // Printed as the parser worded it, without the "poppo: " that say puts in front.
    std::cerr << app::printable_line(command.error) << '\n';
    return kUsageError;
}

// Gives the problem as text, or nothing when the flag was not used or the path looks usable. It
// only looks and creates no file, so a missing permission or a full disk shows up later, in
// write_outputs.
std::optional<std::string> check_output(const char* flag,
                                        const std::optional<std::filesystem::path>& file) {
    if (!file) {
        return std::nullopt;
    }
    const auto folder = file->parent_path();
    std::error_code error;
    if (std::filesystem::is_directory(*file, error)) {
        return std::string(flag) + ": '" + file->string() + "' is a folder; name a file to write";
    }
    // A bare name such as "out.json" has an empty parent path, which means the working directory;
    // it must be let through, as an empty path is no directory to is_directory.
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
    // All three checks run while the list is built, and the first problem in list order is the one
    // told: a bad --dump comes before a bad --screenshot.
    for (const auto& problem :
         {check_output("--dump", options.dump), check_output("--screenshot", options.screenshot),
          check_output("--audio-out", options.audio_out)}) {
        if (problem) {
            return problem;
        }
    }
    if (options.data_dir && app::is_file_system_root(*options.data_dir)) {
        return "--data-dir: '" + options.data_dir->string() +
               "' is the root of the file system; give the game a folder of its own";
    }
    return std::nullopt;
}

std::optional<std::string> open_display(const app::Options& options) {
    std::string error;
    // SDL_Init(0) starts no subsystem, so a headless run gets by without a display; start_display
    // is not even called for it.
    if (SDL_Init(0) != 0 || (!options.headless && !platform::sdl::start_display(error))) {
        return "no display to open a window on (" + error +
               "); run with --headless, or under xvfb-run";
    }
    return std::nullopt;
}

// --assets must hold a catalogue; the game's own folder may lack one, and the game then runs
// without pictures or sound.
std::filesystem::path assets_folder(const app::Options& options,
                                    const std::filesystem::path& game_folder) {
    return options.assets_dir ? *options.assets_dir : game_folder / "assets";
}

std::optional<std::string> load_assets(const app::Options& options,
                                       const std::filesystem::path& game_folder,
                                       engine::AssetCatalog& assets) {
    const bool assets_named = options.assets_dir.has_value();
    const auto assets_dir = assets_folder(options, game_folder);
    std::error_code fs_error;
    // Only the default folder may lack a manifest: the catalogue then stays as the caller made it
    // and the start goes on. A manifest that is there but does not load refuses the start in
    // either case.
    if (!assets_named && !std::filesystem::exists(assets_dir / "manifest.json", fs_error)) {
        say("no assets in '" + assets_dir.string() +
            "'; nothing will be drawn or heard (see --assets)");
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
        options.data_dir ? *options.data_dir
                         : app::user_data_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    // /dev/null is not a folder, so nothing can be made below it, not even by root.
    if (path.empty()) {
        path = "/dev/null/poppo";
    }
    // A problem here does not end the start. It stays in the result, where claim_data_folder reads
    // it to leave out the move and run_program to leave out the log file.
    app::DataFolder data = app::prepare_data_folder(path);
    if (data.problem) {
        say("data folder '" + data.path.string() + "' " + *data.problem +
            "; the game runs but saves nothing");
    }
    return data;
}

// The same call that settles the device in run_program, so the notice and the window's title
// follow the language the game is given.
std::string language_of(const app::Options& options) {
    return app::settle_device(options, platform::sdl::system_language()).language;
}

// The game's name in the window's language.
std::string window_title(const std::string& language) {
    return language == "ja" ? "ぽっぽ号" : "Poppo";
}

// A second game on the same data folder says so, in a window when it may open one.
void turn_away(const app::Options& options, const std::filesystem::path& folder,
               const std::filesystem::path& icon, const engine::AssetCatalog& assets,
               engine::Log& log) {
    say("another Poppo is already playing on the data folder '" + folder.string() +
        "'; close that one first");
    if (options.headless) {
        return;
    }
    std::string error;
    const std::string language = language_of(options);
    // A window that does not open is passed over in silence: the terminal already has the message,
    // and the caller returns the same status either way.
    if (auto window = platform::sdl::Window::open(
            {window_title(language), options.window_width, options.window_height, false, {}, icon},
            error)) {
        show_busy_notice(*window, assets, language, log);
    }
}

// The folder the game plays in, with the locks that keep it its own.
struct ClaimedFolder {
    // Its path is changed to the old subfolder when the move fails.
    app::DataFolder data;
    // A DataFolderLock can be neither copied nor moved, so it is built in place with emplace. It
    // is held until the whole struct goes, at the end of run_program.
    std::optional<DataFolderLock> lock;
    std::optional<DataFolderLock> old_lock;  // of the folder older versions used, while moving
};

// Locks the data folder before anything reads or writes the stores, and moves up the files of
// the folder older versions used. Nothing when the game may play there, else its exit status.
std::optional<int> claim_data_folder(const app::Options& options, const std::filesystem::path& icon,
                                     const engine::AssetCatalog& assets, engine::Log& log,
                                     ClaimedFolder& claimed) {
    const std::filesystem::path folder = claimed.data.path;
    claimed.lock.emplace(folder);
    switch (claimed.lock->outcome()) {
        case DataFolderLock::Outcome::held:
        case DataFolderLock::Outcome::unusable:  // nothing can be saved there: already said
            break;
        case DataFolderLock::Outcome::taken:
            turn_away(options, folder, icon, assets, log);
            return kUsageError;
        case DataFolderLock::Outcome::refused:
            return complain("data folder '" + folder.string() + "': " + claimed.lock->problem() +
                                "; remove it, then start again",
                            kUsageError);
    }
    const std::filesystem::path old = folder / app::kOldDataSubfolder;
    std::error_code error;
    // A folder named with --data-dir is used as it is, and one with a problem cannot take the
    // files. symlink_status does not follow links, so a link in the old folder's place does not
    // count as a folder and is left alone.
    if (options.data_dir || claimed.data.problem ||
        !std::filesystem::is_directory(std::filesystem::symlink_status(old, error))) {
        return std::nullopt;
    }
    // The files move only while both folders are locked; a game still playing on the old one would
    // otherwise have them taken away as it runs.
    claimed.old_lock.emplace(old);
    if (claimed.old_lock->outcome() == DataFolderLock::Outcome::taken) {
        turn_away(options, old, icon, assets, log);
        return kUsageError;
    }
    // Without that lock the old files stay where they are, and the game plays in the new folder.
    if (claimed.old_lock->outcome() != DataFolderLock::Outcome::held) {
        log.warning("data folder: the files of " + old.string() + " stay there (" +
                    claimed.old_lock->problem() + ")");
        return std::nullopt;
    }
    const app::FolderMove move =
        app::move_old_data_folder(engine::PosixDisk::shared(), folder, log);
    // After a failed move the game plays from the old folder, with old_lock still held to guard
    // it. After an unfinished one it plays in neither, and the start is refused.
    if (move.outcome == app::FolderMove::Outcome::failed) {
        say("cannot move the files of '" + old.string() + "' up to '" + folder.string() + "' (" +
            move.reason + "); playing from the old folder this time");
        claimed.data.path = old;
    } else if (move.outcome == app::FolderMove::Outcome::unfinished) {
        return complain("cannot finish moving the files of '" + old.string() + "' up to '" +
                            folder.string() + "' (" + move.reason + ")",
                        kUsageError);
    }
    return std::nullopt;
}

// The host is owned here; the two plain pointers look into it, are valid only as long as it lives,
// and are null when they do not apply.
struct DesktopHost {
    std::unique_ptr<app::Host> host;
    WindowHost* window = nullptr;              // the same host when it is a window
    platform::AudioRecorder* sound = nullptr;  // its sound, when a headless run records it
};

std::optional<std::string> open_host(const app::Options& options, const app::DataFolder& data,
                                     const std::filesystem::path& icon,
                                     const engine::AssetCatalog& assets, engine::Log& log,
                                     DesktopHost& opened) {
    if (options.headless) {
        std::unique_ptr<engine::Audio> audio;
        std::string error;
        if (options.audio_out) {
            auto recorder = platform::AudioRecorder::open(*options.audio_out, assets, log, error);
            if (!recorder) {
                return "--audio-out: " + error;
            }
            // The pointer is taken before the move, which empties recorder but leaves the object
            // at its address. write_outputs needs it to close the recording.
            opened.sound = recorder.get();
            audio = std::move(recorder);
        }
        opened.host = std::make_unique<app::HeadlessHost>(
            options.window_width, options.window_height, options.fps, std::move(audio));
        return std::nullopt;
    }
    std::string error;
    // Read once here for the window; the game opens the store for itself afterwards.
    const engine::PreferencesStore remembered(data.path / "preferences.json", log);
    platform::sdl::WindowOptions shape = window_options(options, remembered);
    shape.title = window_title(language_of(options));
    shape.icon = icon;
    auto window = platform::sdl::Window::open(shape, error);
    if (!window) {
        return "cannot open a window (" + error + "); run with --headless, or under xvfb-run";
    }
    // Sound stays null both with --mute and when no device opens; WindowHost then gives the game
    // its silent audio, so a machine without sound can still play.
    std::unique_ptr<platform::sdl::SdlAudio> sound;
    if (!options.mute) {
        sound = platform::sdl::SdlAudio::open(assets, log, error);
        if (!sound) {
            say("no audio device (" + error + "); playing silently");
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
    out << engine::dump_text(dump);
    // Text may still wait in the stream's buffer, so only the flush shows whether it could be
    // written. A file that did not open also ends up false here, as its stream stays failed.
    return static_cast<bool>(out.flush());
}

// A failed output does not stop the ones after it: each one asked for is tried and each failure
// told, and a single failure is enough for status 1.
int write_outputs(const app::Options& options, const app::Game& game,
                  platform::AudioRecorder* sound, engine::Log& log) {
    int status = 0;
    // sound is set only when --audio-out was given, so audio_out has a value here.
    if (sound != nullptr && !sound->close()) {
        status = complain("--audio-out: cannot write '" + options.audio_out->string() + "'",
                          kOutputError);
    }
    if (options.screenshot) {
        std::string error;
        // Drawn from the scene's camera and draw list, not copied from a window, so a headless run
        // can give a screenshot too.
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
    // Taken before any other work, so the time handed to the game covers the whole start.
    const auto started = std::chrono::steady_clock::now();
    settle_process();
    // These are views into argv, which lasts as long as the program; the program's own name is
    // left out.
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

    // Declared before the window, sound and painter exist, so SDL_Quit runs after they are
    // destroyed, on the early returns too.
    const SdlSession sdl;
    if (auto problem = open_display(options)) {
        return complain(*problem, kUsageError);
    }
    setup.game_folder = find_game_folder(sdl_path(SDL_GetBasePath()), POPPO_INSTALLED_GAME_FOLDER);
    engine::AssetCatalog assets;
    if (auto problem = load_assets(options, setup.game_folder, assets)) {
        return complain(*problem, kUsageError);
    }

    // The host, the device and the game are handed this log, so it is declared before them and
    // outlives them.
    engine::Log log;
    const std::filesystem::path icon =
        assets_folder(options, setup.game_folder) / "window_icon.png";
    ClaimedFolder claimed{open_data_folder(options), std::nullopt, std::nullopt};
    if (auto status = claim_data_folder(options, icon, assets, log, claimed)) {
        return *status;
    }
    // Read only after the claim, which may have pointed the path at the old folder.
    const app::DataFolder& data = claimed.data;
    setup.data_dir = data.path;
#ifdef NDEBUG
    // A second game on this folder has already been turned away, so it cannot write into the first
    // one's log.
    if (!data.problem) {
        log.open_file(data.path / "poppo.log");
    }
#endif

    DesktopHost opened;
    if (auto problem = open_host(options, data, icon, assets, log, opened)) {
        return complain(*problem, kUsageError);
    }
    app::Host& host = *opened.host;
    platform::InterfaceScan network;
    // The device's callback holds a reference to the host, and the device is handed the scan; both
    // are declared earlier and so outlive it.
    platform::DesktopDevice device(
        app::settle_device(options, platform::sdl::system_language()), setup.game_folder,
        [&host](const std::string& address) { return host.launch(address); }, network, log);
    // setup is given away here. options and data refer to command and claimed instead, so they
    // stay valid for the outputs below.
    app::Game game(std::move(setup), assets, host, device, log);
    if (auto problem = game.start()) {
        return complain(*problem, kUsageError);
    }
#ifndef NDEBUG
    // Echoed only once the game runs, so a refused start stays one line.
    for (const auto& line : log.lines()) {
        std::cerr << app::printable_line(line) << '\n';
    }
    log.echo_to_stderr(true);
#endif
    if (opened.window != nullptr) {
        // The host was made before there was a game to ask, so its painter learns the language
        // only now.
        opened.window->set_picture_language(game.picture_language());
    }
    game.run();
    // The geometry is read while the window is still open. A headless run has no window and leaves
    // the remembered one as it was.
    if (opened.window != nullptr) {
        remember_window(opened.window->window().geometry(), game.preferences());
    }
    return write_outputs(options, game, opened.sound, log);
}

}  // namespace desktop
