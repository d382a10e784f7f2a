#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform::sdl {

// Atlas pages made on first use and dropped once unused for a while, so that only the pictures
// being shown take memory. `Page` is an owning handle (a texture or a surface, say) that is
// empty when its page could not be made; such a page is not tried again.
template <class Page>
class PageCache {
  public:
    using Make = std::function<Page(std::size_t index)>;

    // A page put in for later (read ahead) waits up to `later_seconds` for its first use.
    PageCache(std::size_t count, Make make, double idle_seconds, double later_seconds)
        : slots_(count),
          make_(std::move(make)),
          idle_seconds_(idle_seconds),
          later_seconds_(later_seconds) {}

    // The page, made now if need be, and marked as used at `now` (seconds); null when there is
    // no such page or it cannot be made.
    auto* get(std::size_t index, double now) {
        using Pointer = decltype(std::declval<Page&>().get());
        if (index >= slots_.size()) {
            return Pointer{};
        }
        Slot& slot = slots_[index];
        if (!slot.page && !slot.failed) {
            slot.page = make_(index);
            slot.failed = !slot.page;
        }
        slot.last_used = now;
        slot.for_later = false;
        return slot.page.get();
    }

    // The page if it is held, without making it.
    auto* peek(std::size_t index) const {
        using Pointer = decltype(std::declval<const Page&>().get());
        return index < slots_.size() ? slots_[index].page.get() : Pointer{};
    }
    bool failed(std::size_t index) const { return index < slots_.size() && slots_[index].failed; }

    // Holds a page made elsewhere as if it had just been used, or, `for_later`, as one read
    // ahead that is kept until its first use or the wait for it runs out. An empty one marks
    // the page as one that cannot be made.
    void put(std::size_t index, Page page, double now, bool for_later = false) {
        if (index >= slots_.size()) {
            return;
        }
        Slot& slot = slots_[index];
        slot.failed = !page;
        slot.page = std::move(page);
        slot.last_used = now;
        slot.for_later = for_later && slot.page;
    }

    // Hands the page over, held no longer: it is made again if asked for meanwhile.
    Page lend(std::size_t index) {
        if (index >= slots_.size()) {
            return Page{};
        }
        return std::move(slots_[index].page);
    }

    // Drops the pages not used for longer than the idle time.
    void drop_idle(double now) {
        for (Slot& slot : slots_) {
            if (slot.page &&
                now - slot.last_used > (slot.for_later ? later_seconds_ : idle_seconds_)) {
                slot.page = Page{};
            }
        }
    }

    // Drops a page before its idle time, unless it was dropped early within the idle time
    // before: a page wanted again so soon is in use and is kept until it goes idle.
    void let_go(std::size_t index, double now) {
        if (index >= slots_.size() || !slots_[index].page) {
            return;
        }
        Slot& slot = slots_[index];
        slot.for_later = false;
        const bool wanted_back = slot.let_go_at >= 0 && now - slot.let_go_at < idle_seconds_;
        slot.let_go_at = now;
        if (!wanted_back) {
            slot.page = Page{};
        }
    }

    // Makes every page now, for a picture that must not wait for any.
    void make_all(double now) {
        for (std::size_t index = 0; index < slots_.size(); ++index) {
            get(index, now);
        }
    }

    bool holds(std::size_t index) const { return index < slots_.size() && slots_[index].page; }
    std::size_t held() const {
        std::size_t count = 0;
        for (const Slot& slot : slots_) {
            count += slot.page ? 1 : 0;
        }
        return count;
    }

  private:
    struct Slot {
        Page page{};
        bool failed = false;
        bool for_later = false;
        double last_used = 0;
        double let_go_at = -1;
    };

    std::vector<Slot> slots_;
    Make make_;
    double idle_seconds_;
    double later_seconds_;
};

}  // namespace platform::sdl
