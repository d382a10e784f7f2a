/*
 * Runs the game on a host by turning the time between frames into whole fixed steps. The
 * constructor wires the stores, log, audio and overrides into one runtime; start() then checks the
 * options and loads the scene, and must succeed before frame() is called. Each frame() queues the
 * host's input, lets the pacer say how many steps are due, and gives each step its share of that
 * input. over() decides when the run ends, and dump() reports the state it reached.
 */
#include "app/game.h"

#include <cmath>
#include <iostream>
#include <set>

#include "app/escaped_text.h"
#include "app/settings_file.h"
#include "content/content.h"
#include "engine/scene_dump.h"
#include "shell/language_choice.h"

namespace app {
namespace {

constexpr double kDefaultHeadlessSeconds = 10;
constexpr std::size_t kLogTail = 50;
// A window's clock counts milliseconds and its sleeps wake early by up to one.
constexpr double kWindowEarlySeconds = 0.002;
// How long a hidden window sleeps per frame.
constexpr double kHiddenWaitSeconds = 0.1;
// Run time is a sum of float frame times; allow for their rounding.
constexpr double kTimeSlack = 1e-6;

engine::Random make_random(const Options& options) {
    return options.seed ? engine::Random(*options.seed) : engine::Random();
}

}  // namespace

Game::Game(GameSetup setup, const engine::AssetCatalog& assets, Host& host,
           platform::HostDevice& device, engine::Log& log)
    : setup_(std::move(setup)),
      assets_(assets),
      host_(host),
      log_(log),
      random_(make_random(setup_.options)),
      audio_(host.audio()),
      device_(device),
      save_store_(setup_.data_dir / "save.json", log),
      preferences_(setup_.data_dir / "preferences.json", log),
      script_(setup_.script, log, [this](bool reachable) { device_.force_network(reachable); }) {
    load_settings_file(setup_.game_folder / "data" / "settings.json", overrides_, log_);
    for (const auto& assignment : setup_.options.field_switches) {
        overrides_.add(assignment);
    }
    // The runtime is given pointers to members of this object, so a Game must stay where it was
    // built. The audio it gets is the counting wrapper, whose counts dump() writes out.
    engine::Services services;
    services.log = &log_;
    services.random = &random_;
    services.audio = &audio_;
    services.device = &device_;
    services.templates = &templates_;
    services.overrides = &overrides_;
    services.save_store = &save_store_;
    services.preferences = &preferences_;
    services.assets = &assets_;
    runtime_ = std::make_unique<engine::Runtime>(services);
    // The imagined display of a headless run has shown one frame before the first; a window's
    // first frame stands for one step.
    if (setup_.options.headless) {
        // At --fps 30 the first frame counts as 1/30 s, which is two steps.
        pacer_.set_first_frame(1.0 / setup_.options.fps);
    } else {
        pacer_.set_early_allowance(kWindowEarlySeconds);
    }
}

// The scene goes before the stores and services it borrows.
Game::~Game() {
    runtime_.reset();
}

std::optional<std::string> Game::start() {
    if (auto problem = content::register_game(*runtime_, templates_)) {
        return problem;
    }
    if (!runtime_->has_scene(setup_.options.scene)) {
        return "--scene: no scene named '" + setup_.options.scene + "'";
    }
    // This needs the content registered above, because the survey walks its components. load_scene
    // comes after the checks, so a refused option leaves no scene loaded.
    if (auto problem = check_switches()) {
        return problem;
    }
    runtime_->set_viewport(host_.width_px(), host_.height_px(),
                           setup_.options.pixel_ratio.value_or(host_.pixel_ratio()));
    runtime_->load_scene(setup_.options.scene);
    return std::nullopt;
}

std::optional<std::string> Game::check_switches() {
    if (setup_.options.field_switches.empty()) {
        return std::nullopt;
    }
    // These hold the switches alone; overrides_ also has the settings file's entries, whose
    // mistakes must not be reported as --set.
    engine::FieldOverrides given;
    for (const auto& assignment : setup_.options.field_switches) {
        given.add(assignment);
    }
    std::set<std::string, std::less<>> classes;
    std::optional<std::string> problem;
    runtime_->survey_components([&](engine::Component& component) {
        classes.emplace(component.type_name());
        if (problem) {
            return;
        }
        const auto refusals = given.refusals(
            component.type_name(), [&](engine::FieldVisitor& v) { component.visit_fields(v); });
        if (!refusals.empty()) {
            problem = "--set: " + escaped_text(refusals.front(), 400);
        }
    });
    if (problem) {
        return problem;
    }
    // A class the survey never met had no chance to refuse, so it is looked up by name:
    // Foo.speed=3 gives no component class 'Foo' (in 'Foo.speed=3').
    for (const auto& [type, entries] : given.entries()) {
        if (!classes.contains(type)) {
            return "--set: no component class '" + escaped_text(type) + "' (in '" +
                   escaped_text(type + "." + entries.front().field + "=" + entries.front().value) +
                   "')";
        }
    }
    return std::nullopt;
}

bool Game::frame() {
    HostFrame host_frame = host_.begin_frame();
    if (host_frame.quit) {
        return false;
    }
    bool changed = false;
    for (const engine::InputEvent& event : host_frame.input) {
        // A new size is drawn at once; pointer and focus wait for their step.
        if (event.kind == engine::InputEvent::Kind::viewport) {
            engine::InputEvent resized = event;
            resized.pixel_ratio = setup_.options.pixel_ratio.value_or(event.pixel_ratio);
            runtime_->apply(resized);
            changed = true;
        } else {
            input_.add({event});
        }
    }
    // Input was queued above even for a hidden frame, and waits there until steps run again.
    // Acting only on a change keeps the pacer from being restarted every frame.
    if (host_frame.hidden != paused_) {
        paused_ = host_frame.hidden;
        audio_.set_paused(paused_);
        // Time spent hidden is not played.
        pacer_.restart();
    }
    if (paused_) {
        host_.idle(kHiddenWaitSeconds);
        return true;
    }
    const int due = pacer_.frame_at(host_frame.now);
    // over() is asked before each step: in a headless run with --seconds 0.05 and --fps 10, six
    // steps fall due in the first frame and three run.
    for (int i = 0; i < due && !over(); ++i) {
        // The button state is read again for each step, since the step before may have changed it.
        for (const engine::InputEvent& event :
             input_.take_until(pacer_.step_end(i), runtime_->pointer_down())) {
            runtime_->apply(event);
        }
        step();
        changed = true;
    }
    // An unchanged frame counts too, but a hidden one returned earlier, so --frames is not used up
    // while the window is minimized.
    ++frames_;
    if (!changed) {
        host_.idle(pacer_.until_next_step());
        return !over();
    }
    host_.present(*runtime_->scene());
    runtime_->scene()->forget_pictures_soon();
    if (!startup_ms_) {
        startup_ms_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                setup_.started)
                          .count();
        if (setup_.options.report_startup) {
            std::cerr << "poppo: first frame presented after " << *startup_ms_ << " ms\n";
        }
    }
    return !over();
}

