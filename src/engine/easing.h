#pragma once

namespace engine {

// The standard easing curves (the common Penner set). Each maps normalised time in [0, 1] to
// progress, starting at exactly 0 and ending at exactly 1; out_back and out_elastic overshoot
// in between.
enum class Ease { linear, in_quad, out_quad, out_quint, out_back, out_bounce, out_elastic };

// Pure function of `t`; `t` outside [0, 1] is clamped.
float ease(Ease curve, float t);

}  // namespace engine
