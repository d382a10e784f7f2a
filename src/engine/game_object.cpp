/*
 * Computes world-space values from local ones, keeps parent and child links in step, and reports
 * name, tag and component changes to the scene. Objects refer to each other by id, so each climb
 * up the tree asks the scene to resolve the next parent and treats an id that does not resolve as
 * the top. World values are not cached: they are worked out again on each call, at a cost that
 * grows with depth. Names and tags also live in scene indexes, so the fields and the indexes have
 * to change together.
 */
#include "engine/game_object.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"

namespace engine {
namespace {

// Positive degrees turn from +x towards +y: (1, 0) by 90 gives about (0, 1). Zero skips the
// trigonometry and returns v exactly.
Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) {
        return v;
    }
    const float r = radians(degrees);
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Zero maps to zero instead of infinity, so a coordinate on an axis scaled to 0 converts back to
// 0.
float safe_inverse(float v) {
    return v == 0 ? 0 : 1 / v;
}

}  // namespace

GameObject::GameObject(Scene& scene, ObjectId id, std::uint64_t serial, std::string name)
    : scene_(scene), id_(id), serial_(serial), name_(std::move(name)) {}

GameObject::~GameObject() = default;

ObjectHandle GameObject::handle() const {
    return ObjectHandle(&scene_, id_);
}

void GameObject::set_name(std::string name) {
    // Must run before the assignment, because the index entry is filed under the old name.
    scene_.index_remove(scene_.by_name_, name_, id_);
    name_ = std::move(name);
    scene_.index_add(scene_.by_name_, name_, *this);
}

