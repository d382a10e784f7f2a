#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/easing.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class Scene;
class TweenEngine;

// How a looping tween or sequence begins its next cycle: from the start again, or by playing
// the last cycle backwards (back and forth).
enum class LoopType { restart, yoyo };

// Slot index plus the generation the slot had when the tween or sequence was made.
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(TweenId, TweenId) = default;
    bool empty() const { return generation == 0; }
};

// A link to one tween, and its builder. Once the tween has finished or been killed the handle
// reads as inactive and every call through it does nothing.
//
// Options are read when the tween starts (at the engine's next advance, after any delay), so set
// them right after creating it. Defaults: ease out_quad, no delay, one cycle, absolute target,
// world space.
class TweenHandle {
  public:
    TweenHandle() = default;

    bool is_active() const;
    // Ends the tween. With `complete` it first jumps to where it would end (an endless tween: the
    // end of its current cycle) and makes its completion call; otherwise it stops silently.
    void kill(bool complete = false) const;

    TweenHandle ease(Ease curve) const;
    TweenHandle delay(float seconds) const;
    // `count` cycles in all; -1 repeats for ever.
    TweenHandle loops(int count, LoopType type = LoopType::restart) const;
    // The value given is an offset from the start value rather than a target.
    TweenHandle relative(bool on = true) const;
    // Position and rotation in the parent's space instead of the world's.
    TweenHandle local(bool on = true) const;
    TweenHandle on_complete(std::function<void()> call) const;
    // Ends silently, with no completion call, when `object` is removed. The animated object
    // itself is always bound.
    TweenHandle bind(ObjectHandle object) const;

    TweenId id() const { return id_; }

  private:
    friend class TweenEngine;
    friend class SequenceHandle;
    TweenHandle(TweenEngine* engine, TweenId id) : engine_(engine), id_(id) {}

    TweenEngine* engine_ = nullptr;
    TweenId id_;
};

// A link to one sequence, and its builder: a timeline of tweens, waits and calls. Steps may be
// added until the sequence starts (the engine's next advance); later additions are ignored.
class SequenceHandle {
  public:
    SequenceHandle() = default;

    bool is_active() const;
    // As for tweens; completing plays out the rest of the timeline, calls included.
    void kill(bool complete = false) const;

    // After everything placed so far.
    SequenceHandle append(TweenHandle tween) const;
    // Side by side with the step placed last.
    SequenceHandle join(TweenHandle tween) const;
    // At `seconds` from the sequence's start.
    SequenceHandle insert(float seconds, TweenHandle tween) const;
    SequenceHandle append_interval(float seconds) const;
    // Called each time the timeline passes this point playing forwards.
    SequenceHandle append_callback(std::function<void()> call) const;

    // Before the first cycle only.
    SequenceHandle delay(float seconds) const;
    SequenceHandle loops(int count, LoopType type = LoopType::restart) const;
    SequenceHandle on_complete(std::function<void()> call) const;
    // Ends silently when `object` is removed. Every object the sequence animates is bound too.
    SequenceHandle bind(ObjectHandle object) const;

    TweenId id() const { return id_; }

  private:
    friend class TweenEngine;
    SequenceHandle(TweenEngine* engine, TweenId id) : engine_(engine), id_(id) {}

    TweenEngine* engine_ = nullptr;
    TweenId id_;
};

// The scene's tweens. They advance once per frame, after frame steps and routines. A tween made
// during a frame step gets that frame's whole time; one made during advance() (in a completion
// call) starts with the next frame. Time a step does not use carries into the next step of its
// sequence, and into the tween after its delay.
//
// A tween made on an empty object handle is inactive from the start.
class TweenEngine {
  public:
    explicit TweenEngine(Scene& scene);
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;
    ~TweenEngine();

    // World position; `.local()` for the parent's space.
    TweenHandle move(ObjectHandle object, Vec3 to, float duration);
    TweenHandle move_x(ObjectHandle object, float to, float duration);
    TweenHandle move_y(ObjectHandle object, float to, float duration);
    TweenHandle move_z(ObjectHandle object, float to, float duration);
    // Local scale.
    TweenHandle scale(ObjectHandle object, Vec3 to, float duration);
    TweenHandle scale_x(ObjectHandle object, float to, float duration);
    TweenHandle scale_y(ObjectHandle object, float to, float duration);
    // Degrees about z. An absolute target is reached the short way round; `.relative()` turns by
    // exactly the amount given, however large.
    TweenHandle rotate(ObjectHandle object, float degrees, float duration);
    // Adds `turns` × 360 degrees (negative: clockwise), the long way.
    TweenHandle spin(ObjectHandle object, float turns, float duration);
    // The object's own alpha.
    TweenHandle fade(ObjectHandle object, float alpha, float duration);
    SequenceHandle sequence();

    // Silently ends every tween and sequence that animates or is bound to `object`.
    void kill_tweens_of(ObjectHandle object);

    // Makes room for this many tweens (sequence steps included) and sequences without
    // reallocating. Never shrinks; going past it grows the pools.
    void set_capacity(std::size_t tweens, std::size_t sequences);
    // Live tweens, sequence steps included, and live sequences.
    std::size_t active_tweens() const { return live_tweens_; }
    std::size_t active_sequences() const { return live_sequences_; }

    void advance(float dt);
    void object_removed(ObjectId id);

  private:
    friend class TweenHandle;
    friend class SequenceHandle;

    struct Tween;
    struct Sequence;
    struct TweenSlot;
    struct SequenceSlot;
    enum class Property : std::uint8_t;

    TweenHandle make(ObjectHandle object, Property property, std::uint8_t axes, Vec3 value,
                     float duration);
    Tween* tween(TweenId id);
    const Tween* tween(TweenId id) const;
    Sequence* sequence(TweenId id);
    const Sequence* sequence(TweenId id) const;
    void free_tween(TweenId id);
    void free_sequence(TweenId id);

    // Both return false when the tween or sequence ended on the way.
    bool step_tween(TweenId id, double dt);
    bool step_sequence(TweenId id, double dt, bool finishing);
    bool play_entries(TweenId id);
    void rewind(Sequence& sequence);
    bool capture(Tween& tween);
    void apply(Tween& tween, int cycle, double t);
    void apply_at(Tween& tween, double local);
    void complete_tween(TweenId id);
    void complete_sequence(TweenId id);
    void kill_tween(TweenId id, bool complete);
    void kill_sequence(TweenId id, bool complete);
    void place(TweenId sequence_id, TweenId tween_id, double at);
    void kill_bound_to(ObjectId object);

    Scene& scene_;
    std::vector<TweenSlot> tweens_;
    std::vector<SequenceSlot> sequences_;
    std::vector<std::uint32_t> free_tweens_;
    std::vector<std::uint32_t> free_sequences_;
    // Free-standing tweens and sequences in creation order. Those made while advancing wait in
    // the arrivals lists until the pass is over.
    std::vector<TweenId> running_tweens_;
    std::vector<TweenId> running_sequences_;
    std::vector<TweenId> arriving_tweens_;
    std::vector<TweenId> arriving_sequences_;
    bool advancing_ = false;
    std::size_t live_tweens_ = 0;
    std::size_t live_sequences_ = 0;
};

}  // namespace engine
