/*
 * Reads WAV files into mono samples, works out a clip's length without loading its samples, and
 * writes mono 16-bit files. Both readers walk the chunks in file order and need the format chunk
 * before the data chunk, since its values say how to divide the data into frames. The writer puts
 * down a header for zero frames, appends samples while counting them, and goes back to rewrite the
 * header on close.
 */
#include "platform/wav_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// Builds the value from the highest byte down: the bytes 44 AC (hex) give 0xAC44, or 44100. The
// cast to unsigned char stops bytes of 0x80 and up from being sign-extended into the higher bits.
// The caller makes sure that `count` bytes exist at `at`.
std::uint32_t little(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

std::int16_t sample_at(const std::string& bytes, std::size_t at) {
    return static_cast<std::int16_t>(little(bytes, at, 2));
}

// Linear interpolation is enough for the rare clip made at another rate: ours are made at the
// mixing rate and are only copied.
ClipSamples resample(const ClipSamples& in, int from, int to) {
    if (from == to || in.empty()) {
        return in;
    }
    // From 22050 to 44100, 100 samples become 200. The last one, i = 199, falls at 99.5: left is
    // 99, and right is held at 99 as well, as index 100 would be past the end.
    const auto frames =
        static_cast<std::size_t>(static_cast<double>(in.size()) * to / static_cast<double>(from));
    ClipSamples out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = static_cast<double>(i) * from / to;
        const auto left = static_cast<std::size_t>(at);
        const std::size_t right = std::min(left + 1, in.size() - 1);
        const double t = at - static_cast<double>(left);
        out[i] = static_cast<std::int16_t>(std::lround(in[left] * (1 - t) + in[right] * t));
    }
    return out;
}

void put(std::array<unsigned char, 44>& header, std::size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        header[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
    }
}

std::array<unsigned char, 44> header_for(int rate, std::uint64_t frames) {
    std::array<unsigned char, 44> h{};
    const auto data = static_cast<std::uint32_t>(std::min<std::uint64_t>(frames * 2, 0xFFFFFFF0u));
    // The dots only hold the place of the size field, which is written over them next.
    const std::string tags = "RIFF....WAVEfmt ";
    std::copy(tags.begin(), tags.end(), h.begin());
    put(h, 4, 36 + data, 4);
    put(h, 16, 16, 4);
    put(h, 20, 1, 2);  // PCM
    put(h, 22, 1, 2);  // mono
    put(h, 24, static_cast<std::uint32_t>(rate), 4);
    put(h, 28, static_cast<std::uint32_t>(rate) * 2, 4);
    put(h, 32, 2, 2);
    put(h, 34, 16, 2);
    h[36] = 'd';
    h[37] = 'a';
    h[38] = 't';
    h[39] = 'a';
    put(h, 40, data, 4);
    return h;
}

}  // namespace

std::optional<ClipSamples> read_wav(const std::filesystem::path& file, int rate,
                                    std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = file.string() + " is not a WAV file";
        return std::nullopt;
    }
    std::uint32_t channels = 0;
    std::uint32_t file_rate = 0;
    bool usable = false;
    // Eight bytes must remain for a chunk's tag and size, so a shorter tail ends the walk.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16 && body + 16 <= bytes.size()) {
            channels = little(bytes, body + 2, 2);
            file_rate = little(bytes, body + 4, 4);
            usable = little(bytes, body, 2) == 1 && little(bytes, body + 14, 2) == 16 &&
                     (channels == 1 || channels == 2) && file_rate > 0;
        } else if (bytes.compare(at, 4, "data") == 0) {
            // Reached when no format chunk came first or its format is not accepted; the error
            // after the loop covers both.
            if (!usable) {
                break;
            }
            // The declared size is limited to the bytes present, so a file cut short gives the
            // frames it still has. A partial frame is dropped: 10 bytes of stereo make 2 frames.
            const std::size_t frames =
                std::min<std::size_t>(size, bytes.size() - body) / (2 * channels);
            ClipSamples samples(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                const std::size_t first = body + 2 * channels * f;
                // The two sides are added as int, so 30000 + 30000 does not overflow before it is
                // halved.
                samples[f] = channels == 1
                                 ? sample_at(bytes, first)
                                 : static_cast<std::int16_t>(
                                       (sample_at(bytes, first) + sample_at(bytes, first + 2)) / 2);
            }
            return resample(samples, static_cast<int>(file_rate), rate);
        }
        // Chunks are padded to an even length, and the size leaves the pad byte out: a body of 5
        // bytes moves on by 6.
        at = body + size + (size & 1U);
    }
    error = file.string() + " is not 16-bit PCM mono or stereo";
    return std::nullopt;
}

