#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/coroutine.h"

namespace engine {

// The scene's notion of now, read by waiting routines.
struct FrameClock {
    double now = 0;           // seconds of scaled time since the scene began
    std::uint64_t frame = 0;  // number of the frame being stepped, from 1
};

// A timed routine: a coroutine owned by the component that started it. It runs at once up to its
// first wait and is resumed between frame steps, never twice in one frame.
class Routine {
  public:
    struct promise_type {
        const FrameClock* clock = nullptr;
        double resume_at = 0;
        std::uint64_t suspended_frame = 0;
        std::function<bool()> until;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // A routine that throws is a programming error; let it reach the frame loop.
        void unhandled_exception() { throw; }

        bool ready() const;
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

  private:
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

// co_await Wait{s}: resumes on the first frame at which s seconds of scene time have passed.
struct Wait {
    double seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        auto& promise = handle.promise();
        promise.resume_at = promise.clock->now + seconds;
        promise.suspended_frame = promise.clock->frame;
        promise.until = nullptr;
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        auto& promise = handle.promise();
        promise.resume_at = promise.clock->now;
        promise.suspended_frame = promise.clock->frame;
        promise.until = nullptr;
    }
    void await_resume() const noexcept {}
};

// co_await WaitUntil{predicate}: resumes on the first later frame at which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept {
        auto& promise = handle.promise();
        promise.resume_at = promise.clock->now;
        promise.suspended_frame = promise.clock->frame;
        promise.until = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

inline bool Routine::promise_type::ready() const {
    if (clock->frame <= suspended_frame) {
        return false;
    }
    if (until) {
        return until();
    }
    // Sums of frame times drift by a few ulps; a wait of 1 s at 60 frames per second must end
    // on the 60th frame, not the 61st.
    constexpr double kTolerance = 1e-9;
    return clock->now + kTolerance >= resume_at;
}

}  // namespace engine
