/*
 * Builds a runtime around in-memory services and two stores kept in a temporary folder, then
 * drives it frame by frame. The world owns every service and the runtime sees them through plain
 * pointers, so stores are created before the runtime and its pointers are renewed whenever they
 * are reopened. Scenes start only after the template catalogue is sealed, and stepping or tapping
 * needs a current scene.
 */
#include "support/test_world.h"

#include <atomic>
#include <stdexcept>

#include <unistd.h>
#include "content/content.h"
#include "engine/game_object.h"

namespace testing_support {
namespace {

// The process id keeps parallel test programs apart and the counter separates worlds within one.
// Clearing first removes leftovers from an earlier process that had the same id.
std::filesystem::path fresh_folder() {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("poppo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace

// The first relaunch_stores() call finds no runtime and just opens the stores, which services()
// then needs for its pointers.
TestWorld::TestWorld(float frame_time) : frame_time_(frame_time), data_dir_(fresh_folder()) {
    relaunch_stores();
    runtime_ = std::make_unique<engine::Runtime>(services());
}

void TestWorld::relaunch_stores() {
    // The scene goes first, while the stores its objects may use still exist.
    if (runtime_) {
        runtime_->unload_scene();
    }
    // Both old stores are destroyed before new ones open the same files; plain assignment would
    // build the new store while the old one was alive.
    save_store_.reset();
    preferences_.reset();
    save_store_ = std::make_unique<engine::SaveStore>(data_dir_ / "save.json", log_);
    preferences_ = std::make_unique<engine::PreferencesStore>(data_dir_ / "preferences.json", log_);
    // The runtime keeps its own copy of the pointers, which would otherwise still refer to the
    // destroyed stores.
    if (runtime_) {
        runtime_->services().save_store = save_store_.get();
        runtime_->services().preferences = preferences_.get();
    }
}

TestWorld::~TestWorld() {
    // Ends the runtime before its folder disappears. The error_code overload keeps a failed
    // removal from throwing out of the destructor.
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data_dir_, ignored);
}

engine::Services TestWorld::services() {
    engine::Services s;
    s.log = &log_;
    s.random = &random_;
    s.audio = &audio_;
    s.device = &device_;
    s.templates = &templates_;
    s.overrides = &overrides_;
    s.save_store = save_store_.get();
    s.preferences = preferences_.get();
    return s;
}

engine::Scene& TestWorld::start_empty_scene(const std::string& name) {
    if (!runtime_->has_scene(name)) {
        runtime_->add_scene(name, [](engine::Scene&) {});
    }
    return start_scene(name);
}

void TestWorld::add_game() {
    if (auto problem = content::register_game(*runtime_, templates_)) {
        throw std::runtime_error(*problem);
    }
}

engine::Scene& TestWorld::start_scene(const std::string& name) {
    // Runs at every scene start, so sealing an already sealed catalogue must report no problem.
    if (auto problem = templates_.seal()) {
        throw std::runtime_error(*problem);
    }
    runtime_->load_scene(name);
    return scene();
}

void TestWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runtime_->frame(frame_time_);
        audio_.elapse(frame_time_);
    }
}

void TestWorld::step_seconds(double seconds) {
    // The tiny allowance absorbs rounding in the summed frame times, which could otherwise cost an
    // extra frame. The loop ends only if scene time advances, so the frame time must be above
    // zero.
    const double until = scene().time() + seconds - 1e-9;
    while (scene().time() < until) {
        runtime_->frame(frame_time_);
        audio_.elapse(frame_time_);
    }
}

int TestWorld::copies_of(std::string_view template_name) {
    int count = 0;
    for (engine::ObjectHandle handle : scene().objects()) {
        const engine::GameObject* object = handle.get();
        if (object->template_name() == template_name && !object->removal_pending()) {
            ++count;
        }
    }
    return count;
}

void TestWorld::tap(engine::Vec2 world) {
    // Converted once, so press and release hit the same screen point even if the camera moves in
    // between.
    const engine::Vec2 screen = scene().camera().world_to_screen(world);
    runtime_->set_pointer(screen, true);
    step();
    runtime_->set_pointer(screen, false);
    step();
}

}  // namespace testing_support
