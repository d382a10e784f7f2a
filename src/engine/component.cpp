/*
 * Runs a component's timed routines. Each is stored in a slot and resumed until it waits;
 * resume_routines() later continues those that are ready. Stopping only marks slots, and
 * sweep_routines() erases them once resuming_ is back to zero, so no slot disappears while a
 * routine is running.
 */
#include "engine/component.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Taking the action by value keeps it in the coroutine's frame, so it outlives the call to
// invoke().
Routine call_later(float delay, std::function<void()> action) {
    co_await Wait{delay};
    action();
}

Routine call_repeating(float first, float every, std::function<void()> action) {
    co_await Wait{first};
    for (;;) {
        action();
        co_await Wait{every};
    }
}

}  // namespace

Component::~Component() = default;

Scene& Component::scene() const {
    return object_->scene();
}
const Services& Component::services() const {
    return scene().services();
}
Log& Component::log() const {
    return scene().log();
}
ObjectHandle Component::object_handle() const {
    return object_->handle();
}

void Component::start_routine(Routine routine, std::string name) {
    if (routine.done() || removed_) {
        return;
    }
    Routine::Handle handle = routine.handle();
    handle.promise().clock = &scene().clock();
    // Stored before the first resume, so a body that stops routines by name also finds itself. The
    // handle stays valid even if a nested start makes the vector reallocate.
    routines_.push_back({std::move(routine), std::move(name), false});
    ++resuming_;
    handle.resume();
    --resuming_;
    if (resuming_ == 0) {
        sweep_routines();
    }
}

void Component::stop_routines(std::string_view name) {
    for (auto& slot : routines_) {
        if (slot.name == name) {
            // A routine that stops itself still runs on to its next wait; the mark only prevents
            // later resumes. Every slot with this name is marked, including duplicates.
            slot.stopped = true;
        }
    }
    if (resuming_ == 0) {
        sweep_routines();
    }
}

void Component::stop_all_routines() {
    for (auto& slot : routines_) {
        slot.stopped = true;
    }
    if (resuming_ == 0) {
        sweep_routines();
    }
}

std::size_t Component::running_routines() const {
    return static_cast<std::size_t>(std::count_if(
        routines_.begin(), routines_.end(),
        [](const RoutineSlot& slot) { return !slot.stopped && !slot.routine.done(); }));
}

void Component::invoke(std::string name, float delay, std::function<void()> action) {
    start_routine(call_later(delay, std::move(action)), std::move(name));
}

void Component::invoke_repeating(std::string name, float first, float every,
                                 std::function<void()> action) {
    start_routine(call_repeating(first, every, std::move(action)), std::move(name));
}

void Component::resume_routines() {
    ++resuming_;
    // Index, not iterator: a routine may start another one, which appends.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].stopped || routines_[i].routine.done()) {
            continue;
        }
        Routine::Handle handle = routines_[i].routine.handle();
        if (handle.promise().ready()) {
            handle.resume();
        }
        // A resumed routine may have removed this component, in which case the remaining ones must
        // not run.
        if (removed_) {
            break;
        }
    }
    --resuming_;
    if (resuming_ == 0) {
        sweep_routines();
    }
}

void Component::sweep_routines() {
    std::erase_if(routines_,
                  [](const RoutineSlot& slot) { return slot.stopped || slot.routine.done(); });
}

}  // namespace engine
