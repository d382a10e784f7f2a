#pragma once

#include <cstdint>
#include <utility>

namespace engine {

class Scene;
class GameObject;
class Component;

// Slot index plus the generation the slot had when the object was made; a reused slot gets a new
// generation, so an old id never reaches the new tenant.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(ObjectId, ObjectId) = default;
    bool empty() const { return generation == 0; }
};

// A link to a scene object that reads as empty once the object is gone.
class ObjectHandle {
  public:
    ObjectHandle() = default;
    ObjectHandle(const Scene* scene, ObjectId id) : scene_(scene), id_(id) {}

    GameObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    friend bool operator==(const ObjectHandle& a, const ObjectHandle& b) {
        return a.scene_ == b.scene_ && a.id_ == b.id_;
    }

    // Runs `action(object)` when the object is still there; otherwise does nothing (and says so
    // once in debug builds).
    template <class Action>
    void with(Action&& action) const {
        if (GameObject* object = get()) {
            std::forward<Action>(action)(*object);
        } else {
            note_empty_use();
        }
    }

    void note_empty_use() const;
    // The object's live component with this serial, or nothing.
    Component* component_by_serial(std::uint64_t serial) const;

  private:
    const Scene* scene_ = nullptr;
    ObjectId id_;
    mutable bool reported_ = false;
};

// A link to one component of an object; empty once the component or its object is gone.
template <class T>
class ComponentHandle {
  public:
    ComponentHandle() = default;
    ComponentHandle(ObjectHandle object, std::uint64_t serial) : object_(object), serial_(serial) {}

    T* get() const { return static_cast<T*>(object_.component_by_serial(serial_)); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectHandle object() const { return object_; }

    // Calls `method` with `args` when the component is still there; otherwise does nothing.
    template <class Method, class... Args>
    void call(Method method, Args&&... args) const {
        if (T* target = get()) {
            (target->*method)(std::forward<Args>(args)...);
        } else {
            object_.note_empty_use();
        }
    }

  private:
    ObjectHandle object_;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
