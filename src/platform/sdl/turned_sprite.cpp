#include "platform/sdl/turned_sprite.h"

#include "platform/sdl/pixel_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::sdl {
namespace {

constexpr std::int64_t kOne = 1 << 16;  // one pixel in 16.16 fixed point

// One byte of four pixels, mixed across by `across` then down by `down`, each in 1/65536ths.
[[maybe_unused]] Uint32 mix(Uint32 top_left, Uint32 top_right, Uint32 bottom_left,
                            Uint32 bottom_right, int shift, int across, int down) {
    const auto byte = [shift](Uint32 pixel) { return static_cast<int>((pixel >> shift) & 0xff); };
    const int top = (((byte(top_right) - byte(top_left)) * across) >> 16) + byte(top_left);
    const int bottom =
        (((byte(bottom_right) - byte(bottom_left)) * across) >> 16) + byte(bottom_left);
    return static_cast<Uint32>((((bottom - top) * down) >> 16) + top) << shift;
}

#if defined(__SSE2__)
// d * weight for four 16-bit differences d, exactly, in 32-bit lanes: a multiply-add of 16-bit
// lanes cannot take weights up to 65535, so it sums d * (weight - 32768) and 2d * 16384.
__m128i times_weight(__m128i differences, int weight) {
    const __m128i pairs = _mm_unpacklo_epi16(differences, _mm_add_epi16(differences, differences));
    const auto low = static_cast<Uint32>(static_cast<std::uint16_t>(weight - 32768));
    return _mm_madd_epi16(pairs, _mm_set1_epi32(static_cast<int>(low | (16384u << 16))));
}

__m128i bytes_of(Uint32 pixel) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128());
}
#endif

// The four pixels around a place on the sprite, mixed byte by byte as `mix` mixes them.
Uint32 mix_pixel(const Uint32* upper, const Uint32* lower, int across, int down) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i top_left = bytes_of(upper[0]);
    const __m128i bottom_left = bytes_of(lower[0]);
    const __m128i top = _mm_add_epi32(
        _mm_srai_epi32(times_weight(_mm_sub_epi16(bytes_of(upper[1]), top_left), across), 16),
        _mm_unpacklo_epi16(top_left, zero));
    const __m128i bottom = _mm_add_epi32(
        _mm_srai_epi32(times_weight(_mm_sub_epi16(bytes_of(lower[1]), bottom_left), across), 16),
        _mm_unpacklo_epi16(bottom_left, zero));
    // Both rows' bytes lie in 0..255, so their difference packs into 16 bits as it is.
    const __m128i rise = _mm_packs_epi32(_mm_sub_epi32(bottom, top), zero);
    const __m128i mixed = _mm_add_epi32(_mm_srai_epi32(times_weight(rise, down), 16), top);
    const __m128i packed = _mm_packs_epi32(mixed, zero);
    return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, zero)));
#else
    Uint32 mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        mixed |= mix(upper[0], upper[1], lower[0], lower[1], shift, across, down);
    }
    return mixed;
#endif
}

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The steps k >= 0 for which from <= start + step * k < to, as [first, last]; empty when first >
// last.
std::pair<std::int64_t, std::int64_t> steps_within(std::int64_t start, std::int64_t step,
                                                   std::int64_t from, std::int64_t to,
                                                   std::int64_t most) {
    if (step == 0) {
        return start >= from && start < to ? std::pair{std::int64_t{0}, most}
                                           : std::pair{std::int64_t{1}, std::int64_t{0}};
    }
    if (step > 0) {
        return {-floor_div(start - from, step), floor_div(to - 1 - start, step)};
    }
    return {-floor_div(to - 1 - start, -step), floor_div(start - from, -step)};
}

// SDL's blend for a sprite that is not run-length encoded: each byte is sprite * alpha / 256
// plus screen * (255 - alpha) / 256, each rounded down, with the top byte's sprite value 255.
Uint32 blend(Uint32 sprite, Uint32 screen) {
    const Uint32 alpha = sprite >> 24;
    if (alpha == 255) {
        return sprite;
    }
    const Uint32 rest = 255 - alpha;
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const Uint32 s = shift == 24 ? 255 : (sprite >> shift) & 0xff;
        const Uint32 d = (screen >> shift) & 0xff;
        out |= (((s * alpha) >> 8) + ((d * rest) >> 8)) << shift;
    }
    return out;
}

}  // namespace

bool turns_by_us(double degrees) {
    return std::fmod(degrees, 90.0) != 0.0;
}

