// The road's sounds: car horns, the bus's stop chime, three sirens, ten work vehicles, the
// dinosaur's roar and growl, the UFO's burst, the acorn's knock, the tram's bell and the freight
// train's clatter.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "catalogue.h"
#include "synth_kit.h"

namespace assetgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A tone with a few harmonics, its pitch from pitch(t), shaped by env(t).
template <typename Pitch, typename Envelope>
Samples voice(double seconds, Pitch pitch, Envelope env, double h2 = 0.4, double h3 = 0.2) {
    Samples out(sample_count(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        // Adds each sample's share of the current pitch to a running phase, so the wave stays
        // unbroken while pitch(t) moves. Taking the sine of pitch(t) * t instead would sound other
        // frequencies whenever the pitch changes.
        phase += kTwoPi * pitch(t) / kSampleRate;
        out[i] = static_cast<float>(
            env(t) * (std::sin(phase) + h2 * std::sin(2 * phase) + h3 * std::sin(3 * phase)));
    }
    return out;
}

// A car horn: two reeds a third apart, blown `count` times.
Samples horn(double f, int count, double length) {
    Samples out;
    for (int i = 0; i < count; ++i) {
        for (double ratio : {1.0, 1.26}) {
            // Blows start length + 0.07 s apart, leaving 0.07 s between them: three blows of 0.1 s
            // start at 0, 0.17 and 0.34 s. Both reeds share a start, and the 0.5 keeps their sum
            // within one reed's peak.
            mix_into(out,
                     voice(
                         length, [f, ratio](double) { return f * ratio; },
                         [length](double t) {
                             // Attack, hold and release add up to length, so the blow has faded
                             // when its samples end. length must stay above 0.06 s to leave a
                             // hold; the shortest horn, 0.1 s, holds for 0.04 s.
                             return attack_hold_release(t, 0.01, length - 0.06, 0.05);
                         },
                         0.6, 0.35),
                     i * (length + 0.07), 0.5);
        }
    }
    return out;
}

// Filters the noise around centre first and applies env afterwards, so the filter's own ringing is
// faded too. The filter carries state between samples, which is why one band runs through the
// whole buffer in order.
Samples noise_shaped(double seconds, std::uint64_t seed, double centre, double q,
                     const std::function<double(double)>& env) {
    Samples noise = white_noise(seconds, seed);
    BandPass band(centre, q);
    for (std::size_t i = 0; i < noise.size(); ++i) {
        noise[i] = static_cast<float>(env(sample_time(i)) * band.step(noise[i]));
    }
    return noise;
}

// A low engine: a buzzing fundamental under a little rumble.
Samples engine(double seconds, double f, double wobble, std::uint64_t seed) {
    // The pitch swings 4% either way, wobble times a second: 62 Hz moves between about 59.5 and
    // 64.5 Hz. The hold is seconds - 0.3, so engines must last longer than that.
    Samples out = voice(
        seconds, [f, wobble](double t) { return f * (1 + 0.04 * std::sin(kTwoPi * wobble * t)); },
        [seconds](double t) { return attack_hold_release(t, 0.05, seconds - 0.3, 0.25); }, 0.7,
        0.5);
    // The rumble uses the same envelope times as the tone, so both swell and fade together.
    mix_into(out,
             noise_shaped(seconds, seed, 180, 0.7,
                          [seconds](double t) {
                              return 1.5 * attack_hold_release(t, 0.05, seconds - 0.3, 0.25);
                          }),
             0);
    return out;
}

// Four notes alternate 960, 770, 960, 770 Hz. Each lasts 0.42 s and they start 0.44 s apart, so
// 0.02 s of silence separates them.
Samples siren_two_tone() {
    Samples out;
    for (int i = 0; i < 4; ++i) {
        const double f = i % 2 == 0 ? 960 : 770;
        mix_into(out,
                 voice(
                     0.42, [f](double) { return f; },
                     [](double t) { return attack_hold_release(t, 0.01, 0.36, 0.05); }, 0.3, 0.15),
                 i * 0.44);
    }
    return out;
}

// Climbs from 480 to 1100 Hz in 1.1 s, then sinks to 800 Hz by 1.8 s. Both branches give 1100 Hz
// at the turn, so the pitch doesn't jump there.
Samples siren_wail() {
    return voice(
        1.8, [](double t) { return t < 1.1 ? 480 + 620 * t / 1.1 : 1100 - 300 * (t - 1.1) / 0.7; },
        [](double t) { return attack_hold_release(t, 0.1, 1.4, 0.3); }, 0.35, 0.2);
}

// The -1.57 is about a quarter turn back, so the sweep starts at its lowest, 520 Hz, and reaches
// 1280 Hz at 0.45 s. Two full sweeps fit in the 1.8 s.
Samples siren_sweep() {
    return voice(
        1.8, [](double t) { return 900 + 380 * std::sin(kTwoPi * t / 0.9 - 1.57); },
        [](double t) { return attack_hold_release(t, 0.05, 1.5, 0.25); }, 0.3, 0.15);
}

// Bells are mixed in at their own start times, so an earlier one can ring on under the next. The
// same pitch may appear twice, as the tram's bell does.
Samples chime(std::initializer_list<double> freqs, double spacing) {
    Samples out;
    double at = 0;
    for (double f : freqs) {
        mix_into(out, fm_bell(f, 2.0, 0.8, 1.0, 0.35), at);
        at += spacing;
    }
    return out;
}

// Each time is a start in seconds from the beginning. The pitch drops 7.5% over the 0.25 s of a
// knock, 120 Hz to 111 Hz, and knocks closer than 0.25 s overlap.
Samples knocks(std::initializer_list<double> times, double f, double decay) {
    Samples out;
    for (double at : times) {
        mix_into(out,
                 voice(
                     0.25, [f](double t) { return f * (1 - 0.3 * t); },
                     [decay](double t) { return attack_decay(t, 0.001, decay); }, 0.3, 0.1),
                 at);
    }
    return out;
}

// The pitch slides evenly from f0 to f1 with a tremor of 8 Hz either way, 23 times a second. The
// hold is seconds - 0.4, so the 0.55 s growl holds for 0.15 s and a length of 0.4 s or less would
// have none.
Samples growl(double seconds, double f0, double f1) {
    Samples out = voice(
        seconds,
        [=](double t) { return f0 + (f1 - f0) * t / seconds + 8 * std::sin(kTwoPi * 23 * t); },
        [seconds](double t) { return attack_hold_release(t, 0.06, seconds - 0.4, 0.34); }, 0.8,
        0.6);
    mix_into(out,
             noise_shaped(seconds, 97, 420, 1.2,
                          [seconds](double t) {
                              return 2.5 * attack_hold_release(t, 0.06, seconds - 0.4, 0.34);
                          }),
             0);
    return out;
}

// --- the ten work vehicles ------------------------------------------------------------------

Samples dump_rattle() {
    Samples out = engine(1.2, 62, 3, 101);
    // Seven bursts of 0.08 s run back to back from 0.5 to 1.06 s, inside the engine's 1.2 s. Each
    // has its own seed, so the rattle isn't one burst repeated.
    for (int i = 0; i < 7; ++i) {
        mix_into(out,
                 noise_shaped(0.08, 110 + static_cast<std::uint64_t>(i), 900, 2,
                              [](double t) { return attack_decay(t, 0.002, 0.03); }),
                 0.5 + i * 0.08, 2.5);
    }
    return out;
}

// The second factor swings the loudness between 0.2 and 1.0, 2.5 times a second, giving three and
// a half turns in 1.4 s.
Samples mixer_churn() {
    return noise_shaped(1.4, 102, 260, 1.5, [](double t) {
        return attack_hold_release(t, 0.1, 1.0, 0.3) * (0.6 + 0.4 * std::sin(kTwoPi * 2.5 * t));
    });
}

Samples crane_whine() {
    Samples out = voice(
        1.3, [](double t) { return 260 + 420 * t / 1.3; },
        [](double t) { return attack_hold_release(t, 0.1, 0.9, 0.3); }, 0.3, 0.2);
    mix_into(out, engine(1.3, 70, 2, 103), 0, 0.6);
    return out;
}

Samples roller_rumble() {
    return voice(
        1.4, [](double) { return 48.0; },
        [](double t) {
            return attack_hold_release(t, 0.15, 1.0, 0.25) * (0.7 + 0.3 * std::sin(kTwoPi * 6 * t));
        },
        0.9, 0.7);
}

// Each chug drops from 90 to about 68 Hz in its 0.18 s, with 0.02 s of silence before the next.
Samples dozer_chug() {
    Samples out;
    for (int i = 0; i < 6; ++i) {
        mix_into(out,
                 voice(
                     0.18, [](double t) { return 90 - 120 * t; },
                     [](double t) { return attack_decay(t, 0.004, 0.06); }, 0.8, 0.5),
                 i * 0.2);
    }
    return out;
}

Samples forklift_beeps() {
    Samples out;
    for (int i = 0; i < 3; ++i) {
        mix_into(out,
                 voice(
                     0.25, [](double) { return 1050.0; },
                     [](double t) { return attack_hold_release(t, 0.005, 0.2, 0.04); }, 0.1, 0.05),
                 i * 0.45);
    }
    return out;
}

Samples rubbish_tune() {
    return chime({784, 988, 1175, 988, 784}, 0.22);
}

Samples tow_clinks() {
    Samples out;
    const double times[] = {0.0, 0.13, 0.3, 0.41, 0.6};
    // The pitch steps through 2200, 2380 and 2560 Hz and starts over, while the uneven times keep
    // the clinks from sounding regular.
    for (std::size_t i = 0; i < std::size(times); ++i) {
        mix_into(out, fm_bell(2200 + 180.0 * static_cast<double>(i % 3), 1.41, 1.5, 0.3, 0.05),
                 times[i], 0.8);
    }
    return out;
}

// std::abs folds the 3 Hz sine, so the loudness peaks six times a second and never dips below half
// of the envelope.
Samples sweeper_swish() {
    return noise_shaped(1.3, 104, 3200, 0.9, [](double t) {
        return attack_hold_release(t, 0.05, 1.0, 0.2) *
               (0.5 + 0.5 * std::abs(std::sin(kTwoPi * 3 * t)));
    });
}

Samples digger_scoop() {
    Samples out = crane_whine();
    // The knock lands at 1.15 s, while the crane is fading, and its 0.25 s carry the sound on to
    // 1.4 s, past the crane's 1.3 s.
    mix_into(out, knocks({1.15}, 140, 0.08), 0, 1.5);
    return out;
}

}  // namespace