void Game::step() {
    // The script is told the time at which this step ends, since elapsed_ moves on only below; it
    // has its turn before the runtime advances.
    script_.before_frame(elapsed_ + FixedStep::kStep, *runtime_);
    runtime_->frame(static_cast<float>(FixedStep::kStep));
    audio_.elapse(FixedStep::kStep);
    log_.step_done();
    elapsed_ += FixedStep::kStep;
    ++steps_;
}

void Game::run() {
    while (frame()) {
    }
}

bool Game::over() const {
    const Options& options = setup_.options;
    // --frames is asked first, then --seconds; with neither, a headless run stops at its default
    // length and a window runs until the user quits.
    if (options.frames) {
        return frames_ >= *options.frames;
    }
    if (options.seconds) {
        // Sixty steps of 1/60 s may add up to just under 1, and without the slack a 61st would
        // run.
        return elapsed_ + kTimeSlack >= *options.seconds;
    }
    return options.headless && elapsed_ + kTimeSlack >= kDefaultHeadlessSeconds;
}

std::string Game::picture_language() const {
    return shell::speaks_japanese(&device_, &preferences_) ? "ja" : "en";
}

nlohmann::json Game::dump() const {
    const engine::Scene* scene = runtime_->scene();
    nlohmann::json out;
    out["scene"] = scene != nullptr ? nlohmann::json(scene->name()) : nlohmann::json();
    // The step count goes out as frame; after one step the time below is rounded to 0.016667.
    out["frame"] = steps_;
    out["time"] = std::round(elapsed_ * 1e6) / 1e6;
    // Frames the display showed or skipped as unchanged, and the drawable size.
    out["display_frames"] = frames_;
    if (scene != nullptr) {
        out["viewport"] = {scene->camera().width_px(), scene->camera().height_px()};
        out["pixel_ratio"] = scene->camera().pixel_ratio();
    }
    out["objects"] = scene != nullptr ? engine::dump_objects(*scene) : nlohmann::json::array();
    out["save_store"] = save_store_.snapshot();
    out["preferences"] = preferences_.snapshot();
    out["sounds"] = audio_.counts();
    out["opened"] = device_.opened();
    out["log_tail"] = log_.tail(kLogTail);
    return out;
}

}  // namespace app
