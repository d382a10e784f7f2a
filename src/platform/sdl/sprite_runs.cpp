#include "platform/sdl/sprite_runs.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/sdl/pixel_rows.h"

namespace platform::sdl {
namespace {

// Each colour byte moves from the screen's towards the sprite's by alpha / 256, rounding down,
// the arithmetic SDL uses for a run-length encoded sprite, so that both draw the same pixels;
// opaque pixels are copied and transparent ones leave the screen as it is, as SDL's runs do.
// As (sprite * alpha + screen * (256 - alpha)) / 256 no byte's sum reaches the next one, so two
// bytes four apart blend in one multiplication. Alpha is the top byte.
void blend(const Uint32* sprite, Uint32* screen, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const Uint32 s = sprite[i];
        const Uint32 d = screen[i];
        const Uint32 alpha = s >> 24;
        const Uint32 rest = 256 - alpha;
        const Uint32 outer = (((s & 0xff00ff) * alpha + (d & 0xff00ff) * rest) >> 8) & 0xff00ff;
        const Uint32 middle = (((s & 0xff00) * alpha + (d & 0xff00) * rest) >> 8) & 0xff00;
        const Uint32 blended = 0xff000000 | outer | middle;
        screen[i] = alpha == 255 ? s : alpha == 0 ? d : blended;
    }
}

}  // namespace

SpriteRuns::SpriteRuns(SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    // A run-length encoded surface has given its pixels to SDL's own runs.
    if (alpha == 0 || surface.format->BytesPerPixel != 4 || SDL_HasSurfaceRLE(&surface) ||
        surface.pixels == nullptr || !can_hold(surface.w, surface.h)) {
        return;
    }
    width_ = surface.w;
    format_ = surface.format->format;
    starts_.reserve(static_cast<std::size_t>(surface.h) + 1);
    widest_.reserve(static_cast<std::size_t>(surface.h));
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* pixels = pixel_row(surface, y);
        starts_.push_back(runs_.size());
        const auto add = [&](int from, int to, bool opaque) {
            const auto at = static_cast<std::uint32_t>(pixels_.size());
            runs_.push_back({opaque ? at | kOpaqueBit : at, static_cast<std::uint16_t>(from),
                             static_cast<std::uint16_t>(to)});
            pixels_.insert(pixels_.end(), pixels + from, pixels + to);
        };
        Columns widest{0, 0};
        int blended_from = -1;  // the start of a blended run under way
        int blended_to = 0;     // one past its last pixel that is not transparent
        for (int x = 0; x < surface.w;) {
            // The stretch of pixels alike: transparent, opaque, or in between.
            const Uint32 kind = pixels[x] & alpha;
            const auto alike = [&](Uint32 p) {
                const Uint32 a = p & alpha;
                return a == kind || (kind != 0 && kind != alpha && a != 0 && a != alpha);
            };
            int end = x + 1;
            while (end < surface.w && alike(pixels[end])) {
                ++end;
            }
            if (kind == alpha && end - x > widest.second - widest.first) {
                widest = {x, end};
            }
            const bool long_opaque = kind == alpha && end - x >= kShortestCopied;
            const bool wide_gap = kind == 0 && end - x >= kWidestBlendedGap;
            if ((long_opaque || wide_gap) && blended_from >= 0) {
                add(blended_from, blended_to, false);
                blended_from = -1;
            }
            if (long_opaque) {
                add(x, end, true);
            } else if (kind != 0) {
                blended_from = blended_from < 0 ? x : blended_from;
                blended_to = end;
            }
            x = end;
        }
        if (blended_from >= 0) {
            add(blended_from, blended_to, false);
        }
        widest_.push_back(widest);
    }
    starts_.push_back(runs_.size());
    runs_.shrink_to_fit();
    pixels_.shrink_to_fit();
}

SpriteRuns SpriteRuns::rows(int from, int to) const {
    SpriteRuns part;
    if (empty()) {
        return part;
    }
    from = std::clamp(from, 0, height());
    to = std::clamp(to, from, height());
    part.width_ = width_;
    part.format_ = format_;
    const auto first = static_cast<std::size_t>(from);
    const auto last = static_cast<std::size_t>(to);
    const auto runs_from = runs_.begin() + static_cast<std::ptrdiff_t>(starts_[first]);
    const auto runs_to = runs_.begin() + static_cast<std::ptrdiff_t>(starts_[last]);
    part.runs_.assign(runs_from, runs_to);
    const std::size_t pixels_from = part.runs_.empty() ? 0 : part.runs_.front().at();
    const std::size_t pixels_to =
        part.runs_.empty() ? 0
                           : part.runs_.back().at() + part.runs_.back().to - part.runs_.back().from;
    for (Run& run : part.runs_) {
        run.at_and_opaque -= static_cast<std::uint32_t>(pixels_from);
    }
    part.pixels_.assign(pixels_.begin() + static_cast<std::ptrdiff_t>(pixels_from),
                        pixels_.begin() + static_cast<std::ptrdiff_t>(pixels_to));
    for (std::size_t y = first; y <= last; ++y) {
        part.starts_.push_back(starts_[y] - starts_[first]);
    }
    part.widest_.assign(widest_.begin() + from, widest_.begin() + to);
    return part;
}