void register_road_sounds(Catalogue& catalogue) {
    const struct {
        double f;
        int count;
        double length;
    } horns[] = {{440, 2, 0.16}, {330, 1, 0.45}, {660, 2, 0.12},
                 {523, 1, 0.3},  {587, 3, 0.1},  {262, 1, 0.5}};
    for (std::size_t i = 0; i < std::size(horns); ++i) {
        // Copied and captured by value, so the stored function doesn't depend on the local table
        // after this function returns.
        const auto h = horns[i];
        catalogue.add(SoundDef{"car_horn_" + std::to_string(i),
                               [h] { return horn(h.f, h.count, h.length); }});
    }
    catalogue.add(SoundDef{"bus_pinpon", [] { return chime({1318.5, 1046.5}, 0.32); }});
    catalogue.add(SoundDef{"siren_0", siren_two_tone});
    catalogue.add(SoundDef{"siren_1", siren_wail});
    catalogue.add(SoundDef{"siren_2", siren_sweep});
    using Synth = Samples (*)();
    // The position in this table becomes the number in the sound's name, so reordering it changes
    // which vehicle sounds under which name. The loop's 10 must match the number of entries.
    const Synth work[] = {dump_rattle,    mixer_churn,  crane_whine, roller_rumble, dozer_chug,
                          forklift_beeps, rubbish_tune, tow_clinks,  sweeper_swish, digger_scoop};
    for (int i = 0; i < 10; ++i) {
        catalogue.add(SoundDef{"work_" + std::to_string(i), work[i]});
    }
    catalogue.add(SoundDef{"tyrano_roar", [] { return growl(1.5, 110, 70); }});
    catalogue.add(SoundDef{"tyrano_gao", [] { return growl(0.55, 190, 130); }});
    catalogue.add(SoundDef{"ufo_bakuha", [] {
                               Samples out = noise_shaped(0.5, 105, 700, 0.6, [](double t) {
                                   return attack_decay(t, 0.002, 0.12);
                               });
                               // Three rising bells start at 0.1, 0.18 and 0.26 s, quieter than
                               // the burst and sounding through its decay.
                               mix_into(out, chime({1568, 2093, 2637}, 0.08), 0.1, 0.4);
                               return out;
                           }});
    catalogue.add(SoundDef{"donguri_kon", [] { return knocks({0.0, 0.16}, 760, 0.05); }});
    catalogue.add(SoundDef{"tram_chin", [] { return chime({1568, 1568}, 0.26); }});
    catalogue.add(SoundDef{"fg_gatan", [] { return knocks({0.0, 0.14, 0.5, 0.64}, 120, 0.07); }});
}

}  // namespace assetgen
