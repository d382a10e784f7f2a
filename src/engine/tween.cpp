/*
 * Animates the position, scale, rotation and alpha of objects over time, singly or on sequence
 * timelines. Tweens and sequences live in pooled slots, which handles reach through an index and a
 * generation checked on each lookup. advance() steps free-standing tweens first and then
 * sequences; both read a tween's start value when it first plays and write its values through
 * apply(). A tween placed in a sequence is owned by it and is freed with it at the latest. User
 * calls may grow or empty the pools, so a Tween or Sequence pointer must be looked up again after
 * one.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Frame times are floats summed into doubles; a step counts as over when it is this close to
// its end, so that twelve frames of 1/60 s finish a 0.2 s tween on the twelfth frame.
constexpr double kEpsilon = 1e-5;
// As a time step this outlasts any timeline: taking a cycle's length off infinity leaves infinity,
// so step_sequence runs on until its last cycle.
constexpr double kForever = std::numeric_limits<double>::infinity();

constexpr std::uint8_t kX = 1;
constexpr std::uint8_t kY = 2;
constexpr std::uint8_t kZ = 4;
constexpr std::uint8_t kXyz = kX | kY | kZ;

// Takes the masked axes from over and the rest from base: {1, 2, 3} and {9, 9, 9} with kY give {1,
// 9, 3}. This lets move_x and move_y run on one object at once without undoing each other.
Vec3 merge(Vec3 base, Vec3 over, std::uint8_t axes) {
    return {(axes & kX) != 0 ? over.x : base.x, (axes & kY) != 0 ? over.y : base.y,
            (axes & kZ) != 0 ? over.z : base.z};
}

bool contains(const std::vector<ObjectId>& ids, ObjectId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Only whether a cycle runs forwards or backwards matters, however many have gone by.
int parity(double cycle) {
    return static_cast<int>(static_cast<std::int64_t>(cycle) & 1);
}

void next_generation(std::uint32_t& generation) {
    // Generation 0 marks an empty id, so a counter that wraps skips it.
    if (++generation == 0) {
        generation = 1;
    }
}

}  // namespace

enum class TweenEngine::Property : std::uint8_t { position, scale, rotation, alpha };

struct TweenEngine::Tween {
    ObjectHandle target;
    Property property = Property::position;
    std::uint8_t axes = kXyz;
    // Target, offset or (for spins) degrees to add; rotation and alpha use x only.
    Vec3 value;
    bool relative = false;
    bool spin = false;
    bool local = false;
    Ease curve = Ease::out_quad;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loop_type = LoopType::restart;
    std::function<void()> on_complete;
    std::vector<ObjectId> bound;
    // The sequence playing this tween; empty while it runs on its own.
    TweenId owner;

    // Time since its first advance, delay included (free-standing tweens only).
    double elapsed = 0;
    // Set once from and to are filled in. It stays set for the tween's life, so later cycles
    // replay the same two values and a relative step does not drift.
    bool captured = false;
    Vec3 from;
    Vec3 to;

    bool endless() const { return loops < 0; }
    // The cycle whose end is the final state. Three yoyo loops give 2, an even cycle that ends at
    // to; two give 1, which runs backwards and ends at from.
    int last_cycle() const { return loops > 0 ? loops - 1 : 0; }
};

// A timeline of steps whose times count from the start of a cycle. No step is added once started
// is set, so entries keeps its size while it plays.
struct TweenEngine::Sequence {
    struct Entry {
        double begin = 0;
        double span = 0;
        TweenId tween;  // empty for a call
        std::function<void()> call;
        bool done = false;  // within the current cycle
    };

    std::vector<Entry> entries;
    double length = 0;
    double last_placed = 0;
    double delay = 0;
    int loops = 1;
    LoopType loop_type = LoopType::restart;
    std::function<void()> on_complete;
    std::vector<ObjectId> bound;

    bool started = false;
    double waited = 0;
    // Playhead within the current cycle.
    double elapsed = 0;
    int cycles_done = 0;
    bool backward = false;
};

// A pool place that is used again and again. The generation moves on at each release, so an id
// from an earlier tenant no longer matches.
struct TweenEngine::TweenSlot {
    Tween tween;
    std::uint32_t generation = 1;
    bool live = false;
};

struct TweenEngine::SequenceSlot {
    Sequence sequence;
    std::uint32_t generation = 1;
    bool live = false;
};

// Handles.

bool TweenHandle::is_active() const {
    return engine_ != nullptr && engine_->tween(id_);
}

void TweenHandle::kill(bool complete) const {
    if (engine_ != nullptr) {
        engine_->kill_tween(id_, complete);
    }
}

TweenHandle TweenHandle::ease(Ease curve) const {
    if (TweenEngine::Tween* t = engine_ != nullptr ? engine_->tween(id_) : nullptr) {
        t->curve = curve;
    }
    return *this;
}

TweenHandle TweenHandle::delay(float seconds) const {
    if (TweenEngine::Tween* t = engine_ != nullptr ? engine_->tween(id_) : nullptr) {
        t->delay = std::max(0.0f, seconds);
    }
    return *this;
}

TweenHandle TweenHandle::loops(int count, LoopType type) const {
    if (TweenEngine::Tween* t = engine_ != nullptr ? engine_->tween(id_) : nullptr) {
        // Any negative count means endless and 0 is raised to 1, so a finite tween has at least
        // one cycle.
        t->loops = count < 0 ? -1 : std::max(1, count);
        t->loop_type = type;
    }
    return *this;
}

TweenHandle TweenHandle::relative(bool on) const {
    if (TweenEngine::Tween* t = engine_ != nullptr ? engine_->tween(id_) : nullptr) {
        t->relative = on;
    }
    return *this;
}

TweenHandle TweenHandle::local(bool on) const {
    if (TweenEngine::Tween* t = engine_ != nullptr ? engine_->tween(id_) : nullptr) {
        t->local = on;
    }
    return *this;
}

TweenHandle TweenHandle::on_complete(std::function<void()> call) const {
    if (TweenEngine::Tween* t = engine_ != nullptr ? engine_->tween(id_) : nullptr) {
        t->on_complete = std::move(call);
    }
    return *this;
}

TweenHandle TweenHandle::bind(ObjectHandle object) const {
    if (TweenEngine::Tween* t = engine_ != nullptr ? engine_->tween(id_) : nullptr) {
        if (!object.id().empty()) {
            t->bound.push_back(object.id());
        }
    }
    return *this;
}

bool SequenceHandle::is_active() const {
    return engine_ != nullptr && engine_->sequence(id_);
}

void SequenceHandle::kill(bool complete) const {
    if (engine_ != nullptr) {
        engine_->kill_sequence(id_, complete);
    }
}

SequenceHandle SequenceHandle::append(TweenHandle tween) const {
    if (TweenEngine::Sequence* s = engine_ != nullptr ? engine_->sequence(id_) : nullptr) {
        engine_->place(id_, tween.id_, s->length);
    }
    return *this;
}

SequenceHandle SequenceHandle::join(TweenHandle tween) const {
    if (TweenEngine::Sequence* s = engine_ != nullptr ? engine_->sequence(id_) : nullptr) {
        engine_->place(id_, tween.id_, s->last_placed);
    }
    return *this;
}

SequenceHandle SequenceHandle::insert(float seconds, TweenHandle tween) const {
    if (engine_ != nullptr) {
        engine_->place(id_, tween.id_, std::max(0.0f, seconds));
    }
    return *this;
}

SequenceHandle SequenceHandle::append_interval(float seconds) const {
    if (TweenEngine::Sequence* s = engine_ != nullptr ? engine_->sequence(id_) : nullptr) {
        if (!s->started) {
            // A wait only lengthens the timeline and leaves last_placed alone. After a 2 s tween
            // at 0 and a 1 s wait, append() places at 3 but join() still at 0.
            s->length += std::max(0.0f, seconds);
        }
    }
    return *this;
}

SequenceHandle SequenceHandle::append_callback(std::function<void()> call) const {
    if (TweenEngine::Sequence* s = engine_ != nullptr ? engine_->sequence(id_) : nullptr) {
        if (!s->started && call) {
            TweenEngine::Sequence::Entry entry;
            // A call takes no time and leaves length as it is, so a tween without delay appended
            // next begins at the same moment; the stable sort keeps the call ahead of it.
            entry.begin = s->length;
            entry.call = std::move(call);
            s->last_placed = s->length;
            s->entries.push_back(std::move(entry));
        }
    }
    return *this;
}

SequenceHandle SequenceHandle::delay(float seconds) const {
    if (TweenEngine::Sequence* s = engine_ != nullptr ? engine_->sequence(id_) : nullptr) {
        if (!s->started) {
            s->delay = std::max(0.0f, seconds);
        }
    }
    return *this;
}

SequenceHandle SequenceHandle::loops(int count, LoopType type) const {
    if (TweenEngine::Sequence* s = engine_ != nullptr ? engine_->sequence(id_) : nullptr) {
        // Unlike delay(), this has no started check: step_sequence compares the count at each
        // cycle's end, so a change made while playing takes effect there.
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loop_type = type;
    }
    return *this;
}

SequenceHandle SequenceHandle::on_complete(std::function<void()> call) const {
    if (TweenEngine::Sequence* s = engine_ != nullptr ? engine_->sequence(id_) : nullptr) {
        s->on_complete = std::move(call);
    }
    return *this;
}

SequenceHandle SequenceHandle::bind(ObjectHandle object) const {
    if (TweenEngine::Sequence* s = engine_ != nullptr ? engine_->sequence(id_) : nullptr) {
        if (!object.id().empty()) {
            s->bound.push_back(object.id());
        }
    }
    return *this;
}

// The engine.

TweenEngine::TweenEngine(Scene& scene) : scene_(scene) {}

// Defined here because destroying the pools' vectors needs the slot types complete, and the header
// only declares them.
TweenEngine::~TweenEngine() = default;

TweenHandle TweenEngine::move(ObjectHandle object, Vec3 to, float duration) {
    return make(object, Property::position, kXyz, to, duration);
}

TweenHandle TweenEngine::move_x(ObjectHandle object, float to, float duration) {
    return make(object, Property::position, kX, {to, 0, 0}, duration);
}

TweenHandle TweenEngine::move_y(ObjectHandle object, float to, float duration) {
    return make(object, Property::position, kY, {0, to, 0}, duration);
}

TweenHandle TweenEngine::move_z(ObjectHandle object, float to, float duration) {
    return make(object, Property::position, kZ, {0, 0, to}, duration);
}

TweenHandle TweenEngine::scale(ObjectHandle object, Vec3 to, float duration) {
    return make(object, Property::scale, kXyz, to, duration);
}

TweenHandle TweenEngine::scale_x(ObjectHandle object, float to, float duration) {
    return make(object, Property::scale, kX, {to, 0, 0}, duration);
}

TweenHandle TweenEngine::scale_y(ObjectHandle object, float to, float duration) {
    return make(object, Property::scale, kY, {0, to, 0}, duration);
}

TweenHandle TweenEngine::rotate(ObjectHandle object, float degrees, float duration) {
    return make(object, Property::rotation, kX, {degrees, 0, 0}, duration);
}

TweenHandle TweenEngine::spin(ObjectHandle object, float turns, float duration) {
    TweenHandle handle = make(object, Property::rotation, kX, {turns * 360.0f, 0, 0}, duration);
    if (Tween* t = tween(handle.id())) {
        // make() has no parameter for this, so the mark is set afterwards; it makes capture() add
        // the degrees, with half a turn stored as 180.
        t->spin = true;
    }
    return handle;
}

TweenHandle TweenEngine::fade(ObjectHandle object, float alpha, float duration) {
    return make(object, Property::alpha, kX, {alpha, 0, 0}, duration);
}

TweenHandle TweenEngine::make(ObjectHandle object, Property property, std::uint8_t axes, Vec3 value,
                              float duration) {
    if (!object) {
        return {};
    }
    std::uint32_t index = 0;
    if (!free_tweens_.empty()) {
        index = free_tweens_.back();
        free_tweens_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(tweens_.size());
        tweens_.emplace_back();
    }
    TweenSlot& slot = tweens_[index];
    slot.live = true;
    // Only the fields every kind of tween needs are set: a new slot is default-made and
    // free_tween() resets a used one, so the other options hold their defaults.
    Tween& t = slot.tween;
    t.target = object;
    t.property = property;
    t.axes = axes;
    t.value = value;
    t.duration = std::max(0.0f, duration);
    ++live_tweens_;
    const TweenId id{index, slot.generation};
    (advancing_ ? arriving_tweens_ : running_tweens_).push_back(id);
    return TweenHandle(this, id);
}

SequenceHandle TweenEngine::sequence() {
    std::uint32_t index = 0;
    if (!free_sequences_.empty()) {
        index = free_sequences_.back();
        free_sequences_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(sequences_.size());
        sequences_.emplace_back();
    }
    SequenceSlot& slot = sequences_[index];
    slot.live = true;
    ++live_sequences_;
    const TweenId id{index, slot.generation};
    (advancing_ ? arriving_sequences_ : running_sequences_).push_back(id);
    return SequenceHandle(this, id);
}

// The check behind every tween handle: the index must exist, the slot be in use and the generation
// match. The pointer holds only until the pool grows or the tween is freed.
TweenEngine::Tween* TweenEngine::tween(TweenId id) {
    if (id.index >= tweens_.size()) {
        return nullptr;
    }
    TweenSlot& slot = tweens_[id.index];
    return slot.live && slot.generation == id.generation ? &slot.tween : nullptr;
}

const TweenEngine::Tween* TweenEngine::tween(TweenId id) const {
    return const_cast<TweenEngine*>(this)->tween(id);
}

TweenEngine::Sequence* TweenEngine::sequence(TweenId id) {
    if (id.index >= sequences_.size()) {
        return nullptr;
    }
    SequenceSlot& slot = sequences_[id.index];
    return slot.live && slot.generation == id.generation ? &slot.sequence : nullptr;
}

const TweenEngine::Sequence* TweenEngine::sequence(TweenId id) const {
    return const_cast<TweenEngine*>(this)->sequence(id);
}

void TweenEngine::free_tween(TweenId id) {
    if (tween(id) == nullptr) {
        return;
    }
    TweenSlot& slot = tweens_[id.index];
    // A fresh record, but the bound list keeps its memory for the next tenant.
    std::vector<ObjectId> bound = std::move(slot.tween.bound);
    bound.clear();
    slot.tween = Tween{};
    slot.tween.bound = std::move(bound);
    slot.live = false;
    next_generation(slot.generation);
    free_tweens_.push_back(id.index);
    --live_tweens_;
}

void TweenEngine::free_sequence(TweenId id) {
    Sequence* s = sequence(id);
    if (s == nullptr) {
        return;
    }
    for (const Sequence::Entry& entry : s->entries) {
        free_tween(entry.tween);
    }
    SequenceSlot& slot = sequences_[id.index];
    std::vector<Sequence::Entry> entries = std::move(slot.sequence.entries);
    std::vector<ObjectId> bound = std::move(slot.sequence.bound);
    entries.clear();
    bound.clear();
    slot.sequence = Sequence{};
    slot.sequence.entries = std::move(entries);
    slot.sequence.bound = std::move(bound);
    slot.live = false;
    next_generation(slot.generation);
    free_sequences_.push_back(id.index);
    --live_sequences_;
}

void TweenEngine::place(TweenId sequence_id, TweenId tween_id, double at) {
    Sequence* s = sequence(sequence_id);
    Tween* t = tween(tween_id);
    // A tween already under way, or already placed, stays where it is.
    if (s == nullptr || t == nullptr || s->started || !t->owner.empty() || t->captured ||
        t->elapsed > 0) {
        return;
    }
    t->owner = sequence_id;
    // A timeline needs an end: an endless step plays one cycle.
    if (t->endless()) {
        t->loops = 1;
    }
    Sequence::Entry entry;
    // Start and span are worked out once, so delay and loops must be set before placing. Placed at
    // 1 with delay 0.5 and two loops of 2 s, a tween begins at 1.5, spans 4 and brings the length
    // to at least 5.5.
    entry.begin = at + t->delay;
    entry.span = t->duration * t->loops;
    entry.tween = tween_id;
    s->last_placed = at;
    s->length = std::max(s->length, entry.begin + entry.span);
    s->entries.push_back(std::move(entry));
}

// Reads the start value from the object and works out the end value from it. Callers put this off
// until the tween first plays or is completed early, so that it starts from wherever earlier
// animations left the object. False means the target is gone.
bool TweenEngine::capture(Tween& t) {
    GameObject* object = t.target.get();
    if (object == nullptr) {
        return false;
    }
    Vec3 start;
    switch (t.property) {
        case Property::position:
            start = t.local ? object->local_position() : object->position();
            break;
        case Property::scale:
            start = object->local_scale();
            break;
        case Property::rotation:
            start.x = t.local ? object->local_rotation() : object->rotation();
            break;
        case Property::alpha:
            start.x = object->alpha();
            break;
    }
    const Vec3 end = t.relative || t.spin ? start + t.value : t.value;
    // From 350 to 10 the difference is -340 and its remainder 20, so start becomes -10 and the
    // turn is 20 degrees forwards.
    if (t.property == Property::rotation && !t.relative && !t.spin) {
        // The same angle as the start, but on the near side of the target, so the turn is the
        // short one and still ends on the very value asked for.
        start.x = end.x - std::remainder(end.x - start.x, 360.0f);
    }
    t.from = start;
    t.to = merge(start, end, t.axes);
    t.captured = true;
    return true;
}

// Writes the value at a point of a cycle, with t_in_cycle from 0 to 1. A yoyo tween mirrors the
// time in odd cycles, so its easing curve also runs in reverse: 0.25 is eased as 0.75.
void TweenEngine::apply(Tween& t, int cycle, double t_in_cycle) {
    GameObject* object = t.target.get();
    if (object == nullptr) {
        return;
    }
    const bool backward = t.loop_type == LoopType::yoyo && cycle % 2 == 1;
    const auto time = static_cast<float>(backward ? 1 - t_in_cycle : t_in_cycle);
    const float progress = engine::ease(t.curve, time);
    const Vec3 value = progress == 1 ? t.to : progress == 0 ? t.from : lerp(t.from, t.to, progress);
    switch (t.property) {
        case Property::position:
            if (t.local) {
                object->set_local_position(merge(object->local_position(), value, t.axes));
            } else {
                object->set_position(merge(object->position(), value, t.axes));
            }
            break;
        case Property::scale:
            object->set_local_scale(merge(object->local_scale(), value, t.axes));
            break;
        case Property::rotation:
            if (t.local) {
                object->set_local_rotation(value.x);
            } else {
                object->set_rotation(value.x);
            }
            break;
        case Property::alpha:
            object->set_alpha(value.x);
            break;
    }
}

void TweenEngine::apply_at(Tween& t, double local) {
    // Zero duration is caught here, before the division below. An endless tween of that kind never
    // finishes and writes its end value at each step.
    if (t.duration <= 0 || (!t.endless() && local >= t.duration * t.loops - kEpsilon)) {
        apply(t, t.last_cycle(), 1);
        return;
    }
    const double cycles = std::max(0.0, local) / t.duration;
    // At 0.199999 s of a 0.2 s cycle, cycles is 0.999995: floor gives 0, but under 1e-5 s remain,
    // so cycle becomes 1 and the clamp turns the slightly negative position into 0.
    double cycle = std::floor(cycles);
    // On a cycle boundary the next cycle begins.
    if ((cycle + 1 - cycles) * t.duration <= kEpsilon) {
        cycle += 1;
    }
    apply(t, parity(cycle), std::clamp(cycles - cycle, 0.0, 1.0));
}

bool TweenEngine::step_tween(TweenId id, double dt) {
    Tween* t = tween(id);
    if (t == nullptr) {
        return false;
    }
    // The delay is counted too, so a frame that crosses its end passes the rest on: with delay 0.5
    // and two frames of 0.4, the tween is 0.3 in.
    t->elapsed += dt;
    if (t->elapsed < t->delay - kEpsilon) {
        return true;
    }
    if (!t->captured && !capture(*t)) {
        free_tween(id);
        return false;
    }
    const double local = t->elapsed - t->delay;
    if (!t->endless() && local >= t->duration * t->loops - kEpsilon) {
        complete_tween(id);
        return false;
    }
    apply_at(*t, local);
    return true;
}

void TweenEngine::complete_tween(TweenId id) {
    Tween* t = tween(id);
    apply(*t, t->last_cycle(), 1);
    // The call may make tweens, so it runs once this one is gone from the pool.
    std::function<void()> call = std::move(t->on_complete);
    free_tween(id);
    if (call) {
        call();
    }
}

void TweenEngine::kill_tween(TweenId id, bool complete) {
    Tween* t = tween(id);
    if (t == nullptr) {
        return;
    }
    // Completing a tween that has not yet played captures it now, even during its delay, so that
    // it has an end value to jump to.
    if (!complete || (!t->captured && !capture(*t))) {
        free_tween(id);
        return;
    }
    if (t->endless()) {
        const double local = std::max(0.0, t->elapsed - t->delay);
        // An endless yoyo tween of duration 1 at 3.4 s is in cycle 3, an odd one, so it ends at
        // from.
        const double cycle = t->duration > 0 ? std::floor((local + kEpsilon) / t->duration) : 0;
        apply(*t, parity(cycle), 1);
        std::function<void()> call = std::move(t->on_complete);
        free_tween(id);
        if (call) {
            call();
        }
        return;
    }
    complete_tween(id);
}

// Moves the playhead by dt and plays the steps it passes, through as many cycles as dt covers.
// kill_sequence sets finishing, which lets even a timeline of no length run through its cycles in
// one call.
bool TweenEngine::step_sequence(TweenId id, double dt, bool finishing) {
    Sequence* s = sequence(id);
    if (s == nullptr) {
        return false;
    }
    if (!s->started) {
        s->started = true;
        // insert() can place steps in any order; play_entries needs them by start time so that
        // calls fire in order and a later step captures what an earlier one wrote.
        std::stable_sort(
            s->entries.begin(), s->entries.end(),
            [](const Sequence::Entry& a, const Sequence::Entry& b) { return a.begin < b.begin; });
    }
    if (s->waited < s->delay) {
        s->waited += dt;
        if (s->waited < s->delay - kEpsilon) {
            return true;
        }
        dt = std::max(0.0, s->waited - s->delay);
        s->waited = s->delay;
    }
    for (;;) {
        bool cycle_over = false;
        double leftover = 0;
        if (!s->backward) {
            double next = s->elapsed + dt;
            if (next >= s->length - kEpsilon) {
                // With length 0.3, a step of 0.5 from 0 stops at 0.3 and carries 0.2 into the next
                // cycle.
                leftover = std::max(0.0, next - s->length);
                next = s->length;
                cycle_over = true;
            }
            s->elapsed = next;
        } else {
            double next = s->elapsed - dt;
            if (next <= kEpsilon) {
                leftover = std::max(0.0, -next);
                next = 0;
                cycle_over = true;
            }
            s->elapsed = next;
        }
        if (!play_entries(id)) {
            return false;
        }
        s = sequence(id);
        if (!cycle_over) {
            return true;
        }
        ++s->cycles_done;
        if (s->loops >= 0 && s->cycles_done >= s->loops) {
            complete_sequence(id);
            return false;
        }
        for (Sequence::Entry& entry : s->entries) {
            entry.done = false;
        }
        if (s->loop_type == LoopType::yoyo) {
            s->backward = !s->backward;
        } else {
            // Puts the objects back before the next cycle plays, since a step writes nothing until
            // the playhead reaches it.
            rewind(*s);
            s->elapsed = 0;
        }
        // An empty endless sequence turns once a frame instead of spinning here for ever.
        if ((s->length <= kEpsilon && !finishing) || leftover <= 0) {
            return true;
        }
        dt = leftover;
    }
}

bool TweenEngine::play_entries(TweenId id) {
    // Holds for the whole loop, since nothing can be added to a started sequence.
    const std::size_t count = sequence(id)->entries.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Re-read every time round: a call may have grown the pools or ended this sequence.
        Sequence* s = sequence(id);
        if (s == nullptr) {
            return false;
        }
        const bool backward = s->backward;
        const double at = s->elapsed;
        Sequence::Entry& entry = s->entries[backward ? count - 1 - k : k];
        if (entry.done) {
            continue;
        }
        if (entry.tween.empty()) {
            if (backward || at < entry.begin - kEpsilon) {
                continue;
            }
            entry.done = true;
            // A copy: the call may end the sequence that holds it.
            std::function<void()> call = entry.call;
            call();
            continue;
        }
        Tween* t = tween(entry.tween);
        if (t == nullptr) {
            // The tween was killed on its own; its time stays in the timeline as a gap.
            entry.done = true;
            continue;
        }
        if (backward ? at > entry.begin + entry.span + kEpsilon : at < entry.begin - kEpsilon) {
            continue;
        }
        // The start value is read only now, after earlier steps have written theirs, even if one
        // long frame covers both. A missing target ends the whole sequence without its completion
        // call.
        if (!t->captured && !capture(*t)) {
            free_sequence(id);
            return false;
        }
        const double local = at - entry.begin;
        if (backward) {
            if (local <= kEpsilon) {
                entry.done = true;
                apply(*t, 0, 0);
            } else {
                apply_at(*t, local);
            }
        } else if (local >= entry.span - kEpsilon) {
            entry.done = true;
            apply_at(*t, entry.span);
            if (t->on_complete) {
                // Copied, not moved: later cycles make this call again, and the call may free the
                // tween that holds it.
                std::function<void()> call = t->on_complete;
                call();
            }
        } else {
            apply_at(*t, local);
        }
    }
    return sequence(id) != nullptr;
}

// Restores start values from last step to first, so where several animate one property the
// earliest step's start value is written last and stands. Steps not yet captured have changed
// nothing and are skipped; call entries have empty ids, which look up as null.
void TweenEngine::rewind(Sequence& s) {
    for (auto entry = s.entries.rbegin(); entry != s.entries.rend(); ++entry) {
        if (Tween* t = tween(entry->tween); t != nullptr && t->captured) {
            apply(*t, 0, 0);
        }
    }
}

// The call is taken out first and made last, when the slot is already free, so it can start new
// sequences. The id must be live on entry.
void TweenEngine::complete_sequence(TweenId id) {
    std::function<void()> call = std::move(sequence(id)->on_complete);
    free_sequence(id);
    if (call) {
        call();
    }
}

void TweenEngine::kill_sequence(TweenId id, bool complete) {
    Sequence* s = sequence(id);
    if (s == nullptr) {
        return;
    }
    if (!complete) {
        free_sequence(id);
        return;
    }
    if (s->loops < 0) {
        // Makes the current cycle the last: after two finished cycles loops becomes 3. A finite
        // sequence plays all its remaining cycles.
        s->loops = s->cycles_done + 1;
    }
    step_sequence(id, kForever, true);
}

void TweenEngine::kill_bound_to(ObjectId object) {
    if (object.empty()) {
        return;
    }
    // Silent kills make no calls, so the pools hold still during these loops.
    for (std::uint32_t i = 0; i < tweens_.size(); ++i) {
        const TweenSlot& slot = tweens_[i];
        if (!slot.live) {
            continue;
        }
        const Tween& t = slot.tween;
        if (t.target.id() != object && !contains(t.bound, object)) {
            continue;
        }
        // One lost object ends the whole sequence, and its other steps go with it.
        if (!t.owner.empty()) {
            free_sequence(t.owner);
        }
        // A placed tween was already freed with its sequence; its slot is then no longer live and
        // this does nothing.
        free_tween({i, slot.generation});
    }
    for (std::uint32_t i = 0; i < sequences_.size(); ++i) {
        const SequenceSlot& slot = sequences_[i];
        if (slot.live && contains(slot.sequence.bound, object)) {
            free_sequence({i, slot.generation});
        }
    }
}

void TweenEngine::kill_tweens_of(ObjectHandle object) {
    kill_bound_to(object.id());
}

void TweenEngine::object_removed(ObjectId id) {
    kill_bound_to(id);
}

void TweenEngine::set_capacity(std::size_t tweens, std::size_t sequences) {
    tweens_.reserve(tweens);
    free_tweens_.reserve(tweens);
    running_tweens_.reserve(tweens);
    arriving_tweens_.reserve(tweens);
    sequences_.reserve(sequences);
    free_sequences_.reserve(sequences);
    running_sequences_.reserve(sequences);
    arriving_sequences_.reserve(sequences);
}

// Tweens step before sequences, so where both animate one property the sequence's value stands.
// Ended entries stay in the lists until the pass is over, because erasing on the way would shift
// the indexes. A negative dt counts as 0.
void TweenEngine::advance(float dt) {
    const double step = std::max(0.0f, dt);
    advancing_ = true;
    // Arrivals go to their own lists, so these sizes hold during the pass.
    for (std::size_t i = 0; i < running_tweens_.size(); ++i) {
        const TweenId id = running_tweens_[i];
        // A placed tween stays listed here until the clean-up below; stepping it as well as its
        // sequence would play it twice.
        if (const Tween* t = tween(id); t != nullptr && t->owner.empty()) {
            step_tween(id, step);
        }
    }
    for (std::size_t i = 0; i < running_sequences_.size(); ++i) {
        step_sequence(running_sequences_[i], step, false);
    }
    advancing_ = false;

    running_tweens_.insert(running_tweens_.end(), arriving_tweens_.begin(), arriving_tweens_.end());
    arriving_tweens_.clear();
    running_sequences_.insert(running_sequences_.end(), arriving_sequences_.begin(),
                              arriving_sequences_.end());
    arriving_sequences_.clear();
    std::erase_if(running_tweens_, [this](TweenId id) {
        const Tween* t = tween(id);
        return t == nullptr || !t->owner.empty();
    });
    std::erase_if(running_sequences_, [this](TweenId id) { return sequence(id) == nullptr; });
}

}  // namespace engine
