// Sounds of the driving controls and the stations: the whistle for taking the lever, the
// lever's notch click, the chime of a station drawing near, and the train's chuff as it runs.
#include <cmath>
#include <numbers>

#include "catalogue.h"
#include "synth_kit.h"

namespace assetgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// "Fuii": one long blow that swoops up to its note as the valve opens, steam all round it.
Samples fuii() {
    const double seconds = 0.95;
    Samples out(sample_count(seconds));
    Samples breath = white_noise(seconds, 71);
    BandPass hiss(1250, 5);
    BandPass air(3200, 0.8);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        const double env = attack_hold_release(t, 0.08, 0.55, 0.3);
        const double swoop = 1 - 0.18 * std::exp(-t / 0.07);
        const double f = 1180 * swoop * (1 + 0.005 * std::sin(kTwoPi * 6 * t));
        phase += kTwoPi * f / kSampleRate;
        // Two pipes a minor third apart give the whistle its chord.
        const double pipes =
            std::sin(phase) + 0.55 * std::sin(phase * 1.19) + 0.2 * std::sin(phase * 2);
        const double steam = 2.2 * hiss.step(breath[i]) + 0.3 * air.step(breath[i]);
        out[i] = static_cast<float>(env * (pipes + steam));
    }
    return out;
}

// A soft detent: a short muffled knock with a tiny bright tick on top.
Samples notch() {
    const double seconds = 0.09;
    Samples out(sample_count(seconds));
    Samples noise = white_noise(seconds, 72);
    BandPass tick(3400, 3);
    LowPass knock_body(900);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        const double knock = std::sin(kTwoPi * (210 - 600 * t) * t) * attack_decay(t, 0.001, 0.018);
        const double click = tick.step(noise[i]) * attack_decay(t, 0.0004, 0.004);
        out[i] = knock_body.step(static_cast<float>(knock)) + static_cast<float>(2.5 * click);
    }
    return out;
}

// Three rising bell notes (C, E, G) with the last one left to ring out.
Samples eki_melody() {
    struct Note {
        double at, freq, gain, ring;
    };
    const Note notes[] = {
        {0.0, 1046.5, 0.7, 0.35}, {0.28, 1318.5, 0.7, 0.35}, {0.56, 1568.0, 0.8, 0.6}};
    Samples out;
    for (const Note& n : notes) {
        mix_into(out, fm_bell(n.freq, 2.0, 0.9, 1.2, n.ring), n.at, n.gain);
        // A soft octave below rounds each bell out.
        mix_into(out, fm_bell(n.freq / 2, 1.0, 0.3, 1.2, n.ring * 1.2), n.at, n.gain * 0.35);
    }
    return out;
}

// One puff of exhaust steam: a breath of soft, dark noise with a little low push at its start,
// gentle enough to be heard many times a minute.
Samples chuff() {
    const double seconds = 0.22;
    Samples out(sample_count(seconds));
    Samples noise = white_noise(seconds, 73);
    BandPass breath(700, 0.9);
    LowPass dark(1600);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        const double puff = dark.step(breath.step(noise[i])) * attack_decay(t, 0.012, 0.055);
        const double push = std::sin(kTwoPi * 85 * t) * attack_decay(t, 0.006, 0.03);
        out[i] = static_cast<float>(puff * 3.0 + 0.25 * push);
    }
    return out;
}

}  // namespace

void register_ride_sounds(Catalogue& catalogue) {
    catalogue.add(SoundDef{"fuii", fuii});
    catalogue.add(SoundDef{"notch", notch});
    catalogue.add(SoundDef{"eki_melody", eki_melody});
    catalogue.add(SoundDef{"chuff", chuff});
}

}  // namespace assetgen
