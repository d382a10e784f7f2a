#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class Scene;

// A thing in a scene: name, tags, transform, active flag, picture alpha and components.
class GameObject {
  public:
    GameObject(Scene& scene, ObjectId id, std::uint64_t serial, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return scene_; }
    ObjectId id() const { return id_; }
    ObjectHandle handle() const;
    // Creation order across the scene; older objects have smaller serials.
    std::uint64_t serial() const { return serial_; }

    const std::string& name() const { return name_; }
    void set_name(std::string name);
    // The template this object was copied from, empty for objects built in place.
    const std::string& template_name() const { return template_name_; }

    const std::vector<std::string>& tags() const { return tags_; }
    bool has_tag(std::string_view tag) const;
    void add_tag(std::string tag);
    void remove_tag(std::string_view tag);

    // Transform. Positions and rotation are local to the parent unless named world.
    Vec3 local_position() const { return local_position_; }
    void set_local_position(Vec3 position) { local_position_ = position; }
    Vec3 position() const;
    void set_position(Vec3 world);
    Vec3 local_scale() const { return local_scale_; }
    void set_local_scale(Vec3 scale) { local_scale_ = scale; }
    Vec3 world_scale() const;
    // Degrees about z.
    float local_rotation() const { return local_rotation_; }
    void set_local_rotation(float degrees) { local_rotation_ = degrees; }
    float rotation() const;
    void set_rotation(float world_degrees);
    Vec3 local_to_world(Vec3 local) const;
    Vec3 world_to_local(Vec3 world) const;

    ObjectHandle parent() const;
    // Moves the object under `parent` (empty: to the top). With `keep_world_position` the
    // object stays where it is on screen; otherwise its local values are kept.
    void set_parent(ObjectHandle parent, bool keep_world_position);
    std::vector<ObjectHandle> children() const;
    const std::vector<ObjectId>& child_ids() const { return children_; }

    bool active_self() const { return active_; }
    // Active itself and every ancestor active.
    bool active() const;
    void set_active(bool active) { active_ = active; }
    float alpha() const { return alpha_; }
    void set_alpha(float alpha) { alpha_ = alpha; }
    // Own alpha times the ancestors', as drawn.
    float world_alpha() const;

    // Removal takes effect at the end of the frame; until then the object is still found.
    void remove();
    bool removal_pending() const { return removal_pending_; }

    template <class T, class... Args>
    T& add_component(Args&&... args);
    template <class T>
    T* get_component() const;
    template <class T>
    ComponentHandle<T> component_handle() const;
    template <class T>
    std::vector<T*> components_in_children() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void remove_component(Component& component);

  private:
    friend class Scene;

    void adopt(std::unique_ptr<Component> component);

    Scene& scene_;
    ObjectId id_;
    std::uint64_t serial_;
    std::string name_;
    std::string template_name_;
    std::vector<std::string> tags_;
    Vec3 local_position_{};
    Vec3 local_scale_{1, 1, 1};
    float local_rotation_ = 0;
    float alpha_ = 1;
    bool active_ = true;
    bool removal_pending_ = false;
    ObjectId parent_;
    std::vector<ObjectId> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::add_component(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    adopt(std::move(component));
    return added;
}

template <class T>
T* GameObject::get_component() const {
    for (const auto& component : components_) {
        if (component->removed_) {
            continue;
        }
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
ComponentHandle<T> GameObject::component_handle() const {
    if (T* component = get_component<T>()) {
        return ComponentHandle<T>(handle(), component->serial());
    }
    return {};
}

}  // namespace engine
