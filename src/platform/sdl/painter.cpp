#include "platform/sdl/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/log.h"
#include "engine/text_layout.h"
#include "platform/sdl/pixel_rows.h"
#include "platform/sdl/turned_sprite.h"

namespace platform::sdl {
namespace {

bool untinted(SDL_Color mod) {
    return mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
}

Uint8 to_byte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// What a PNG page takes decoded, from its header alone; 0 when the header cannot be read.
std::size_t png_decoded_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        return 0;
    }
    const auto big_endian = [&](std::size_t at) {
        return (std::size_t{header[at]} << 24) | (std::size_t{header[at + 1]} << 16) |
               (std::size_t{header[at + 2]} << 8) | std::size_t{header[at + 3]};
    };
    return big_endian(16) * big_endian(20) * 4;  // the width and height of the IHDR chunk
}

// Runs on a reader's thread: touches nothing but the file and what it makes.
PageWork decode_page(const std::filesystem::path& path, bool four_bytes) {
    PageWork work;
    work.page.reset(IMG_Load(path.c_str()));
    // Kept in the layout it was read in: sprites change layout as they are scaled, so a page
    // is never held twice over. Pages without four bytes a pixel cannot be stretched.
    if (four_bytes && work.page && work.page->format->BytesPerPixel != 4) {
        work.page.reset(SDL_ConvertSurfaceFormat(work.page.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!work.page) {
        work.error = "cannot load atlas " + path.string() + ": " + SDL_GetError();
    }
    return work;
}

// Runs on a reader's thread, the only one using `page` meanwhile.
// Each sprite keeps only `keep`'s rows of it when given (whole pictures for the others), so a
// frame never holds a landscape layer's hidden part.
void scale_all(SDL_Surface& page, const std::vector<ScaledKey>& keys, Uint32 format, PageWork& work,
               const std::vector<HiddenRows::Rows>& keep = {}) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const ScaledKey& key = keys[i];
        SurfacePtr made = scale_sprite(page, key, format);
        if (!made) {
            continue;
        }
        auto [from, to] = i < keep.size() ? keep[i] : HiddenRows::Rows{0, key.h};
        if (from > 0 || to < key.h) {
            if (SurfacePtr part = copy_rows(*made, from, to)) {
                made = std::move(part);
            } else {
                from = 0;
            }
        }
        work.scaled.push_back(describe(key, std::move(made), from));
    }
}

// The rows of a picture with its top at screen row `top` that `rows` (screen rows, top first)
// show: from the first shown to the last, counted in the picture; empty when none shows.
HiddenRows::Rows shown_span(int top, const std::vector<HiddenRows::Rows>& rows) {
    if (rows.empty()) {
        return {0, 0};
    }
    return {rows.front().first - top, rows.back().second - top};
}

// Whether keeping only `kept` of a picture `height` rows tall saves enough to be worth a copy.
bool worth_cutting(std::size_t row_bytes, int height, HiddenRows::Rows kept) {
    const auto cut = static_cast<std::size_t>(height - (kept.second - kept.first));
    return row_bytes * cut >= Painter::kKeepRowsFromBytes;
}

