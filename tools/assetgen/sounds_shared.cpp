// Interface sounds shared by every scene, plus the train's whistle and the departure bell.
#include <cmath>
#include <numbers>

#include "catalogue.h"
#include "synth_kit.h"

namespace assetgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A tone whose pitch glides exponentially from f0 to f1, shaped by env(t).
template <typename Envelope>
Samples glide(double f0, double f1, double seconds, Envelope env, double second_harmonic = 0) {
    Samples out(sample_count(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        // Equal times give equal pitch ratios, which the ear hears as an even slide: pui, from 980
        // to 420 Hz, passes about 642 Hz halfway, not 700. Both ends must be above zero for the
        // ratio to work.
        const double f = f0 * std::pow(f1 / f0, t / seconds);
        phase += kTwoPi * f / kSampleRate;
        out[i] =
            static_cast<float>(env(t) * (std::sin(phase) + second_harmonic * std::sin(2 * phase)));
    }
    return out;
}

Samples pui() {
    return glide(
        980, 420, 0.22, [](double t) { return attack_decay(t, 0.008, 0.07); }, 0.15);
}

Samples pop() {
    Samples out = glide(
        320, 1400, 0.12, [](double t) { return attack_decay(t, 0.003, 0.035); }, 0.25);
    // A 12 ms tick of noise, shaped in place before mixing, gives the start of the upward glide a
    // hard edge.
    Samples click = white_noise(0.012, 11);
    for (std::size_t i = 0; i < click.size(); ++i) {
        click[i] *= static_cast<float>(attack_decay(sample_time(i), 0.0005, 0.003));
    }
    mix_into(out, click, 0, 0.35);
    return out;
}

Samples kirakirarin() {
    // A rising major arpeggio of glassy bells, the last note left to ring.
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0, 2637.0, 3136.0};
    Samples out;
    double at = 0;
    for (double f : notes) {
        mix_into(out, fm_bell(f, 3.5, 1.2, 0.9, 0.22), at, 0.5);
        at += 0.075;
    }
    // The loop has already stepped at to 0.45 s, one step past the sixth note, so this top bell
    // enters at 0.5 s, a little later than the rhythm would put it.
    mix_into(out, fm_bell(4186.0, 3.5, 0.8, 0.9, 0.3), at + 0.05, 0.35);
    return out;
}

Samples po() {
    // A round little horn: odd harmonics, soft attack, a touch of vibrato, rolled off.
    Samples out(sample_count(0.32));
    // The filter remembers earlier samples, so a single one serves the whole note and is stepped
    // once per sample, in order.
    LowPass tone(1800);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        // Vibrato of 0.6% either way, six times a second, on a pitch that sags by about 1% over
        // the 0.32 s.
        const double f = 392.0 * (1 + 0.006 * std::sin(kTwoPi * 6 * t)) * (1 - 0.03 * t);
        phase += kTwoPi * f / kSampleRate;
        const double wave =
            std::sin(phase) + 0.33 * std::sin(3 * phase) + 0.12 * std::sin(5 * phase);
        out[i] = tone.step(static_cast<float>(wave * attack_hold_release(t, 0.025, 0.16, 0.12)));
    }
    return out;
}

// Sums five partials at uneven ratios of base, which sound like struck metal and not like a sung
// note, then adds a short burst of filtered noise for the impact. gachan uses it twice, at two
// pitches.
Samples metal_hit(double base, double seconds, std::uint64_t seed) {
    Samples out(sample_count(seconds));
    const double partials[] = {1.0, 1.47, 2.09, 2.56, 3.39};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        double v = 0;
        for (double p : partials) {
            // Higher partials start weaker and die sooner, so the ring grows duller as it fades:
            // the lowest decays at 15 per second, the highest at about 29.
            v += std::sin(kTwoPi * base * p * t) * std::exp(-t * (9 + 6 * p)) / p;
        }
        out[i] = static_cast<float>(v);
    }
    Samples noise = white_noise(seconds, seed);
    BandPass body(base * 1.5, 1.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] += body.step(noise[i]) *
                  static_cast<float>(1.6 * attack_decay(sample_time(i), 0.001, 0.02));
    }
    return out;
}

Samples gachan() {
    // "ga": a dull thud of the latch; "chan": the door's metal ringing shut.
    Samples out(sample_count(0.08));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        // The time in the bracket is multiplied by t again, so the pitch heard falls twice as fast
        // as the 300 suggests: from 110 Hz to 62 Hz at 0.08 s.
        out[i] = static_cast<float>(std::sin(kTwoPi * (110 - 300 * t) * t) *
                                    attack_decay(t, 0.002, 0.025));
    }
    mix_into(out, metal_hit(520, 0.12, 21), 0.0, 0.4);
    // The ringing hit starts at 0.09 s, just after the 0.08 s thud ends, and extends the sound to
    // 0.54 s.
    mix_into(out, metal_hit(760, 0.45, 22), 0.09, 0.9);
    return out;
}

