/*
 * Draws random ints and floats, or replays scripted numbers while any are queued. Both range
 * overloads take from the same queue in call order, one entry per call, even when the range leaves
 * no choice. The int range excludes hi; the float range includes it.
 */
#include "engine/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

Random::Random() : engine_(std::random_device{}()) {}

int Random::range(int lo, int hi) {
    if (hi <= lo + 1) {
        if (!script_.empty()) {
            script_.pop_front();
        }
        return lo;
    }
    if (!script_.empty()) {
        const Scripted next = script_.front();
        script_.pop_front();
        if (next.place) {
            // A place is a fraction of the range: 0.35 in range(2, 12) gives 2 + floor(3.5) = 5.
            // Subtracting as double avoids int overflow on wide ranges.
            return lo + static_cast<int>(std::floor(next.value * (static_cast<double>(hi) - lo)));
        }
        return std::clamp(static_cast<int>(std::floor(next.value)), lo, hi - 1);
    }
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine_);
}

float Random::range(float lo, float hi) {
    if (!script_.empty()) {
        const Scripted next = script_.front();
        script_.pop_front();
        if (next.place) {
            return lo + (hi - lo) * static_cast<float>(next.value);
        }
        return std::clamp(static_cast<float>(next.value), std::min(lo, hi), std::max(lo, hi));
    }
    if (hi <= lo) {
        return lo;
    }
    // Both ends must be reachable, so draw on a closed grid rather than a half-open interval.
    constexpr std::uint64_t kSteps = 1u << 24;
    // The distribution includes kSteps itself, which makes the factor exactly 1.
    const auto step = std::uniform_int_distribution<std::uint64_t>(0, kSteps)(engine_);
    return lo + (hi - lo) * static_cast<float>(static_cast<double>(step) / kSteps);
}

void Random::script(std::vector<double> values) {
    for (const double value : values) {
        script_.push_back({value, false});
    }
}

void Random::script_places(std::vector<double> places) {
    for (const double place : places) {
        script_.push_back({place, true});
    }
}

}  // namespace engine