std::optional<std::int64_t> wav_frames(const std::filesystem::path& file, int rate) {
    std::ifstream in(file, std::ios::binary);
    std::string head(12, '\0');
    if (!in.read(head.data(), 12) || head.compare(0, 4, "RIFF") != 0 ||
        head.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    std::uint32_t frame_bytes = 0;
    std::uint32_t file_rate = 0;
    std::string chunk(8, '\0');
    while (in.read(chunk.data(), 8)) {
        const std::uint32_t size = little(chunk, 4, 4);
        if (chunk.compare(0, 4, "fmt ") == 0 && size >= 16) {
            std::string format(16, '\0');
            if (!in.read(format.data(), 16)) {
                return std::nullopt;
            }
            frame_bytes = little(format, 12, 2);
            file_rate = little(format, 4, 4);
            // 16 bytes of the body are already read, so a format chunk of 18 skips 2 more.
            in.seekg(size - 16 + (size & 1U), std::ios::cur);
        } else if (chunk.compare(0, 4, "data") == 0) {
            if (frame_bytes == 0 || file_rate == 0) {
                return std::nullopt;
            }
            const auto frames = static_cast<std::int64_t>(size / frame_bytes);
            // Multiplying before dividing keeps the precision: 100 frames at 22050 are 200 at
            // 44100, while dividing first would give 0.
            return frames * rate / file_rate;
        } else {
            in.seekg(size + (size & 1U), std::ios::cur);
        }
    }
    return std::nullopt;
}

std::unique_ptr<WavWriter> WavWriter::open(const std::filesystem::path& file, int rate,
                                           std::string& error) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        error = "cannot write " + file.string();
        return nullptr;
    }
    std::unique_ptr<WavWriter> writer(new WavWriter(out, rate));
    // Takes up the first 44 bytes so that samples land behind them; close() overwrites it with the
    // real sizes.
    const auto header = header_for(rate, 0);
    if (std::fwrite(header.data(), 1, header.size(), out) != header.size()) {
        error = "cannot write " + file.string();
        return nullptr;
    }
    return writer;
}

WavWriter::~WavWriter() {
    close();
}

void WavWriter::write(std::span<const std::int16_t> samples) {
    std::vector<unsigned char> bytes(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Splitting by shifts puts the low byte first whatever the byte order of the machine.
        const auto v = static_cast<std::uint16_t>(samples[i]);
        bytes[2 * i] = static_cast<unsigned char>(v & 0xFF);
        bytes[2 * i + 1] = static_cast<unsigned char>(v >> 8);
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
        // A failed write is only remembered here; the caller learns of it from close().
        failed_ = true;
    }
    frames_ += samples.size();
}

bool WavWriter::close() {
    // Already closed: the same result again, which also lets the destructor follow an explicit
    // close().
    if (!file_) {
        return !failed_;
    }
    const auto header = header_for(rate_, frames_);
    // After an earlier failure the header is left as it was, since the || stops there.
    failed_ = failed_ || std::fseek(file_.get(), 0, SEEK_SET) != 0 ||
              std::fwrite(header.data(), 1, header.size(), file_.get()) != header.size();
    // fclose stands first so that it runs even after a failure, and it can itself fail while
    // flushing buffered data. release() keeps the unique_ptr from closing the file a second time.
    failed_ = std::fclose(file_.release()) != 0 || failed_;
    return !failed_;
}

}  // namespace platform