SurfacePtr SpriteRuns::surface() const {
    if (empty()) {
        return nullptr;
    }
    SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, width_, height(), 32, format_));
    if (!made) {
        return nullptr;
    }
    SDL_FillRect(made.get(), nullptr, 0);
    for (int y = 0; y < height(); ++y) {
        Uint32* pixels = pixel_row(*made, y);
        for (const Run& run : row(y)) {
            std::copy(this->pixels(run), this->pixels(run) + (run.to - run.from),
                      pixels + run.from);
        }
    }
    SDL_SetSurfaceBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    return made;
}

void CoveredColumns::reset(int width, int height) {
    width_ = std::max(width, 0);
    covered_.assign(static_cast<std::size_t>(std::max(height, 0)), Columns{0, 0});
}

void CoveredColumns::cover(int row, Columns columns) {
    if (row < 0 || static_cast<std::size_t>(row) >= covered_.size()) {
        return;
    }
    columns = {std::max(columns.first, 0), std::min(columns.second, width_)};
    if (columns.first >= columns.second) {
        return;
    }
    Columns& held = covered_[static_cast<std::size_t>(row)];
    if (held.first >= held.second) {
        held = columns;
    } else if (columns.first <= held.second && columns.second >= held.first) {
        held = {std::min(held.first, columns.first), std::max(held.second, columns.second)};
    } else if (columns.second - columns.first > held.second - held.first) {
        held = columns;
    }
}

bool copies_directly(Uint32 sprite, Uint32 target) {
    int sprite_bits = 0;
    int target_bits = 0;
    std::array<Uint32, 4> sprite_masks{};
    std::array<Uint32, 4> target_masks{};
    if (SDL_PixelFormatEnumToMasks(sprite, &sprite_bits, &sprite_masks[0], &sprite_masks[1],
                                   &sprite_masks[2], &sprite_masks[3]) == SDL_FALSE ||
        SDL_PixelFormatEnumToMasks(target, &target_bits, &target_masks[0], &target_masks[1],
                                   &target_masks[2], &target_masks[3]) == SDL_FALSE) {
        return false;
    }
    // Same colour bytes in the same places, and alpha, if any, in the top byte: where the screen
    // has none it lands in the unused one. SDL blends other layouts its own way.
    constexpr Uint32 kTopByte = 0xff000000;
    return sprite_bits == 32 && target_bits == 32 && SDL_BYTESPERPIXEL(sprite) == 4 &&
           SDL_BYTESPERPIXEL(target) == 4 && sprite_masks[0] == target_masks[0] &&
           sprite_masks[1] == target_masks[1] && sprite_masks[2] == target_masks[2] &&
           (sprite_masks[3] == 0 || sprite_masks[3] == kTopByte) &&
           (target_masks[3] == 0 || target_masks[3] == sprite_masks[3]);
}

namespace {

// Pixels [from, to) of the screen row from a run starting at column `run_from` of the sprite, whose
// first column lies at `left`.
void copy_run(const Uint32* run_pixels, int run_from, int run_to, bool opaque, Uint32* screen_row,
              int left, int width, Columns covered) {
    const int from = std::max(left + run_from, 0);
    const int to = std::min(left + run_to, width);
    const auto copy = [&](int first, int last) {
        if (first >= last) {
            return;
        }
        const Uint32* source = run_pixels + (first - left - run_from);
        Uint32* target = screen_row + first;
        const auto count = static_cast<std::size_t>(last - first);
        if (opaque) {
            std::memcpy(target, source, count * sizeof(Uint32));
        } else {
            blend(source, target, count);
        }
    };
    // What lies left of the covered columns and what lies right of them.
    copy(from, std::min(to, covered.first));
    copy(std::max(from, covered.second), to);
}

}  // namespace

void copy_row(const SpriteRuns& runs, int y, Uint32* screen_row, int left, int width,
              Columns covered) {
    for (const SpriteRuns::Run& run : runs.row(y)) {
        if (left + run.from >= width) {
            break;
        }
        copy_run(runs.pixels(run), run.from, run.to, run.opaque(), screen_row, left, width,
                 covered);
    }
}

void copy_opaque_row(const Uint32* sprite_row, int sprite_width, Uint32* screen_row, int left,
                     int width, Columns covered) {
    copy_run(sprite_row, 0, sprite_width, true, screen_row, left, width, covered);
}

}  // namespace platform::sdl
