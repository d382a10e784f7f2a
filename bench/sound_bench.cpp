// What the mixer costs the audio thread: one second of the mix with a few or with every voice
// sounding, the limiter working on loud sums.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/mixer.h"

namespace {

std::shared_ptr<const platform::ClipSamples> loud_tone(double hz) {
    platform::ClipSamples samples(platform::Mixer::kRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(
            30000 *
            std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / platform::Mixer::kRate));
    }
    return std::make_shared<const platform::ClipSamples>(std::move(samples));
}

void BM_MixOneSecond(benchmark::State& state) {
    const auto voices = static_cast<std::size_t>(state.range(0));
    std::vector<std::shared_ptr<const platform::ClipSamples>> tones;
    for (std::size_t v = 0; v < voices; ++v) {
        tones.push_back(loud_tone(220 + 31.0 * static_cast<double>(v)));
    }
    platform::Mixer mixer;
    std::vector<std::int16_t> buffer(1024);  // one device buffer
    for (auto _ : state) {
        for (const auto& tone : tones) {
            mixer.start(tone, false, 1.0f);
        }
        for (int filled = 0; filled < platform::Mixer::kRate; filled += 1024) {
            mixer.render(buffer);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixOneSecond)->Arg(1)->Arg(4)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
