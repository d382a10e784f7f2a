#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/pointer.h"
#include "engine/routine.h"
#include "engine/services.h"
#include "engine/templates.h"

namespace engine {

class TweenEngine;

// One loaded scene: its objects, the frame loop that drives their components, look-ups by name
// and tag, tap routing and the draw list.
class Scene {
  public:
    // The longest frame time a step honours, so a stall does not teleport the scenery.
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    Scene(std::string name, Services services);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    const Services& services() const { return services_; }
    Log& log() const;
    Random& random() const;
    TweenEngine& tweens() { return *tweens_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    Pointer& pointer() { return pointer_; }
    const Pointer& pointer() const { return pointer_; }
    const FrameClock& clock() const { return clock_; }
    double time() const { return clock_.now; }
    std::uint64_t frame() const { return clock_.frame; }
    // The clamped frame time of the frame being stepped.
    float frame_time() const { return frame_time_; }

    // Objects.
    ObjectHandle create(std::string name, ObjectHandle parent = {});
    // Copies a template; its components' creation steps run before this returns. An unknown
    // template yields an empty handle and one log line.
    ObjectHandle instantiate(std::string_view template_name, const Placement& placement = {});
    GameObject* resolve(ObjectId id) const;
    ObjectHandle find(std::string_view name) const;
    // An object the scene is built with and its components rely on (the canvas, the script
    // folder). Missing, it is logged in every build: once for each name in this scene, as the
    // callers ask on every frame.
    ObjectHandle find_expected(std::string_view name) const;
    // The oldest live object carrying the tag.
    ObjectHandle find_with_tag(std::string_view tag) const;
    std::vector<ObjectHandle> find_all_with_tag(std::string_view tag) const;
    std::size_t count_with_tag(std::string_view tag) const;
    void remove(ObjectHandle object);
    // Removes the oldest object with the tag; nothing carries it: does nothing.
    void remove_first_with_tag(std::string_view tag);
    void remove_all_with_tag(std::string_view tag);
    std::size_t object_count() const { return live_count_; }
    // Every live object, oldest first.
    std::vector<ObjectHandle> objects() const;

    // Builds many objects as one unit: creation steps wait until the outermost batch closes,
    // so a component's creation step sees its whole template.
    class Batch {
      public:
        explicit Batch(Scene& scene) : scene_(scene) { ++scene_.batch_depth_; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch() { scene_.close_batch(); }

      private:
        Scene& scene_;
    };

    // Hands every component made so far to `visit`, then retires them all without any of their
    // steps having run (use inside a Batch): a way to see what a scene or template holds.
    void survey_and_retire(const std::function<void(Component&)>& visit);

    // One frame: starts, the tap, frame steps, routines, tweens, then removals.
    void step(float dt);
    void focus_changed(bool focused);

    std::vector<DrawItem> draw_list() const;
    // The language of text labels that name none ("ja" or "en"); empty leaves it to the painter.
    void set_text_language(std::string language) { text_language_ = std::move(language); }
    const std::string& text_language() const { return text_language_; }
    // Pictures about to show that are not drawn yet (a season chosen, shown a second later): a
    // host may read them ahead so the frame that shows them does not wait. Kept until the host
    // has presented a frame.
    void show_soon(std::string picture, Vec2 scale, std::optional<Vec3> position = {}) {
        pictures_soon_.push_back({std::move(picture), scale, position});
    }
    const std::vector<SoonShown>& pictures_soon() const { return pictures_soon_; }
    void forget_pictures_soon() { pictures_soon_.clear(); }
    // The topmost visible tappable object under a world point, in draw order. While a Modal
    // object is visible, only the topmost one and its children can be hit (engine/modal.h).
    ObjectHandle hit_test(Vec2 world) const;

    template <class T>
    T* find_component(std::string_view object_name) const;
    template <class T>
    std::vector<T*> components_of_type() const;

  private:
    friend class GameObject;
    friend class Component;

    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 1;
    };
    struct Hasher {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    using Index = std::unordered_map<std::string, std::vector<ObjectId>, Hasher, std::equal_to<>>;

    void index_add(Index& index, const std::string& key, const GameObject& object);
    void index_remove(Index& index, const std::string& key, ObjectId id);
    void register_component(Component& component);
    void close_batch();
    void dispatch_tap();
    void apply_removals();
    void destroy_object(ObjectId id);
    void sweep_components();
    void collect_subtree(ObjectId id, std::vector<ObjectId>& out) const;
    bool visible_in_camera(const GameObject& object) const;
    const GameObject* topmost_modal() const;

    std::string name_;
    Services services_;
    std::unique_ptr<TweenEngine> tweens_;
    Camera camera_;
    Pointer pointer_;
    FrameClock clock_;
    float frame_time_ = 0;
    std::vector<SoonShown> pictures_soon_;
    std::string text_language_;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::uint64_t next_object_serial_ = 1;
    std::uint64_t next_component_serial_ = 1;
    std::size_t live_count_ = 0;
    Index by_name_;
    mutable std::set<std::string, std::less<>> missing_reported_;
    Index by_tag_;

    // Every component in creation order; entries of removed components are swept at frame end.
    std::vector<Component*> components_;
    std::vector<Component*> awaiting_creation_;
    int batch_depth_ = 0;
    std::vector<ObjectId> removals_;
    bool component_sweep_due_ = false;
};

template <class T>
T* Scene::find_component(std::string_view object_name) const {
    if (GameObject* object = find(object_name).get()) {
        return object->get_component<T>();
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::components_of_type() const {
    std::vector<T*> found;
    for (Component* component : components_) {
        if (component->removed()) {
            continue;
        }
        if (auto* typed = dynamic_cast<T*>(component)) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T>
std::vector<T*> GameObject::components_in_children() const {
    std::vector<T*> found;
    if (auto* own = get_component<T>()) {
        found.push_back(own);
    }
    for (ObjectId child : children_) {
        if (GameObject* object = scene_.resolve(child)) {
            auto below = object->components_in_children<T>();
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

}  // namespace engine
