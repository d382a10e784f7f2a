#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace engine {

// The progress of one asynchronous scene load, as the component that asked sees it.
class SceneLoad {
  public:
    explicit SceneLoad(std::string scene) : scene_(std::move(scene)) {}
    const std::string& scene() const { return scene_; }
    bool done() const { return done_; }
    float progress() const { return progress_; }

  private:
    friend class Runtime;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
};

class SceneLoader {
  public:
    virtual ~SceneLoader() = default;
    virtual bool has_scene(std::string_view name) const = 0;
    // Starts loading; the new scene replaces the current one at the end of a later frame.
    virtual std::shared_ptr<const SceneLoad> load_scene_async(std::string name) = 0;
};

using SceneBuilder = std::function<void(Scene&)>;

// Holds the current scene and the scenes that can be loaded by name, and runs frames.
class Runtime final : public SceneLoader {
  public:
    explicit Runtime(Services services);
    ~Runtime() override;

    void add_scene(std::string name, SceneBuilder build);
    bool has_scene(std::string_view name) const override;
    // Replaces the current scene at once (start-up, tests). False for an unknown name.
    bool load_scene(std::string_view name);
    std::shared_ptr<const SceneLoad> load_scene_async(std::string name) override;
    // Closes the current scene, leaving none.
    void unload_scene();

    // Builds every scene and every template once, in a scratch scene, and hands each component to
    // `visit` before any of its steps runs; then forgets them. For checking switches up front.
    void survey_components(const std::function<void(Component&)>& visit);

    // One frame of the current scene, then any load that has come due.
    void frame(float dt);
    // Takes effect at the next frame step: the pointer, focus or viewport the event reports.
    void apply(const InputEvent& event);
    void set_pointer(Vec2 screen_position, bool down);
    bool pointer_down() const { return pointer_down_; }
    // `pixel_ratio`: drawn pixels per CSS pixel, which sizes what a finger can hit.
    void set_viewport(int width_px, int height_px, float pixel_ratio = 1);
    void focus_changed(bool focused);

    Scene* scene() { return scene_.get(); }
    const Scene* scene() const { return scene_.get(); }
    const Services& services() const { return services_; }
    // For swapping a service between scenes (a test relaunching its stores); the current scene
    // keeps what it was given, so load a scene afterwards.
    Services& services() { return services_; }
    std::uint64_t frames() const { return frames_; }

  private:
    struct Pending {
        std::shared_ptr<SceneLoad> load;
        std::uint64_t requested_at = 0;
    };

    Services services_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Pending> pending_;
    Vec2 pointer_at_;
    bool pointer_down_ = false;
    int viewport_w_ = 1280;
    int viewport_h_ = 720;
    float pixel_ratio_ = 1;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
