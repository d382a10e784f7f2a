// The whole game, headless, under a seeded stream of random taps, drags, holds, focus and network
// changes at a random display rate from 15 to 240, checking after every frame what must always
// hold. Built with the sanitizers in the debug preset.
//   poppo_monkey [--seed N | --seeds COUNT] [--events N]
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include <unistd.h>

#include "app/game.h"
#include "app/headless_host.h"
#include "app/settle_device.h"
#include "engine/asset_catalog.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "hearts/heart_controller_Script.h"
#include "platform/desktop_device.h"
#include "platform/network.h"
#include "ride/GameControllerScript.h"

namespace {

namespace fs = std::filesystem;
using Kind = app::ScriptAction::Kind;

constexpr const char* kPieceTags[] = {"bg05_1", "bg05_2", "bg04_1", "bg04_2", "bg03_1", "bg03_2",
                                      "bg02_1", "bg02_2", "bg01_1", "bg01_2", "bg00_1", "bg00_2",
                                      "fb01_1", "fb01_2", "fb02_1", "fb02_2"};
// A ceiling that catches objects piling up over a long run. It is checked in whichever scene is
// running, unlike the checks that need MainScene.
constexpr std::size_t kMostObjects = 3000;
constexpr double kLongestStepSeconds = 1.0;

// What one seed's run came to. An empty failure means everything held; the other figures cover the
// frames up to the end or the first failure.
struct Run {
    std::uint64_t frames = 0;
    double fps = 0;
    std::size_t most_objects = 0;
    double slowest_step = 0;
    std::string failure;
};

// Builds the whole script before the game starts, from the generator alone, so the same seed,
// events and rate give the same script with the same standard library. Adding or reordering a draw
// changes what existing seeds do.
app::Script random_script(std::mt19937_64& random, int events, double fps) {
    std::uniform_real_distribution<float> across(-8.8f, 8.8f);
    std::uniform_real_distribution<float> up(-5.0f, 5.0f);
    std::uniform_real_distribution<float> px(0, 1280);
    std::uniform_real_distribution<float> py(0, 720);
    std::uniform_int_distribution<int> gap_frames(1, 20);
    std::uniform_int_distribution<int> pick(0, 99);
    app::Script script;
    double at = 1;
    bool held = false;
    bool online = true;
    bool focused = true;
    for (int i = 0; i < events; ++i) {
        // Gaps are counted in frames and turned into seconds: at 50 fps a gap of 10 frames adds
        // 0.2 s, so the first action falls at 1.2 s. At least one frame lies between two actions.
        at += gap_frames(random) / fps;
        app::ScriptAction action;
        action.at = at;
        const int roll = pick(random);
        // A press is released by the next action and lost focus is regained by the next, whatever
        // the roll. So the two states never overlap, and no tap is sent while the focus is away.
        if (held) {
            action.kind = Kind::release;
            held = false;
        } else if (!focused) {
            action.kind = Kind::focus_gained;
            focused = true;
        } else if (roll < 60) {
            // Of 100 rolls, 60 are taps, 15 drags, 13 presses, 6 network changes and 6 focus
            // losses, when nothing is held and the focus is there.
            action.kind = Kind::tap;
            action.from = {across(random), up(random)};
        } else if (roll < 75) {
            action.kind = Kind::drag;
            action.from = {across(random), up(random)};
            action.to = {across(random), up(random)};
            // The duration is not added to the running time, so the next action may fall due while
            // a drag is still going on.
            action.duration = gap_frames(random) / fps;
        } else if (roll < 88) {
            action.kind = Kind::press_px;
            // Presses are given in pixels, within the 1280 by 720 of the host made in run_seed(),
            // while taps and drags use the other ranges, centred on zero.
            action.from = {px(random), py(random)};
            held = true;
        } else if (roll < 94) {
            action.kind = online ? Kind::offline : Kind::online;
            online = !online;
        } else {
            action.kind = Kind::focus_lost;
            focused = false;
        }
        script.actions.push_back(action);
    }
    return script;
}

// Empty when everything holds.
std::string check(const app::Game& game) {
    const engine::Scene& scene = game.scene();
    if (scene.object_count() > kMostObjects) {
        return std::to_string(scene.object_count()) + " objects";
    }
    // The checks below look for objects of the main scene, so any other scene passes once its
    // object count is within bounds.
    if (scene.name() != "MainScene") {
        return {};
    }
    auto* controller = scene.find_component<ride::GameControllerScript>("BgController");
    if (controller == nullptr) {
        return "no BgController";
    }
    // Written as a negation so that NaN fails too: every comparison with NaN is false, and "speed
    // < 0" would let it through.
    if (!(controller->speed_densha >= 0)) {
        return "speed " + std::to_string(controller->speed_densha);
    }
    for (const char* tag : kPieceTags) {
        // Exactly one is required, so a lost piece and a doubled one both fail, and the message
        // gives the count found.
        if (scene.count_with_tag(tag) != 1) {
            return std::to_string(scene.count_with_tag(tag)) + " objects tagged " + tag;
        }
    }
    for (const char* tag : {"densha_0", "Fire_gauge"}) {
        if (scene.count_with_tag(tag) != 1) {
            return std::to_string(scene.count_with_tag(tag)) + " objects tagged " + tag;
        }
    }
    auto* ledger = scene.find_component<hearts::heart_controller_Script>("heart_controller");
    // A missing ledger passes. When there is one, its hearts must match the saved count after
    // every checked frame, so a change has to reach the save store within the frame that makes it.
    if (ledger != nullptr && ledger->heart != game.save_store().load_int("heartCount", -1)) {
        return "hearts shown " + std::to_string(ledger->heart) + ", saved " +
               std::to_string(game.save_store().load_int("heartCount", -1));
    }
    return {};
}

Run run_seed(std::uint64_t seed, int events, const fs::path& assets_dir) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> rates(15, 240);
    Run run;
    // The rate is the first draw and the script continues from the same generator, so the seed
    // settles both.
    run.fps = rates(random);

