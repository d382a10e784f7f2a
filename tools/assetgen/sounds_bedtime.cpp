// The lullaby the train falls asleep to: a music box playing a slow tune of our own in three-four
// time over soft low notes.
#include <cmath>
#include <numbers>

#include "catalogue.h"
#include "synth_kit.h"

namespace assetgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kBeat = 0.72;  // seconds

double midi_hz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// One plucked music-box tine: a bright strike that mellows as it rings out.
Samples tine(double freq, double seconds) {
    Samples out(sample_count(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        const double body = std::sin(kTwoPi * freq * t) * attack_decay(t, 0.004, 0.9);
        const double shine = std::sin(kTwoPi * freq * 4.02 * t) * attack_decay(t, 0.002, 0.12);
        out[i] = static_cast<float>(body + 0.18 * shine);
    }
    return out;
}

// A soft low note under each bar, round and without a strike.
Samples hum(double freq, double seconds) {
    Samples out(sample_count(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        const double gain = attack_hold_release(t, 0.25, seconds - 1.2, 0.9);
        out[i] = static_cast<float>(
            gain * (std::sin(kTwoPi * freq * t) + 0.25 * std::sin(kTwoPi * 2 * freq * t)));
    }
    return out;
}

Samples lullaby() {
    // Beats of the tune (MIDI notes, 0 for a rest), three to a bar, and the bar's low note.
    struct Bar {
        int notes[3];
        int low;
    };
    constexpr Bar kBars[] = {
        {{76, 79, 76}, 48}, {{74, 72, 74}, 43}, {{76, 72, 69}, 45}, {{67, 0, 0}, 43},
        {{69, 72, 69}, 41}, {{67, 64, 67}, 48}, {{72, 74, 76}, 43}, {{72, 0, 0}, 48},
    };
    Samples out;
    double at = 0.2;
    for (const Bar& bar : kBars) {
        mix_into(out, hum(midi_hz(bar.low), 3 * kBeat + 0.6), at, 0.22);
        for (int beat = 0; beat < 3; ++beat) {
            if (bar.notes[beat] != 0) {
                mix_into(out, tine(midi_hz(bar.notes[beat]), 2.6), at + beat * kBeat, 0.5);
            }
        }
        at += 3 * kBeat;
    }
    // The last note rings on.
    mix_into(out, Samples(sample_count(1.5), 0.0f), at);
    return out;
}

}  // namespace

void register_bedtime_sounds(Catalogue& catalogue) {
    // Mastered to the game's one loudness like every clip; its softness is in its shape.
    catalogue.add(SoundDef{"lullaby", lullaby});
}

}  // namespace assetgen