bool GameObject::has_tag(std::string_view tag) const {
    return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

void GameObject::add_tag(std::string tag) {
    if (has_tag(tag)) {
        return;
    }
    // Index first: after the move below, the contents of tag can no longer be relied on.
    scene_.index_add(scene_.by_tag_, tag, *this);
    tags_.push_back(std::move(tag));
}

void GameObject::remove_tag(std::string_view tag) {
    auto found = std::find(tags_.begin(), tags_.end(), tag);
    if (found == tags_.end()) {
        return;
    }
    // The index needs the stored string, which the erase below destroys.
    scene_.index_remove(scene_.by_tag_, *found, id_);
    tags_.erase(found);
}

// Scales, then rotates, then shifts, then repeats in the parent's space. With scale 2, rotation 90
// and position (10, 0), the point (1, 0) becomes (2, 0), (0, 2) and then (10, 2). Rotation leaves
// z alone.
Vec3 GameObject::local_to_world(Vec3 local) const {
    const Vec3 scaled{local.x * local_scale_.x, local.y * local_scale_.y, local.z * local_scale_.z};
    const Vec2 turned = rotate(scaled.xy(), local_rotation_);
    const Vec3 in_parent{local_position_.x + turned.x, local_position_.y + turned.y,
                         local_position_.z + scaled.z};
    if (GameObject* up = scene_.resolve(parent_)) {
        return up->local_to_world(in_parent);
    }
    return in_parent;
}

// Undoes local_to_world in reverse: the recursion strips the outermost ancestor first, then this
// object's shift, turn and scale come off. With the same numbers, (10, 2) goes back through (0, 2)
// and (2, 0) to (1, 0).
Vec3 GameObject::world_to_local(Vec3 world) const {
    Vec3 in_parent = world;
    if (GameObject* up = scene_.resolve(parent_)) {
        in_parent = up->world_to_local(world);
    }
    const Vec3 offset = in_parent - local_position_;
    const Vec2 turned = rotate(offset.xy(), -local_rotation_);
    return {turned.x * safe_inverse(local_scale_.x), turned.y * safe_inverse(local_scale_.y),
            offset.z * safe_inverse(local_scale_.z)};
}

Vec3 GameObject::position() const {
    if (GameObject* up = scene_.resolve(parent_)) {
        // The local position is already in the parent's space, so the object's own scale and
        // rotation play no part.
        return up->local_to_world(local_position_);
    }
    return local_position_;
}

void GameObject::set_position(Vec3 world) {
    if (GameObject* up = scene_.resolve(parent_)) {
        local_position_ = up->world_to_local(world);
    } else {
        local_position_ = world;
    }
}

Vec3 GameObject::world_scale() const {
    if (GameObject* up = scene_.resolve(parent_)) {
        const Vec3 s = up->world_scale();
        return {s.x * local_scale_.x, s.y * local_scale_.y, s.z * local_scale_.z};
    }
    return local_scale_;
}

float GameObject::rotation() const {
    if (GameObject* up = scene_.resolve(parent_)) {
        return up->rotation() + local_rotation_;
    }
    return local_rotation_;
}

void GameObject::set_rotation(float world_degrees) {
    if (GameObject* up = scene_.resolve(parent_)) {
        // Not wrapped to one turn: a wanted 10 under a parent at 350 stores -340.
        local_rotation_ = world_degrees - up->rotation();
    } else {
        local_rotation_ = world_degrees;
    }
}

ObjectHandle GameObject::parent() const {
    if (parent_.empty()) {
        return {};
    }
    return ObjectHandle(&scene_, parent_);
}

void GameObject::set_parent(ObjectHandle parent, bool keep_world_position) {
    GameObject* target = parent.get();
    // Starts at the target itself, so an object is also refused as its own parent.
    for (GameObject* up = target; up != nullptr; up = scene_.resolve(up->parent_)) {
        if (up == this) {
            return;  // a parent cannot sit below its own child
        }
    }
    // World values are read while parent_ still names the old parent; after relinking they would
    // come out in the new one's space.
    const Vec3 world_position = position();
    const Vec3 scale = world_scale();
    const float turn = rotation();
    if (GameObject* old = scene_.resolve(parent_)) {
        std::erase(old->children_, id_);
    }
    // An empty handle, or one whose object is gone, puts this object at the top.
    parent_ = target != nullptr ? target->id_ : ObjectId{};
    if (target != nullptr) {
        target->children_.push_back(id_);
    }
    if (keep_world_position) {
        // Both setters convert through parent_, so they have to follow the relinking.
        set_position(world_position);
        set_rotation(turn);
        if (target != nullptr) {
            const Vec3 up = target->world_scale();
            // Divides out the new parent's scale: a world scale of 6 under a parent of 2 becomes 3
            // locally.
            local_scale_ = {scale.x * safe_inverse(up.x), scale.y * safe_inverse(up.y),
                            scale.z * safe_inverse(up.z)};
        } else {
            local_scale_ = scale;
        }
    }
}

std::vector<ObjectHandle> GameObject::children() const {
    std::vector<ObjectHandle> all;
    all.reserve(children_.size());
    for (ObjectId child : children_) {
        all.emplace_back(&scene_, child);
    }
    return all;
}

bool GameObject::active() const {
    for (const GameObject* at = this; at != nullptr; at = scene_.resolve(at->parent_)) {
        if (!at->active_) {
            return false;
        }
    }
    return true;
}

float GameObject::world_alpha() const {
    float alpha = 1;
    for (const GameObject* at = this; at != nullptr; at = scene_.resolve(at->parent_)) {
        alpha *= at->alpha_;
    }
    return alpha;
}

void GameObject::remove() {
    scene_.remove(handle());
}

void GameObject::adopt(std::unique_ptr<Component> component) {
    component->object_ = this;
    // Taken before the move empties the pointer; the component itself stays at its address when
    // the vector grows.
    Component& added = *component;
    components_.push_back(std::move(component));
    scene_.register_component(added);
}

void GameObject::remove_component(Component& component) {
    if (component.removed_ || component.object_ != this) {
        return;
    }
    // Set before on_destroy(), so removing the same component again from there returns at the
    // check above. The component stays in the list, skipped by get_component(), while the scene is
    // told a sweep is due.
    component.removed_ = true;
    component.stop_all_routines();
    component.on_destroy();
    scene_.component_sweep_due_ = true;
}

}  // namespace engine
