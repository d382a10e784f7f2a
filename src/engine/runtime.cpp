/*
 * Keeps at most one live scene, built on demand from builders registered by name, and steps it
 * once per frame. Pointer, viewport and pixel ratio are stored here, so they outlast a scene
 * change and reach the next scene when it is loaded or stepped. An asynchronous load only records
 * a request; frame() carries it out after stepping the current scene, so the component that asked
 * is not destroyed in the middle of its own step.
 */
#include "engine/runtime.h"

#include "engine/log.h"

namespace engine {

Runtime::Runtime(Services services) : services_(services) {
    services_.loader = this;
}

Runtime::~Runtime() = default;

void Runtime::add_scene(std::string name, SceneBuilder build) {
    builders_[std::move(name)] = std::move(build);
}

bool Runtime::has_scene(std::string_view name) const {
    return builders_.count(name) != 0;
}

bool Runtime::load_scene(std::string_view name) {
    auto found = builders_.find(name);
    if (found == builders_.end()) {
        services_.log->warning("no scene named " + std::string(name));
        return false;
    }
    // The old scene goes first: its components must not see the new one's objects.
    scene_.reset();
    scene_ = std::make_unique<Scene>(std::string(name), services_);
    scene_->camera().set_viewport(viewport_w_, viewport_h_);
    scene_->camera().set_pixel_ratio(pixel_ratio_);
    {
        // Creation steps wait until the builder has returned, so an on_create can find objects
        // that the builder makes later.
        Scene::Batch batch(*scene_);
        found->second(*scene_);
    }
    return true;
}

void Runtime::survey_components(const std::function<void(Component&)>& visit) {
    Services quiet = services_;
    quiet.overrides = nullptr;  // the switches are what is being checked
    const auto survey = [&](const std::string& name, const std::function<void(Scene&)>& build) {
        Scene scratch(name, quiet);
        Scene::Batch batch(scratch);
        build(scratch);
        // Marks every component removed while the batch is still open. The batch closes before the
        // scratch scene dies, and both skip removed components, so neither on_create nor
        // on_destroy runs.
        scratch.survey_and_retire(visit);
    };
    for (const auto& [name, build] : builders_) {
        survey(name, build);
    }
    if (services_.templates != nullptr) {
        for (const std::string& name : services_.templates->names()) {
            survey(name, [&name](Scene& scene) { scene.instantiate(name); });
        }
    }
}

std::shared_ptr<const SceneLoad> Runtime::load_scene_async(std::string name) {
    auto load = std::make_shared<SceneLoad>(std::move(name));
    if (!has_scene(load->scene())) {
        services_.log->warning("no scene named " + load->scene());
        // This handle stays at progress 0 and is never done; an earlier pending request is left in
        // place.
        return load;
    }
    // Replaces a request that has not come due, whose handle then stays undone. Asked for during
    // frame 5, the load fails the test 5 > 5 at the end of that frame and runs at the end of frame
    // 6.
    pending_ = std::make_unique<Pending>(Pending{load, frames_});
    return load;
}

void Runtime::unload_scene() {
    // Dropped as well, or a later frame would still load the requested scene.
    pending_.reset();
    scene_.reset();
}

void Runtime::frame(float dt) {
    ++frames_;
    if (scene_) {
        scene_->pointer().update(pointer_at_, pointer_down_);
        scene_->step(dt);
    }
    // A load asked for in one frame completes at the end of the next, as a background load
    // would, so the load panel gets drawn at least once.
    if (pending_ && frames_ > pending_->requested_at) {
        // Taken out of pending_ first: creation steps run inside load_scene and may ask for
        // another load, which has to survive this one.
        std::unique_ptr<Pending> due = std::move(pending_);
        if (load_scene(due->load->scene())) {
            due->load->progress_ = 1;
            due->load->done_ = true;
        }
    }
}

void Runtime::apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::pointer:
            set_pointer(event.position, event.down);
            break;
        case InputEvent::Kind::focus:
            focus_changed(event.focused);
            break;
        case InputEvent::Kind::viewport:
            set_viewport(event.width_px, event.height_px, event.pixel_ratio);
            break;
    }
}

void Runtime::set_pointer(Vec2 screen_position, bool down) {
    pointer_at_ = screen_position;
    pointer_down_ = down;
}

void Runtime::set_viewport(int width_px, int height_px, float pixel_ratio) {
    viewport_w_ = width_px;
    viewport_h_ = height_px;
    pixel_ratio_ = pixel_ratio;
    if (scene_) {
        scene_->camera().set_viewport(width_px, height_px);
        scene_->camera().set_pixel_ratio(pixel_ratio);
    }
}

void Runtime::focus_changed(bool focused) {
    if (scene_) {
        scene_->focus_changed(focused);
    }
}

}  // namespace engine
