#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl/scaled_sprites.h"
#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

// What one piece of reading hands back: a page, sprites scaled from it, or why it failed.
struct PageWork {
    SurfacePtr page;
    std::vector<ScaledPart> scaled;
    std::string error;
};

// Reads atlas pages on worker threads, with a bound on the decoded bytes in flight: a piece
// starts only while the pieces started and not yet taken, with it, stay within the budget (or
// nothing else is in flight), so reading side by side holds little more than reading one page
// after another. A piece waited for always gets run, by the waiting thread if need be.
class PageReader {
  public:
    using Ticket = std::uint64_t;

    PageReader(std::size_t workers, std::size_t budget_bytes);
    ~PageReader();
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    // Queues `work`, which will hold about `bytes` until it is taken. Work a frame waits for is
    // `urgent`: it goes ahead of reading ahead.
    Ticket submit(std::size_t bytes, std::function<PageWork()> work, bool urgent = false);
    // The piece's result, waiting for it if need be; its bytes leave the budget. Meanwhile this
    // thread runs the piece itself, or other urgent ones, never reading ahead.
    PageWork take(Ticket ticket);
    bool done(Ticket ticket) const;
    std::size_t bytes_in_flight() const;

    // One fewer than the processor's cores, at least one and at most four: the caller's thread
    // works too while it waits.
    static std::size_t default_workers();

  private:
    struct Queued {
        Ticket ticket;
        std::size_t bytes;
        std::function<PageWork()> work;
        bool urgent;
    };
    struct Started {
        std::size_t bytes = 0;
        std::optional<PageWork> result;  // empty while running
    };

    bool fits(std::size_t bytes) const;
    // Runs the queued piece at `at` on this thread, with the lock let go meanwhile.
    void run(std::unique_lock<std::mutex>& lock, std::deque<Queued>::iterator at);
    void serve(const std::stop_token& stop);

    const std::size_t budget_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Queued> queue_;
    std::map<Ticket, Started> started_;
    std::size_t in_flight_ = 0;
    std::size_t running_ = 0;
    Ticket next_ticket_ = 1;
    std::vector<std::jthread> workers_;  // last, so they stop before the rest goes
};

}  // namespace platform::sdl