// The rows each sprite to be made keeps, from the span its frames show of it: one row stands in
// when none shows, and the whole picture when cutting would save too little.
void settle_rows_to_keep(std::map<ScaledKey, HiddenRows::Rows>& keep) {
    for (auto& [key, rows] : keep) {
        if (rows.first >= rows.second) {
            rows = {0, 1};
        }
        if (!worth_cutting(static_cast<std::size_t>(key.w) * 4, key.h, rows)) {
            rows = {0, key.h};
        }
    }
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, const engine::AssetCatalog& assets, engine::Log& log,
                 SDL_Surface* software_target)
    : renderer_(renderer),
      assets_(assets),
      log_(log),
      software_target_(software_target),
      textures_(
          assets.atlases().size(), [this](std::size_t index) { return read_texture(index); },
          kPageIdleSeconds, kReadAheadSeconds),
      surfaces_(
          assets.atlases().size(), [this](std::size_t index) { return read_surface(index); },
          kPageIdleSeconds, kReadAheadSeconds),
      page_bytes_(assets.atlases().size(), 0),
      reading_ahead_(assets.atlases().size()),
      ready_wait_(assets.atlases().size(), kReadAheadSeconds) {
    // Loaders are set up here, on one thread, before readers use them side by side.
    IMG_Init(IMG_INIT_PNG);
    SDL_RendererInfo info{};
    // Without a surface to copy onto, the software renderer is driven like any other.
    software_ = SDL_GetRendererInfo(&renderer_, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                (software_target_ != nullptr || SDL_RenderGetWindow(&renderer_) != nullptr);
    // Scaled pictures look smooth rather than blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

double Painter::now() const {
    return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

std::size_t Painter::page_bytes(std::size_t index) {
    if (page_bytes_[index] == 0) {
        page_bytes_[index] = png_decoded_bytes(assets_.atlases()[index]);
    }
    return page_bytes_[index];
}

bool Painter::readable(std::size_t index) {
    if (page_bytes(index) > 0) {
        return true;
    }
    // Found out here rather than on a reader's thread, where SDL would keep the message.
    log_.warning("cannot load atlas " + assets_.atlases()[index].string() +
                 ": no picture header can be read");
    if (software_) {
        surfaces_.put(index, nullptr, now());
    } else {
        textures_.put(index, nullptr, now());
    }
    return false;
}

std::function<PageWork()> Painter::page_reading(std::size_t index) const {
    // Surfaces to scale from need four bytes a pixel; textures take any layout.
    return [path = assets_.atlases()[index], four_bytes = software_] {
        return decode_page(path, four_bytes);
    };
}

PageWork Painter::read_page(std::size_t index) {
    PageWork work;
    if (auto& ticket = reading_ahead_[index]) {
        work = reader_.take(*ticket);
        ticket.reset();
    } else {
        work = page_reading(index)();
    }
    if (!work.error.empty()) {
        log_.warning(work.error);
    }
    return work;
}

TexturePtr Painter::make_texture(SurfacePtr page, std::size_t index) {
    if (!page) {
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, page.get()));
    if (!texture) {
        log_.warning("cannot load atlas " + assets_.atlases()[index].string() + ": " +
                     SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

TexturePtr Painter::read_texture(std::size_t index) {
    return make_texture(read_page(index).page, index);
}

SurfacePtr Painter::read_surface(std::size_t index) {
    PageWork work = read_page(index);
    for (ScaledPart& part : work.scaled) {
        scaled_.insert(std::move(part));
    }
    return std::move(work.page);
}

void Painter::collect(std::size_t index) {
    if (!software_) {
        textures_.put(index, make_texture(read_page(index).page, index), now(), true);
        return;
    }
    PageWork work = read_page(index);
    const bool made = !work.scaled.empty();
    for (ScaledPart& part : work.scaled) {
        const ScaledKey key = part.key;
        ready_[key] = {std::move(part), now(), ready_wait_[index], rows_planned_.erase(key) > 0};
    }
    // As after drawing from it, a large page is not kept once its sprites are made.
    if (made && work.page &&
        static_cast<std::size_t>(work.page->pitch) * static_cast<std::size_t>(work.page->h) >
            kLargePageBytes) {
        return;
    }
    // A page read for what comes on screen has done its work with the sprites it made: it is
    // kept no longer than a page drawn from.
    const bool for_later = ready_wait_[index] >= kReadAheadSeconds;
    surfaces_.put(index, std::move(work.page), now(), for_later);
}

void Painter::collect_read_ahead(bool wait) {
    std::erase_if(
        ready_, [&](const auto& entry) { return now() - entry.second.since > entry.second.wait; });
    for (std::size_t index = 0; index < reading_ahead_.size(); ++index) {
        const auto& ticket = reading_ahead_[index];
        if (ticket && (wait || reader_.done(*ticket))) {
            collect(index);
        }
    }
}

void Painter::read_ahead(const engine::Camera& camera,
                         const std::vector<engine::SoonShown>& pictures) {
    SDL_Surface* target = software_ ? target_surface() : nullptr;
    std::map<std::size_t, std::vector<ScaledKey>> wanted;  // by page
    // Pictures whose place is known, to make them with only the rows that will show.
    struct Placed {
        ScaledKey key;
        int left;
        int top;
        float z;
        HiddenRows::Rows opaque;
    };
    std::vector<Placed> placed;
    for (const engine::SoonShown& soon : pictures) {
        const engine::SpriteFrame* frame = assets_.sprite(soon.picture);
        if (frame == nullptr || frame->atlas < 0 ||
            static_cast<std::size_t>(frame->atlas) >= reading_ahead_.size()) {
            continue;
        }
        const Placement place = placement(
            camera, *frame, soon.position ? soon.position->xy() : engine::Vec2{}, soon.scale);
        const ScaledKey key = scaled_key(*frame, place);  // as a copy onto the screen asks
        if (target != nullptr && soon.position) {
            placed.push_back({key, static_cast<int>(std::floor(place.target.x)),
                              static_cast<int>(std::floor(place.target.y)), soon.position->z,
                              expected_opaque(*frame, place.mirror_y, key.h)});
        }
        const auto index = static_cast<std::size_t>(frame->atlas);
        const bool held = software_ ? surfaces_.holds(index) || surfaces_.failed(index)
                                    : textures_.holds(index) || textures_.failed(index);
        if (held || reading_ahead_[index]) {
            continue;
        }
        std::vector<ScaledKey>& keys = wanted[index];
        if (target != nullptr && key.w > 0 && key.h > 0 && scaled_.find(key) == nullptr &&
            !ready_.contains(key) && std::ranges::find(keys, key) == keys.end()) {
            keys.push_back(key);
        }
    }
    // Farther first, as the scene draws them; then front to back, as a frame's plan walks.
    std::ranges::stable_sort(placed, std::greater<>{}, &Placed::z);
    std::map<ScaledKey, HiddenRows::Rows> keep;
    if (target != nullptr && !placed.empty()) {
        HiddenRows hidden;
        hidden.reset(target->w, target->h);
        std::vector<HiddenRows::Rows> rows;
        for (auto soon = placed.rbegin(); soon != placed.rend(); ++soon) {
            hidden.visible(soon->top, soon->top + soon->key.h, rows);
            const auto [from, to] = shown_span(soon->top, rows);
            const auto [kept, fresh] = keep.try_emplace(soon->key, soon->key.h, 0);
            if (from < to) {
                kept->second = {std::min(kept->second.first, from),
                                std::max(kept->second.second, to)};
            }
            if (soon->opaque.first < soon->opaque.second) {
                hidden.cover(soon->left, soon->left + soon->key.w, soon->top + soon->opaque.first,
                             soon->top + soon->opaque.second);
            }
        }
        settle_rows_to_keep(keep);
    }
    start_reading(wanted, target, keep, kReadAheadSeconds);
}

void Painter::read_ahead_coming() {
    // A sprite whose page is held is scaled from it when it shows, unless it is large: then the
    // page is lent to a worker, which scales from it and hands it back.
    SDL_Surface* target = target_surface();
    std::map<std::size_t, std::vector<ScaledKey>> wanted;
    std::map<std::size_t, std::vector<ScaledKey>> from_held;
    for (const ScaledKey& key : coming_) {
        const auto index = static_cast<std::size_t>(key.atlas);
        const bool large = static_cast<std::size_t>(key.w) * static_cast<std::size_t>(key.h) * 4 >=
                           kLargeComingBytes;
        // A page this frame reads anyway, for another piece of the same picture or another
        // picture, is held by the next frame.
        const bool read_now = std::ranges::find(missing_, index, &Missing::page) != missing_.end();
        if (index >= reading_ahead_.size() || reading_ahead_[index] || read_now ||
            (surfaces_.holds(index) && !large) || surfaces_.failed(index) || ready_.contains(key)) {
            continue;
        }
        std::vector<ScaledKey>& keys = surfaces_.holds(index) ? from_held[index] : wanted[index];
        if (std::ranges::find(keys, key) == keys.end()) {
            keys.push_back(key);
        }
    }
    coming_.clear();
    start_reading(wanted, target, {}, kComingWaitSeconds);
    const Uint32 format =
        target != nullptr ? target->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    for (auto& [index, keys] : from_held) {
        // Shared only because a piece of reading must be copyable; the worker alone uses it.
        auto page = std::make_shared<SurfacePtr>(surfaces_.lend(index));
        ready_wait_[index] = kComingWaitSeconds;
        reading_ahead_[index] = reader_.submit(0, [page, keys = std::move(keys), format] {
            PageWork work;
            work.page = std::move(*page);
            if (work.page) {
                scale_all(*work.page, keys, format, work);
            }
            return work;
        });
    }
}

void Painter::start_reading(std::map<std::size_t, std::vector<ScaledKey>>& wanted,
                            const SDL_Surface* target,
                            const std::map<ScaledKey, HiddenRows::Rows>& keep, double wait) {
    const Uint32 format =
        target != nullptr ? target->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    for (auto& [index, keys] : wanted) {
        if (!readable(index)) {
            continue;
        }
        std::vector<HiddenRows::Rows> rows;
        for (const ScaledKey& key : keys) {
            const auto kept = keep.find(key);
            rows.push_back(kept != keep.end() ? kept->second : HiddenRows::Rows{0, key.h});
            if (kept != keep.end()) {
                rows_planned_.insert(key);
            }
        }
        ready_wait_[index] = wait;
        reading_ahead_[index] = reader_.submit(
            page_bytes(index),
            [read = page_reading(index), keys = std::move(keys), rows = std::move(rows), format] {
                PageWork work = read();
                if (work.page) {
                    scale_all(*work.page, keys, format, work, rows);
                }
                return work;
            });
    }
}

std::size_t Painter::reading_ahead() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        reading_ahead_, [](const auto& ticket) { return ticket.has_value(); }));
}

void Painter::preload() {
    // Every page at once, side by side, as far as the reading budget lets.
    for (std::size_t index = 0; index < reading_ahead_.size(); ++index) {
        if (!reading_ahead_[index] && readable(index)) {
            reading_ahead_[index] = reader_.submit(page_bytes(index), page_reading(index), true);
        }
    }
    collect_read_ahead(true);
}

SDL_Surface* Painter::target_surface() const {
    if (software_target_ != nullptr) {
        return software_target_;
    }
    SDL_Window* window = SDL_RenderGetWindow(&renderer_);
    return window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
}

void Painter::paint(const engine::Camera& camera, const engine::DrawList& items) {
    collect_read_ahead(false);
    const auto draw_all = [&] {
        for (const engine::DrawItem& item : items) {
            if (item.kind == engine::DrawItem::Kind::text) {
                draw_text(camera, item);
            } else if (const engine::SpriteFrame* frame = assets_.sprite(item.picture)) {
                draw_sprite(camera, *frame, item.position.xy(), item.scale, item.rotation,
                            item.alpha, item.tint);
            }
        }
    };
    if (software_) {
        SDL_Surface* target = target_surface();
        if (target == nullptr) {
            return;
        }
        scaled_.set_budget(scaled_budget(*target));
        scaled_.begin_frame(now());
        blits_.clear();
        screen_ = {0, 0, target->w, target->h};
        draw_all();
        read_ahead_coming();
        plan_rows_to_keep(*target);
        make_missing_sprites();
        copy_planned(*target);
        scaled_.drop_idle(kScaledIdleSeconds, kSmallScaledBytes, kSmallScaledIdleSeconds);
    } else {
        SDL_SetRenderDrawColor(&renderer_, kBackground.r, kBackground.g, kBackground.b,
                               kBackground.a);
        SDL_RenderClear(&renderer_);
        draw_all();
    }
    textures_.drop_idle(now());
    surfaces_.drop_idle(now());
}

std::size_t Painter::scaled_budget(const SDL_Surface& target) {
    const std::size_t screen =
        static_cast<std::size_t>(target.pitch) * static_cast<std::size_t>(std::max(target.h, 0));
    return std::max(kScaledBudgetBytes, kScaledBudgetScreens * screen);
}

void Painter::copy_planned(SDL_Surface& target) {
    // Walked back to front: whatever a later opaque picture covers from edge to edge is not
    // drawn, since nothing of it would show.
    hidden_.reset(target.w, target.h);
    covered_.reset(target.w, target.h);
    covered_log_.clear();
    for (auto blit = blits_.rbegin(); blit != blits_.rend(); ++blit) {
        blit->entry = scaled_for(*blit, target);
        ScaledSprites::Entry* entry = blit->entry;
        if (entry == nullptr) {
            continue;
        }
        const int height = blit->key.h;
        if (blit->rotation != 0) {
            // Drawn whole: turned, it may reach rows its frame does not.
            if (!entry->holds_rows(0, height)) {
                make_whole(*blit, target);
            }
            continue;
        }
        hidden_.visible(blit->top, blit->top + height, blit->rows);
        if (const auto [from, to] = shown_span(blit->top, blit->rows);
            from < to && !entry->holds_rows(from, to)) {
            make_whole(*blit, target);
        }
        if (copied_by_us(*blit, target)) {
            blit->covered_from = covered_log_.size();
            for (const auto& [from, to] : blit->rows) {
                for (int row = from; row < to; ++row) {
                    covered_log_.push_back(covered_.at(row));
                }
            }
        }
        if (blit->mod.a != 255) {
            continue;
        }
        if (const auto [opaque_from, opaque_to] = entry->held_opaque_rows();
            opaque_from < opaque_to) {
            hidden_.cover(blit->left, blit->left + entry->width(), blit->top + opaque_from,
                          blit->top + opaque_to);
        }
        cover_columns(*blit);
    }
    keep_only_rows_that_show();
    hidden_.visible(0, target.h, rows_);
    const Uint32 background =
        SDL_MapRGB(target.format, kBackground.r, kBackground.g, kBackground.b);
    for (const auto& [from, to] : rows_) {
        SDL_Rect band{0, from, target.w, to - from};
        SDL_FillRect(&target, &band, background);
    }
    for (const Blit& blit : blits_) {
        if (blit.entry != nullptr && (blit.rotation != 0 || !blit.rows.empty())) {
            copy_blit(target, blit);
        }
    }
}

void Painter::plan_rows_to_keep(const SDL_Surface& target) {
    // What the frame will show of each sprite still to be made, from the opaque rows the
    // manifest gives, so that it is made with only those rows; what is made already counts by
    // its own pixels. The plan after making checks it, and a sprite planned too small is made
    // whole again.
    keep_.clear();
    if (missing_.empty()) {
        return;
    }
    hidden_.reset(target.w, target.h);
    for (auto blit = blits_.rbegin(); blit != blits_.rend(); ++blit) {
        const ScaledSprites::Entry* entry = scaled_.find(blit->key);
        const int height = blit->key.h;
        if (entry == nullptr) {
            auto [kept, fresh] = keep_.try_emplace(blit->key, height, 0);
            if (blit->rotation != 0) {
                kept->second = {0, height};
            } else {
                hidden_.visible(blit->top, blit->top + height, rows_);
                if (const auto [from, to] = shown_span(blit->top, rows_); from < to) {
                    kept->second = {std::min(kept->second.first, from),
                                    std::max(kept->second.second, to)};
                }
            }
        }
        if (blit->rotation != 0 || blit->mod.a != 255) {
            continue;
        }
        const HiddenRows::Rows opaque =
            entry != nullptr ? entry->held_opaque_rows() : blit->expected_opaque;
        if (opaque.first < opaque.second) {
            hidden_.cover(blit->left, blit->left + blit->key.w, blit->top + opaque.first,
                          blit->top + opaque.second);
        }
    }
    settle_rows_to_keep(keep_);
}

void Painter::take_ready(std::map<ScaledKey, Ready>::iterator ready) {
    ScaledSprites::Entry& entry = scaled_.insert(std::move(ready->second.part));
    // Cut as the frames will show it already: cutting it again would cost the frame a copy.
    entry.whole = ready->second.rows_planned;
    ready_.erase(ready);
}

void Painter::keep_only_rows_that_show() {
    // A sprite made this frame keeps only the rows that show in it: a landscape layer's lower
    // part lies behind the nearer ones for good. Should more of it show later, it is made again.
    struct Shown {
        ScaledSprites::Entry* entry;
        const ScaledKey* key;
        int from;
        int to;
        bool turned;
    };
    std::vector<Shown> shown;
    for (const Blit& blit : blits_) {
        ScaledSprites::Entry* entry = blit.entry;
        if (entry == nullptr || entry->whole || entry->made_in_frame != scaled_.frame()) {
            continue;
        }
        auto found = std::ranges::find(shown, entry, &Shown::entry);
        if (found == shown.end()) {
            shown.push_back({entry, &blit.key, blit.key.h, 0, false});
            found = std::prev(shown.end());
        }
        found->turned = found->turned || blit.rotation != 0;
        if (const auto [from, to] = shown_span(blit.top, blit.rows); from < to) {
            found->from = std::min(found->from, from);
            found->to = std::max(found->to, to);
        }
    }
    for (const Shown& part : shown) {
        ScaledSprites::Entry& entry = *part.entry;
        const int held = entry.first_row;
        const int from = part.from < part.to ? part.from : held;
        const int to = part.from < part.to ? part.to : held + 1;  // all hidden: one row stands in
        if (part.turned ||
            !worth_cutting(static_cast<std::size_t>(entry.width()) * 4, entry.rows_held(),
                           {from, to}) ||
            !entry.holds_rows(from, to)) {
            continue;
        }
        SurfacePtr rows =
            entry.surface ? copy_rows(*entry.surface, from - held, to - held) : nullptr;
        if (rows || !entry.surface) {
            scaled_.reshape(*part.key, std::move(rows), from,
                            entry.runs.rows(from - held, to - held));
        }
    }
}

void Painter::make_whole(const Blit& blit, const SDL_Surface& target) {
    blit.entry->whole = true;
    if (SurfacePtr made = scale_now(blit.key, target)) {
        ScaledPart whole = describe(blit.key, std::move(made));
        scaled_.reshape(blit.key, std::move(whole.surface), 0, std::move(whole.runs));
    }
}

ScaledSprites::Entry* Painter::scaled_for(const Blit& blit, const SDL_Surface& target) {
    if (ScaledSprites::Entry* entry = scaled_.find(blit.key)) {
        return entry;
    }
    // Not made with the others: its page could not be read, or it did not fit the budget.
    SurfacePtr made = scale_now(blit.key, target);
    return made ? &scaled_.insert(blit.key, std::move(made)) : nullptr;
}

SurfacePtr Painter::scale_now(const ScaledKey& key, const SDL_Surface& target) {
    SDL_Surface* page = surfaces_.get(static_cast<std::size_t>(key.atlas), now());
    return page != nullptr ? scale_sprite(*page, key, target.format->format) : nullptr;
}

void Painter::make_missing_sprites() {
    SDL_Surface* target = target_surface();
    if (missing_.empty() || target == nullptr) {
        missing_.clear();
        return;
    }
    // One piece of work a page, side by side: read the page if it is not held, then scale its
    // sprites. Each page is used by one piece only.
    std::ranges::stable_sort(missing_, {}, &Missing::page);
    struct Piece {
        std::size_t page;
        PageReader::Ticket ticket;
        bool reads;
    };
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < missing_.size();) {
        const std::size_t page_index = missing_[at].page;
        std::vector<ScaledKey> keys;
        for (; at < missing_.size() && missing_[at].page == page_index; ++at) {
            const ScaledKey& key = missing_[at].key;
            if (const auto ready = ready_.find(key); ready != ready_.end()) {
                take_ready(ready);
            }
            if (scaled_.find(key) == nullptr && std::ranges::find(keys, key) == keys.end()) {
                keys.push_back(key);
            }
        }
        if (keys.empty() || page_index >= reading_ahead_.size() || surfaces_.failed(page_index)) {
            continue;
        }
        if (reading_ahead_[page_index]) {
            collect(page_index);
            std::erase_if(keys, [&](const ScaledKey& key) {
                const auto ready = ready_.find(key);
                if (ready == ready_.end()) {
                    return false;
                }
                take_ready(ready);
                return true;
            });
            if (keys.empty() || surfaces_.failed(page_index)) {
                continue;
            }
        }
        SDL_Surface* held = surfaces_.peek(page_index);
        if (held == nullptr && !readable(page_index)) {
            continue;
        }
        std::vector<HiddenRows::Rows> keep;
        for (const ScaledKey& key : keys) {
            const auto rows = keep_.find(key);
            keep.push_back(rows != keep_.end() ? rows->second : HiddenRows::Rows{0, key.h});
        }
        const std::size_t bytes = held != nullptr ? 0 : page_bytes(page_index);
        auto read = held != nullptr ? std::function<PageWork()>{} : page_reading(page_index);
        const auto scale = [held, read = std::move(read), keys = std::move(keys),
                            keep = std::move(keep), format = target->format->format] {
            PageWork work = read ? read() : PageWork{};
            if (SDL_Surface* page = held != nullptr ? held : work.page.get()) {
                scale_all(*page, keys, format, work, keep);
            }
            return work;
        };
        pieces.push_back({page_index, reader_.submit(bytes, scale, true), held == nullptr});
    }
    for (const Piece& piece : pieces) {
        PageWork work = reader_.take(piece.ticket);
        if (!work.error.empty()) {
            log_.warning(work.error);
        }
        if (piece.reads) {
            surfaces_.put(piece.page, std::move(work.page), now());
        }
        for (ScaledPart& part : work.scaled) {
            scaled_.insert(std::move(part));
        }
        const SDL_Surface* page = surfaces_.get(piece.page, now());  // held now, or failed
        if (page != nullptr &&
            static_cast<std::size_t>(page->pitch) * static_cast<std::size_t>(page->h) >
                kLargePageBytes) {
            surfaces_.let_go(piece.page, now());
        }
    }
    missing_.clear();
}

Painter::Placement Painter::placement(const engine::Camera& camera,
                                      const engine::SpriteFrame& frame, engine::Vec2 anchor,
                                      engine::Vec2 scale) {
    const float ppu = camera.pixels_per_unit();
    const float width = frame.size.x * std::abs(scale.x) * ppu;
    const float height = frame.size.y * std::abs(scale.y) * ppu;
    const engine::Vec2 on_screen = camera.world_to_screen(anchor);
    const float x = on_screen.x;
    const float y = static_cast<float>(camera.height_px()) - on_screen.y;  // SDL counts down
    const bool mirror_x = scale.x < 0;
    const bool mirror_y = scale.y < 0;
    // The pivot is where the object's position lands; a mirrored picture mirrors its pivot.
    const SDL_FPoint pivot{(mirror_x ? 1 - frame.pivot.x : frame.pivot.x) * width,
                           (mirror_y ? 1 - frame.pivot.y : frame.pivot.y) * height};
    return {{x - pivot.x, y - pivot.y, width, height}, pivot, mirror_x, mirror_y};
}

ScaledKey Painter::scaled_key(const engine::SpriteFrame& frame, const Placement& place) {
    // Whole pixels: the size rounds up and the corner down, so abutting strips never part.
    return {frame.atlas,
            {frame.x, frame.y, frame.w, frame.h},
            static_cast<int>(std::ceil(place.target.w - 1e-3f)),
            static_cast<int>(std::ceil(place.target.h - 1e-3f)),
            place.mirror_x,
            place.mirror_y};
}

HiddenRows::Rows Painter::expected_opaque(const engine::SpriteFrame& frame, bool mirror_y,
                                          int height) {
    // The opaque rows on screen, before the sprite is made: two source rows in from either end,
    // since smoothing blends each row with its neighbours.
    const int source_h = frame.h;
    const auto [opaque_from, opaque_to] = mirror_y ? std::pair{source_h - frame.opaque_rows.second,
                                                               source_h - frame.opaque_rows.first}
                                                   : frame.opaque_rows;
    const auto on_screen = [&](int row) {
        return static_cast<double>(row) * height / std::max(source_h, 1);
    };
    return {static_cast<int>(std::ceil(on_screen(opaque_from + 2))),
            static_cast<int>(std::floor(on_screen(opaque_to - 2)))};
}

void Painter::draw_sprite(const engine::Camera& camera, const engine::SpriteFrame& frame,
                          engine::Vec2 anchor, engine::Vec2 scale, float rotation, float alpha,
                          const engine::Color& tint) {
    const SDL_Color mod{to_byte(tint.r), to_byte(tint.g), to_byte(tint.b), to_byte(alpha * tint.a)};
    const Placement place = placement(camera, frame, anchor, scale);
    const float width = place.target.w;
    const float height = place.target.h;
    if (width < 0.01f || height < 0.01f || mod.a == 0) {
        return;
    }
    const float x = place.target.x + place.pivot.x;
    const float y = place.target.y + place.pivot.y;
    // Skip what cannot touch the screen whichever way it is turned.
    const float reach = std::hypot(width, height);
    if (x + reach < 0 || y + reach < 0 || x - reach > static_cast<float>(camera.width_px()) ||
        y - reach > static_cast<float>(camera.height_px())) {
        return;
    }
    if (software_) {
        copy_scaled(frame, place, rotation, mod);
    } else {
        copy_texture(frame, place, rotation, mod);
    }
}

void Painter::copy_texture(const engine::SpriteFrame& frame, const Placement& place, float rotation,
                           SDL_Color mod) {
    SDL_Texture* texture = textures_.get(static_cast<std::size_t>(frame.atlas), now());
    if (texture == nullptr) {
        return;
    }
    const SDL_Rect source{frame.x, frame.y, frame.w, frame.h};
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    const int flip =
        (place.mirror_x ? SDL_FLIP_HORIZONTAL : 0) | (place.mirror_y ? SDL_FLIP_VERTICAL : 0);
    // The world turns counter-clockwise with y up; SDL turns clockwise with y down.
    SDL_RenderCopyExF(&renderer_, texture, &source, &place.target, -static_cast<double>(rotation),
                      &place.pivot, static_cast<SDL_RendererFlip>(flip));
}

void Painter::copy_scaled(const engine::SpriteFrame& frame, const Placement& place, float rotation,
                          SDL_Color mod) {
    const ScaledKey key = scaled_key(frame, place);
    const int left = static_cast<int>(std::floor(place.target.x));
    const int top = static_cast<int>(std::floor(place.target.y));
    const SDL_Rect covers{left, top, key.w, key.h};
    if (rotation == 0 && SDL_HasIntersection(&covers, &screen_) == SDL_FALSE) {
        // Nothing of it shows yet, as of a car coming in: its page is read now, so that the
        // frame it first shows in need not wait for it.
        if (scaled_.find(key) == nullptr) {
            coming_.push_back(key);
        }
        return;
    }
    if (scaled_.find(key) == nullptr) {
        missing_.push_back({key, static_cast<std::size_t>(frame.atlas)});
    }
    const SDL_FPoint pivot{place.pivot.x * static_cast<float>(key.w) / place.target.w,
                           place.pivot.y * static_cast<float>(key.h) / place.target.h};
    blits_.push_back(
        {key, left, top, rotation, mod, pivot, expected_opaque(frame, place.mirror_y, key.h)});
}

bool Painter::copied_by_us(const Blit& blit, const SDL_Surface& target) {
    const ScaledSprites::Entry& entry = *blit.entry;
    const SDL_Color mod = blit.mod;
    // Tinted or faded pictures are left to SDL, as is a screen that must be locked.
    return blit.rotation == 0 && untinted(mod) && !SDL_MUSTLOCK(&target) &&
           (entry.opaque || !entry.runs.empty()) &&
           copies_directly(entry.format(), target.format->format);
}

void Painter::cover_columns(const Blit& blit) {
    const ScaledSprites::Entry& entry = *blit.entry;
    const int width = entry.width();
    const int held_from = blit.top + entry.first_row;
    const int held_to = held_from + entry.rows_held();
    const auto [opaque_from, opaque_to] = entry.held_opaque_rows();
    for (const auto& [shown_from, shown_to] : blit.rows) {
        for (int row = std::max(shown_from, held_from); row < std::min(shown_to, held_to); ++row) {
            Columns opaque{0, 0};
            if (entry.opaque) {
                opaque = {0, width};
            } else if (!entry.runs.empty()) {
                opaque = entry.runs.widest_opaque(row - held_from);
            } else if (row - blit.top >= opaque_from && row - blit.top < opaque_to) {
                opaque = {0, width};
            }
            covered_.cover(row, {blit.left + opaque.first, blit.left + opaque.second});
        }
    }
}

void Painter::copy_by_us(SDL_Surface& target, const Blit& blit) const {
    const ScaledSprites::Entry& entry = *blit.entry;
    const int held_from = blit.top + entry.first_row;
    const int held_rows = entry.rows_held();
    std::size_t noted = *blit.covered_from;
    for (const auto& [from, to] : blit.rows) {
        for (int row = from; row < to; ++row, ++noted) {
            const int held = row - held_from;
            if (held < 0 || held >= held_rows) {
                continue;
            }
            if (entry.opaque) {
                copy_opaque_row(pixel_row(*entry.surface, held), entry.surface->w,
                                pixel_row(target, row), blit.left, target.w, covered_log_[noted]);
            } else {
                copy_row(entry.runs, held, pixel_row(target, row), blit.left, target.w,
                         covered_log_[noted]);
            }
        }
    }
}

void Painter::copy_blit(SDL_Surface& target, const Blit& blit) {
    if (blit.covered_from) {
        copy_by_us(target, blit);
        return;
    }
    ScaledSprites::Entry& entry = *blit.entry;
    const SDL_Color mod = blit.mod;
    if (blit.rotation != 0) {
        turn_blit(target, blit);
        return;
    }
    SDL_Surface* held = scaled_.picture(blit.key);
    if (held == nullptr) {
        return;
    }
    SDL_Surface& picture = *held;
    SDL_SetSurfaceColorMod(&picture, mod.r, mod.g, mod.b);
    SDL_SetSurfaceAlphaMod(&picture, mod.a);
    const bool blend = !entry.opaque || mod.a != 255;
    SDL_SetSurfaceBlendMode(&picture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const int held_from = blit.top + entry.first_row;
    const int held_to = held_from + picture.h;
    for (const auto& [shown_from, shown_to] : blit.rows) {
        const int from = std::max(shown_from, held_from);
        const int to = std::min(shown_to, held_to);
        if (from < to) {
            SDL_Rect part{0, from - held_from, picture.w, to - from};
            SDL_Rect at{blit.left, from, picture.w, to - from};
            SDL_BlitSurface(&picture, &part, &target, &at);
        }
    }
}

void Painter::turn_blit(SDL_Surface& target, const Blit& blit) {
    SDL_Surface* picture = turnable(blit, target);
    if (picture == nullptr) {
        return;
    }
    const SDL_Color mod = blit.mod;
    // The world turns counter-clockwise with y up; the screen clockwise with y down.
    const double degrees = -static_cast<double>(blit.rotation);
    // Ours needs an alpha channel to leave the corners a turn uncovers alone.
    if (untinted(mod) && !SDL_MUSTLOCK(&target) && turns_by_us(degrees) &&
        picture->format->Amask != 0 &&
        copies_directly(picture->format->format, target.format->format)) {
        turn_sprite(*picture, target, {blit.left, blit.top, blit.pivot, degrees});
        return;
    }
    // The rest is left to the renderer, drawing into the same surface straight away.
    ScaledSprites::Entry& entry = *blit.entry;
    if (!entry.texture) {
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        scaled_.attach(blit.key, TexturePtr(SDL_CreateTextureFromSurface(&renderer_, picture)));
        if (!entry.texture) {
            return;
        }
    }
    SDL_Texture* texture = entry.texture.get();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    const SDL_FRect at{static_cast<float>(blit.left), static_cast<float>(blit.top),
                       static_cast<float>(blit.key.w), static_cast<float>(blit.key.h)};
    SDL_RenderCopyExF(&renderer_, texture, nullptr, &at, degrees, &blit.pivot, SDL_FLIP_NONE);
    SDL_RenderFlush(&renderer_);
}

SDL_Surface* Painter::turnable(const Blit& blit, const SDL_Surface& target) {
    ScaledSprites::Entry& entry = *blit.entry;
    if (entry.runs.empty() && entry.surface && entry.first_row == 0 &&
        entry.surface->h == blit.key.h) {
        return entry.surface.get();
    }
    // Held as its runs, it has let go of its transparent pixels' colour, which smoothing reads;
    // or it holds only some rows: it is scaled again.
    if (!entry.turning) {
        scaled_.attach(blit.key, scale_now(blit.key, target));
    }
    return entry.turning.get();
}

void Painter::draw_text(const engine::Camera& camera, const engine::DrawItem& item) {
    for (const engine::TextPiece& piece : engine::lay_out_text(item, assets_, language_)) {
        draw_sprite(camera, *piece.frame, piece.anchor, piece.scale, item.rotation, item.alpha,
                    item.tint);
    }
}

}  // namespace platform::sdl
