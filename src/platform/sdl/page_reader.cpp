/*
 * Runs queued pieces of work on worker threads, and on threads waiting in take(), within a byte
 * budget. submit() queues a piece and returns its ticket, run() executes it with the mutex
 * released, and take() hands the result over once. A piece's bytes count from its start until its
 * result is taken, so results left untaken hold back later pieces. One mutex guards the queue, the
 * started pieces and the counters.
 */
#include "platform/sdl/page_reader.h"

#include <SDL.h>

#include <algorithm>

namespace platform::sdl {

PageReader::PageReader(std::size_t workers, std::size_t budget_bytes) : budget_(budget_bytes) {
    for (std::size_t i = 0; i < workers; ++i) {
        workers_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

PageReader::~PageReader() {
    // Queued pieces are dropped; running ones finish before their workers are joined.
    for (std::jthread& worker : workers_) {
        worker.request_stop();
    }
    workers_.clear();
}

std::size_t PageReader::default_workers() {
    const std::size_t cores = std::thread::hardware_concurrency();
    // Leaves one core free within limits of 1 and 4: 3 cores give 2 workers, 16 give 4. An unknown
    // core count is reported as 0 and gives 1.
    return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, 4);
}

PageReader::Ticket PageReader::submit(std::size_t bytes, std::function<PageWork()> work,
                                      bool urgent) {
    Ticket ticket = 0;
    {
        const std::scoped_lock lock(mutex_);
        ticket = next_ticket_++;
        // Finds the first piece that is not urgent. Urgent pieces go before it but behind earlier
        // urgent ones, so both kinds keep their order of submission.
        const auto after_urgent = std::ranges::find(queue_, false, &Queued::urgent);
        queue_.insert(urgent ? after_urgent : queue_.end(),
                      {ticket, bytes, std::move(work), urgent});
    }
    // Workers and take() callers wait on the same condition for different things, so waking just
    // one could wake the wrong one.
    changed_.notify_all();
    return ticket;
}

bool PageReader::fits(std::size_t bytes) const {
    // With nothing in flight any size fits, or a piece larger than the whole budget could never
    // start.
    return in_flight_ == 0 || in_flight_ + bytes <= budget_;
}

void PageReader::run(std::unique_lock<std::mutex>& lock, std::deque<Queued>::iterator at) {
    // Moved out of the queue because other threads may change it while the work runs unlocked.
    Queued piece = std::move(*at);
    queue_.erase(at);
    in_flight_ += piece.bytes;
    ++running_;
    // An entry without a result tells take() that the ticket is known but still running.
    started_[piece.ticket].bytes = piece.bytes;
    lock.unlock();
    PageWork result = piece.work();
    lock.lock();
    --running_;
    // Looked up again by ticket, as started_ may have changed while the mutex was released.
    started_[piece.ticket].result = std::move(result);
    changed_.notify_all();
}

void PageReader::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Workers consider only the front piece, so a large one waiting for room is not overtaken by
    // smaller ones behind it.
    while (
        changed_.wait(lock, stop, [&] { return !queue_.empty() && fits(queue_.front().bytes); })) {
        run(lock, queue_.begin());
    }
}

PageWork PageReader::take(Ticket ticket) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (const auto found = started_.find(ticket);
            found != started_.end() && found->second.result) {
            PageWork result = std::move(*found->second.result);
            // Only here does the piece give back its share of the budget, which may let a waiting
            // one start.
            in_flight_ -= found->second.bytes;
            started_.erase(found);
            lock.unlock();
            changed_.notify_all();
            return result;
        }
        const auto queued = std::ranges::find(queue_, ticket, &Queued::ticket);
        if (queued == queue_.end() && !started_.contains(ticket)) {
            return {};  // never submitted, or taken before
        }
        if (queued != queue_.end() && (fits(queued->bytes) || running_ == 0)) {
            // With nothing running, only finished pieces hold the budget, and they wait for
            // this thread: run this one now rather than wait for ever.
            run(lock, queued);
        } else if (!queue_.empty() && queue_.front().urgent && fits(queue_.front().bytes)) {
            // The wanted piece is running elsewhere or does not fit yet, so this thread does
            // urgent work meanwhile, then checks its ticket again.
            run(lock, queue_.begin());
        } else {
            changed_.wait(lock);
        }
    }
}

bool PageReader::done(Ticket ticket) const {
    const std::scoped_lock lock(mutex_);
    const auto found = started_.find(ticket);
    return found != started_.end() && found->second.result.has_value();
}

std::size_t PageReader::bytes_in_flight() const {
    const std::scoped_lock lock(mutex_);
    return in_flight_;
}

}  // namespace platform::sdl
