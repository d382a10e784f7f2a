#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/preferences_store.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/save_store.h"
#include "engine/templates.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/scripted_device.h"

namespace testing_support {

// A whole runtime on the headless platform for scene tests: fixed frame time, seeded random,
// a scripted device, a temporary data folder, and records of sounds, addresses and log lines.
class TestWorld {
  public:
    explicit TestWorld(float frame_time = 1.0f / 60.0f);
    ~TestWorld();

    engine::Runtime& runtime() { return *runtime_; }
    engine::Scene& scene() { return *runtime_->scene(); }
    engine::TemplateCatalog& templates() { return templates_; }
    engine::FieldOverrides& overrides() { return overrides_; }
    engine::Random& random() { return random_; }
    engine::Log& log() { return log_; }
    platform::HeadlessAudio& audio() { return audio_; }
    platform::ScriptedDevice& device() { return device_; }
    engine::SaveStore& save_store() { return *save_store_; }
    engine::PreferencesStore& preferences() { return *preferences_; }
    // Reopens both stores from their files, as a new launch would. The current scene is closed
    // first; start another afterwards.
    void relaunch_stores();
    const std::filesystem::path& data_dir() const { return data_dir_; }
    engine::Services services();

    // The game's own scenes and templates, registered and sealed as the program does it. A test
    // adds stand-ins of its own afterwards, under new names.
    void add_game();

    // Makes an empty scene current (or a registered one by name). The first scene seals the
    // template catalogue if nothing has yet.
    engine::Scene& start_empty_scene(const std::string& name = "TestScene");
    engine::Scene& start_scene(const std::string& name);

    void step(int frames = 1);
    // Steps whole frames until at least `seconds` of scene time have passed.
    void step_seconds(double seconds);
    // Live copies of a template in the current scene, not counting those leaving this frame.
    int copies_of(std::string_view template_name);
    // A press and release at a world point, each a frame of its own.
    void tap(engine::Vec2 world);

    float frame_time() const { return frame_time_; }
    void set_frame_time(float dt) { frame_time_ = dt; }

  private:
    float frame_time_;
    std::filesystem::path data_dir_;
    engine::Log log_;
    engine::Random random_{12345};
    platform::HeadlessAudio audio_;
    platform::ScriptedDevice device_;
    engine::TemplateCatalog templates_;
    engine::FieldOverrides overrides_;
    std::unique_ptr<engine::SaveStore> save_store_;
    std::unique_ptr<engine::PreferencesStore> preferences_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