Samples bom() {
    const double seconds = 0.9;
    Samples noise = white_noise(seconds, 31);
    Samples out(noise.size());
    LowPass rumble(420);
    LowPass softer(900);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = sample_time(i);
        // The pitch drops from 130 Hz towards 40 Hz, fast at first. It changes with every sample,
        // so the phase is accumulated.
        phase += kTwoPi * (40 + 90 * std::exp(-t * 6)) / kSampleRate;
        const double boom = std::sin(phase) * attack_decay(t, 0.004, 0.18);
        // Two low-pass filters in a row cut the hiss more steeply than one would. The envelope
        // comes after them, so it also shapes what they let ring.
        const double puff = softer.step(rumble.step(noise[i])) * attack_decay(t, 0.01, 0.22);
        out[i] = static_cast<float>(boom + 3.0 * puff);
    }
    return out;
}

Samples whistle() {
    // Two chimed tones one after the other, each with the breath of steam around it.
    struct Blow {
        double at, hold, freq;
    };
    // The second base pitch, 830.6 Hz, is nearly the first blow's middle note, 659.3 * 1.26. The
    // first blow has faded by 0.48 s, just before the second starts.
    const Blow blows[] = {{0.0, 0.32, 659.3}, {0.5, 0.62, 830.6}};
    Samples out;
    std::uint64_t seed = 41;
    for (const Blow& b : blows) {
        // The envelope ends at hold + 0.16 s, which leaves 0.06 s of silence at the end of the
        // buffer.
        const double seconds = b.hold + 0.22;
        Samples tone(sample_count(seconds));
        Samples breath = white_noise(seconds, seed++);
        // New filters for each blow, so nothing of the first breath rings on into the second.
        BandPass hiss(b.freq * 1.02, 4);
        BandPass air(2600, 0.7);
        for (std::size_t i = 0; i < tone.size(); ++i) {
            const double t = sample_time(i);
            const double env = attack_hold_release(t, 0.06, b.hold - 0.06, 0.16);
            const double wobble = 1 + 0.004 * std::sin(kTwoPi * 5.5 * t);
            // The note scoops up from 3% flat. The factor 0.97 + 0.5 * t reaches exactly 1.0 at
            // 0.06 s, where the other branch takes over, so the pitch arrives without a step.
            const double f = b.freq * wobble * (t < 0.06 ? 0.97 + 0.5 * t : 1.0);
            const double chord = std::sin(kTwoPi * f * t) + 0.6 * std::sin(kTwoPi * f * 1.26 * t) +
                                 0.25 * std::sin(kTwoPi * f * 2 * t);
            const double steam = 2.5 * hiss.step(breath[i]) + 0.35 * air.step(breath[i]);
            tone[i] = static_cast<float>(env * (chord + steam));
        }
        mix_into(out, tone, b.at);
    }
    return out;
}

Samples bell() {
    // An electric platform bell: a hammer striking a gong about 18 times a second.
    const double seconds = 1.35;
    // The extra 0.4 s gives the last strike room to ring out.
    Samples out(sample_count(seconds + 0.4));
    const double strike_every = 1.0 / 18;
    int strike = 0;
    // Strikes fall at multiples of 1/18 s below 1.35 s: 25 of them, the last at about 1.33 s. The
    // low gain allows for overlapping rings, and every second strike is slightly softer, as a real
    // hammer is uneven.
    for (double at = 0; at < seconds; at += strike_every, ++strike) {
        const double gain = 0.35 * (strike % 2 == 0 ? 1.0 : 0.85);
        mix_into(out, fm_bell(1480, 1.4, 2.0, 0.4, 0.09), at, gain);
    }
    return out;
}

}  // namespace

// The strings are the names the sounds are catalogued under. The functions are handed over
// uncalled, so registering doesn't synthesise anything here.
void register_shared_sounds(Catalogue& catalogue) {
    catalogue.add(SoundDef{"pui", pui});
    catalogue.add(SoundDef{"pop", pop});
    catalogue.add(SoundDef{"kirakirarin", kirakirarin});
    catalogue.add(SoundDef{"po", po});
    catalogue.add(SoundDef{"gachan", gachan});
    catalogue.add(SoundDef{"bom", bom});
    catalogue.add(SoundDef{"whistle", whistle});
    catalogue.add(SoundDef{"bell", bell});
}

}  // namespace assetgen
