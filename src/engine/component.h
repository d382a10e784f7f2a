#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {

class Scene;
class GameObject;
class Log;
struct Services;

// A behaviour bound to one scene object. The object owns it; the scene calls its hooks in the
// order components were created.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // The class name used in dumps and in "Class.field=value" switches.
    virtual std::string_view type_name() const = 0;

    // Runs inside the copy or scene load that made the component, after its whole template exists.
    virtual void on_create() {}
    // Runs once, before the component's first frame step.
    virtual void on_start() {}
    virtual void on_frame(float dt) { (void)dt; }
    // Runs when the object is removed, before the component is destroyed.
    virtual void on_destroy() {}
    virtual void on_focus(bool focused) { (void)focused; }
    // Names every state field, for dumps and switches.
    virtual void visit_fields(FieldVisitor& fields) { (void)fields; }

    GameObject& object() const { return *object_; }
    Scene& scene() const;
    const Services& services() const;
    Log& log() const;
    ObjectHandle object_handle() const;
    std::uint64_t serial() const { return serial_; }
    bool enabled() const { return enabled_; }
    void set_enabled(bool on) { enabled_ = on; }
    bool started() const { return started_; }
    bool removed() const { return removed_; }

    // Starts a timed routine; it runs at once up to its first wait. Starting the same routine
    // twice runs two copies. `name` lets stop_routines(name) end it.
    void start_routine(Routine routine, std::string name = {});
    void stop_routines(std::string_view name);
    void stop_all_routines();
    std::size_t running_routines() const;

    // Calls `action` once after `delay` seconds.
    void invoke(std::string name, float delay, std::function<void()> action);
    // Calls `action` after `first` seconds and then every `every` seconds.
    void invoke_repeating(std::string name, float first, float every, std::function<void()> action);
    void cancel_invoke(std::string_view name) { stop_routines(name); }

    static Wait wait(double seconds) { return Wait{seconds}; }
    static NextFrame next_frame() { return {}; }

  private:
    friend class GameObject;
    friend class Scene;

    struct RoutineSlot {
        Routine routine;
        std::string name;
        bool stopped = false;
    };

    // Resumes every routine whose wait has ended; routines started meanwhile wait their turn.
    void resume_routines();
    void sweep_routines();

    GameObject* object_ = nullptr;  // the owner; set before any hook runs
    std::uint64_t serial_ = 0;
    bool created_ = false;
    bool started_ = false;
    bool enabled_ = true;
    bool removed_ = false;
    int resuming_ = 0;
    std::vector<RoutineSlot> routines_;
};

}  // namespace engine
