#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A clip as the mixer holds it: 16-bit mono samples at the mixing rate.
using ClipSamples = std::vector<std::int16_t>;

// Reads a 16-bit PCM WAV file, mono or stereo (folded to mono), resampled to `rate` when it was
// made at another. On failure returns nothing and says why in `error`.
std::optional<ClipSamples> read_wav(const std::filesystem::path& file, int rate,
                                    std::string& error);

// How many frames at `rate` the clip of a WAV file lasts, from its header alone; nothing when it
// cannot be read as one.
std::optional<std::int64_t> wav_frames(const std::filesystem::path& file, int rate);

// Writes 16-bit mono PCM as it comes, the sizes in the header filled in by `close`.
class WavWriter {
  public:
    // On failure returns nothing and says why in `error`.
    static std::unique_ptr<WavWriter> open(const std::filesystem::path& file, int rate,
                                           std::string& error);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    void write(std::span<const std::int16_t> samples);
    // Finishes the header; false when the file could not be written whole.
    bool close();

  private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    WavWriter(std::FILE* file, int rate) : file_(file), rate_(rate) {}

    std::unique_ptr<std::FILE, Closer> file_;
    int rate_;
    std::uint64_t frames_ = 0;
    bool failed_ = false;
};

}  // namespace platform