void turn_sprite(const SDL_Surface& sprite, SDL_Surface& target, const Turn& turn) {
    const int width = sprite.w;
    const int height = sprite.h;
    if (width < 2 || height < 2 || !turns_by_us(turn.degrees)) {
        return;
    }
    const double radians = turn.degrees * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // The steps are cut towards zero, as SDL cuts them.
    const auto step_cos = static_cast<std::int64_t>(cosine * static_cast<double>(kOne));
    const auto step_sin = static_cast<std::int64_t>(sine * static_cast<double>(kOne));
    const double centre_x = turn.left + static_cast<double>(turn.pivot.x);
    const double centre_y = turn.top + static_cast<double>(turn.pivot.y);

    // Where the screen pixel the pivot lies in falls on the sprite, from its pixels' centres.
    const int from_x = static_cast<int>(std::floor(centre_x));
    const int from_y = static_cast<int>(std::floor(centre_y));
    const double off_x = from_x + 0.5 - centre_x;
    const double off_y = from_y + 0.5 - centre_y;
    const auto fixed = [](double pixels) {
        return static_cast<std::int64_t>(std::floor(pixels * static_cast<double>(kOne)));
    };
    const std::int64_t origin_x = fixed(off_x * cosine + off_y * sine + turn.pivot.x - 0.5);
    const std::int64_t origin_y = fixed(-off_x * sine + off_y * cosine + turn.pivot.y - 0.5);

    // The screen rows and columns the turned sprite can reach.
    double left = centre_x;
    double right = centre_x;
    double top = centre_y;
    double bottom = centre_y;
    for (const auto& [corner_x, corner_y] : std::array<std::pair<double, double>, 4>{
             {{0, 0}, {width, 0}, {0, height}, {width, height}}}) {
        const double x = corner_x - turn.pivot.x;
        const double y = corner_y - turn.pivot.y;
        const double screen_x = centre_x + x * cosine - y * sine;
        const double screen_y = centre_y + x * sine + y * cosine;
        left = std::min(left, screen_x);
        right = std::max(right, screen_x);
        top = std::min(top, screen_y);
        bottom = std::max(bottom, screen_y);
    }
    const int first_x = std::max(0, static_cast<int>(std::floor(left)) - 1);
    const int last_x = std::min(target.w - 1, static_cast<int>(std::ceil(right)) + 1);
    const int first_y = std::max(0, static_cast<int>(std::floor(top)) - 1);
    const int last_y = std::min(target.h - 1, static_cast<int>(std::ceil(bottom)) + 1);

    // A pixel is drawn when all four sprite pixels it mixes lie on the sprite: each row's
    // columns for which that holds are worked out, not tried.
    const std::int64_t columns_end = static_cast<std::int64_t>(width - 1) * kOne;
    const std::int64_t rows_end = static_cast<std::int64_t>(height - 1) * kOne;
    const std::int64_t most = last_x - first_x;
    for (int y = first_y; y <= last_y; ++y) {
        const std::int64_t row_x =
            origin_x + step_cos * (first_x - from_x) + step_sin * (y - from_y);
        const std::int64_t row_y =
            origin_y - step_sin * (first_x - from_x) + step_cos * (y - from_y);
        const auto [across_from, across_to] = steps_within(row_x, step_cos, 0, columns_end, most);
        const auto [down_from, down_to] = steps_within(row_y, -step_sin, 0, rows_end, most);
        const std::int64_t from = std::max({across_from, down_from, std::int64_t{0}});
        const std::int64_t to = std::min({across_to, down_to, most});
        Uint32* screen = pixel_row(target, y) + first_x;
        for (std::int64_t k = from; k <= to; ++k) {
            const std::int64_t at_x = row_x + step_cos * k;
            const std::int64_t at_y = row_y - step_sin * k;
            const int column = static_cast<int>(at_x >> 16);
            const Uint32* upper = pixel_row(sprite, static_cast<int>(at_y >> 16)) + column;
            const Uint32* lower = reinterpret_cast<const Uint32*>(
                reinterpret_cast<const Uint8*>(upper) + sprite.pitch);
            if (((upper[0] | upper[1] | lower[0] | lower[1]) >> 24) == 0) {
                continue;  // all four transparent: nothing shows
            }
            const Uint32 mixed = mix_pixel(upper, lower, static_cast<int>(at_x & 0xffff),
                                           static_cast<int>(at_y & 0xffff));
            if ((mixed >> 24) != 0) {
                screen[k] = blend(mixed, screen[k]);
            }
        }
    }
}

}  // namespace platform::sdl