    // The process id and the seed keep runs side by side out of each other's saves: process 4321
    // with seed 7 uses poppo-monkey-4321-7. Clearing it first means the game starts without saved
    // data.
    const fs::path data =
        fs::temp_directory_path() /
        ("poppo-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    fs::remove_all(data);
    fs::create_directories(data);

    engine::AssetCatalog assets;
    // Without a manifest, or when loading fails, the run goes on with an empty catalogue.
    if (std::string error; fs::exists(assets_dir / "manifest.json")) {
        if (auto catalog = engine::AssetCatalog::load(assets_dir, error)) {
            assets = std::move(*catalog);
        }
    }
    app::GameSetup setup;
    setup.options.headless = true;
    setup.options.scene = "MainScene";
    setup.options.seed = seed;
    setup.options.fps = run.fps;
    // A fixed date keeps a seed's run from depending on the day it is made. Even seeds play in
    // Japanese and odd ones in English.
    setup.options.date = engine::Date{2027, 1, 1};
    setup.options.language = seed % 2 == 0 ? "ja" : "en";
    setup.data_dir = data;
    setup.script = random_script(random, events, run.fps);
    // Leaves one second after the last action for its effects to show. back() needs at least one
    // action, so events must be 1 or more.
    const double end = setup.script.actions.back().at + 1;
    setup.options.seconds = end;

    engine::Log log;
    app::HeadlessHost host(1280, 720, run.fps);
    platform::InterfaceScan network;
    platform::DesktopDevice device(
        app::settle_device(setup.options, "en"), setup.game_folder,
        [&host](const std::string& address) { return host.launch(address); }, network, log);
    {
        // The inner block ends the game before its data folder is deleted below. The setup is
        // moved from here, so the device, which reads its options, has to be made earlier.
        app::Game game(std::move(setup), assets, host, device, log);
        if (auto problem = game.start()) {
            run.failure = *problem;
            return run;
        }
        for (;;) {
            // Only the frame itself is timed, so the cost of the checks does not count towards the
            // limit.
            const auto before = std::chrono::steady_clock::now();
            const bool more = game.frame();
            const double took =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
            run.slowest_step = std::max(run.slowest_step, took);
            run.most_objects = std::max(run.most_objects, game.scene().object_count());
            ++run.frames;
            // On a fast display the first frames may come before the first step, when the scene
            // has not yet built what the checks look for.
            const bool stepped = game.steps() > 0;
            // A broken check is reported ahead of a slow step when both happen in one frame. The
            // time limit holds from the first frame, even before the first step.
            if (std::string why = stepped ? check(game) : std::string();
                !why.empty() || took > kLongestStepSeconds) {
                run.failure = "frame " + std::to_string(run.frames) + ": " +
                              (why.empty() ? "a step took " + std::to_string(took) + " s" : why);
                break;
            }
            if (!more) {
                break;
            }
        }
    }
    fs::remove_all(data);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t first = 1;
    int seeds = 1;
    int events = 1000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--seed") {
            first = std::stoull(value);
        } else if (flag == "--seeds") {
            seeds = std::stoi(value);
        } else if (flag == "--events") {
            events = std::stoi(value);
        } else {
            std::cerr << "usage: poppo_monkey [--seed N] [--seeds COUNT] [--events N]\n";
            return 2;
        }
    }
    // Found from the program's own path, two folders above the one it lies in:
    // build/debug/poppo_monkey looks in build/debug/../../assets.
    const fs::path assets = fs::path(argv[0]).parent_path() / ".." / ".." / "assets";
    int failures = 0;
    // "--seed 5 --seeds 3" runs seeds 5, 6 and 7. A failed seed does not stop the ones after it;
    // the exit status is 1 if any failed.
    for (std::uint64_t seed = first; seed < first + static_cast<std::uint64_t>(seeds); ++seed) {
        const Run run = run_seed(seed, events, assets);
        std::cout << "monkey: seed " << seed << " at " << static_cast<int>(run.fps)
                  << " fps: " << events << " events, " << run.frames << " frames, at most "
                  << run.most_objects << " objects, slowest step " << run.slowest_step * 1000
                  << " ms: " << (run.failure.empty() ? "all held" : "FAILED " + run.failure)
                  << std::endl;
        failures += run.failure.empty() ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
