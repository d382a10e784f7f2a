// Making the software compositor's sprites: scaled from their pages, on workers side by side,
// each with only the rows the plan says will show.
#include "platform/sdl/software_compositor.h"

#include <algorithm>

#include "engine/log.h"

namespace platform::sdl {

// Runs on a reader's thread, the only one using `page` meanwhile.
// Each sprite keeps only `keep`'s rows of it when given (whole pictures for the others), so a
// frame never holds what stays hidden of a picture.
void SoftwareCompositor::scale_all(SDL_Surface& page, const std::vector<ScaledKey>& keys,
                                   Uint32 format, PageWork& work,
                                   const std::vector<HiddenRows::Rows>& keep) {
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

bool SoftwareCompositor::readable(std::size_t index) {
    if (pages_.readable(index)) {
        return true;
    }
    surfaces_.put(index, nullptr, painter_clock());
    return false;
}

SurfacePtr SoftwareCompositor::read_surface(std::size_t index) {
    PageWork work = pages_.read(index);
    for (ScaledPart& part : work.scaled) {
        scaled_.insert(std::move(part));
    }
    return std::move(work.page);
}

void SoftwareCompositor::collect(std::size_t index) {
    PageWork work = pages_.read(index);
    const bool made = !work.scaled.empty();
    for (ScaledPart& part : work.scaled) {
        const ScaledKey key = part.key;
        ready_[key] = {std::move(part), painter_clock(), ready_wait_[index],
                       rows_planned_.erase(key) > 0};
    }
    // As after drawing from it, a large page is not kept once its sprites are made.
    if (made && work.page &&
        policy_.lets_go_once_made(static_cast<std::size_t>(work.page->pitch) *
                                  static_cast<std::size_t>(work.page->h))) {
        return;
    }
    // A page read for what comes on screen has done its work with the sprites it made: it is
    // kept no longer than a page drawn from.
    const bool for_later = ready_wait_[index] >= policy_.read_ahead_seconds;
    surfaces_.put(index, std::move(work.page), painter_clock(), for_later);
}

void SoftwareCompositor::collect_read_ahead(bool wait) {
    std::erase_if(ready_, [&](const auto& entry) {
        return painter_clock() - entry.second.since > entry.second.wait;
    });
    for (std::size_t index = 0; index < pages_.count(); ++index) {
        if (pages_.reading_ahead(index) && (wait || pages_.done(index))) {
            collect(index);
        }
    }
}

void SoftwareCompositor::take_ready(std::map<ScaledKey, Ready>::iterator ready) {
    ScaledSprites::Entry& entry = scaled_.insert(std::move(ready->second.part));
    // Cut as the frames will show it already: cutting it again would cost the frame a copy.
    entry.whole = ready->second.rows_planned;
    ready_.erase(ready);
}

void SoftwareCompositor::make_whole(const Blit& blit, const SDL_Surface& target) {
    blit.entry->whole = true;
    if (SurfacePtr made = scale_now(blit.key, target)) {
        ScaledPart whole = describe(blit.key, std::move(made));
        scaled_.reshape(blit.key, std::move(whole.surface), 0, std::move(whole.runs));
    }
}

ScaledSprites::Entry* SoftwareCompositor::scaled_for(const Blit& blit, const SDL_Surface& target) {
    if (ScaledSprites::Entry* entry = scaled_.find(blit.key)) {
        return entry;
    }
    // Not made with the others: its page could not be read, or it did not fit the budget.
    SurfacePtr made = scale_now(blit.key, target);
    return made ? &scaled_.insert(blit.key, std::move(made)) : nullptr;
}

SurfacePtr SoftwareCompositor::scale_now(const ScaledKey& key, const SDL_Surface& target) {
    SDL_Surface* page = surfaces_.get(static_cast<std::size_t>(key.atlas), painter_clock());
    return page != nullptr ? scale_sprite(*page, key, target.format->format) : nullptr;
}

void SoftwareCompositor::make_missing_sprites() {
    SDL_Surface* target = target_surface();
    if (missing_.empty() || target == nullptr) {
        missing_.clear();
        return;
    }
    // One piece of work a page, side by side: read the page if it is not held, then scale its
    // sprites. Each page is used by one piece only.
    std::ranges::stable_sort(missing_, {}, &Missing::page);
    std::vector<Making> pieces;
    for (std::size_t at = 0; at < missing_.size();) {
        const std::size_t page = missing_[at].page;
        std::vector<ScaledKey> keys = still_missing(at);
        if (keys.empty() || page >= pages_.count() || surfaces_.failed(page)) {
            continue;
        }
        if (pages_.reading_ahead(page) && !take_read_ahead(page, keys)) {
            continue;
        }
        if (auto making = start_making(page, std::move(keys), *target)) {
            pieces.push_back(*making);
        }
    }
    for (const Making& making : pieces) {
        finish_making(making);
    }
    missing_.clear();
}

std::vector<ScaledKey> SoftwareCompositor::still_missing(std::size_t& at) {
    const std::size_t page = missing_[at].page;
    std::vector<ScaledKey> keys;
    for (; at < missing_.size() && missing_[at].page == page; ++at) {
        const ScaledKey& key = missing_[at].key;
        if (const auto ready = ready_.find(key); ready != ready_.end()) {
            take_ready(ready);
        }
        if (scaled_.find(key) == nullptr && std::ranges::find(keys, key) == keys.end()) {
            keys.push_back(key);
        }
    }
    return keys;
}

bool SoftwareCompositor::take_read_ahead(std::size_t page, std::vector<ScaledKey>& keys) {
    collect(page);
    std::erase_if(keys, [&](const ScaledKey& key) {
        const auto ready = ready_.find(key);
        if (ready == ready_.end()) {
            return false;
        }
        take_ready(ready);
        return true;
    });
    return !keys.empty() && !surfaces_.failed(page);
}

std::optional<SoftwareCompositor::Making> SoftwareCompositor::start_making(
    std::size_t page, std::vector<ScaledKey> keys, const SDL_Surface& target) {
    SDL_Surface* held = surfaces_.peek(page);
    if (held == nullptr && !readable(page)) {
        return std::nullopt;
    }
    std::vector<HiddenRows::Rows> keep;
    for (const ScaledKey& key : keys) {
        const auto rows = keep_.find(key);
        keep.push_back(rows != keep_.end() ? rows->second : HiddenRows::Rows{0, key.h});
    }
    const std::size_t bytes = held != nullptr ? 0 : pages_.bytes(page);
    auto read = held != nullptr ? std::function<PageWork()>{} : pages_.reading(page);
    const auto scale = [held, read = std::move(read), keys = std::move(keys),
                        keep = std::move(keep), format = target.format->format] {
        PageWork work = read ? read() : PageWork{};
        if (SDL_Surface* from = held != nullptr ? held : work.page.get()) {
            scale_all(*from, keys, format, work, keep);
        }
        return work;
    };
    return Making{page, pages_.reader().submit(bytes, scale, true), held == nullptr};
}

void SoftwareCompositor::finish_making(const Making& making) {
    PageWork work = pages_.reader().take(making.ticket);
    if (!work.error.empty()) {
        log_.warning(work.error);
    }
    if (making.reads) {
        surfaces_.put(making.page, std::move(work.page), painter_clock());
    }
    for (ScaledPart& part : work.scaled) {
        scaled_.insert(std::move(part));
    }
    const SDL_Surface* page = surfaces_.get(making.page, painter_clock());  // held now, or failed
    if (page != nullptr && policy_.lets_go_once_made(static_cast<std::size_t>(page->pitch) *
                                                     static_cast<std::size_t>(page->h))) {
        surfaces_.let_go(making.page, painter_clock());
    }
}

}  // namespace platform::sdl
