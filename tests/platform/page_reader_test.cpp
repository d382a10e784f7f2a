#include "platform/sdl/page_reader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::sdl::PageReader;
using platform::sdl::PageWork;

PageWork named(std::string name) {
    PageWork work;
    work.error = std::move(name);
    return work;
}

void raise_to(std::atomic<std::size_t>& most, std::size_t value) {
    std::size_t seen = most.load();
    while (seen < value && !most.compare_exchange_weak(seen, value)) {
    }
}

// Six pieces of 4 bytes under a budget of 10: two may run side by side, never three, however
// many workers wait. The first two wait (up to a while) for each other, so the test sees
// side-by-side work without depending on timing.
TEST(PageReader, RunsPiecesSideBySideWithinTheBudget) {
    PageReader reader(3, 10);
    std::atomic<std::size_t> running = 0;
    std::atomic<std::size_t> most = 0;
    std::atomic<std::size_t> most_bytes = 0;
    std::vector<PageReader::Ticket> tickets;
    for (int i = 0; i < 6; ++i) {
        tickets.push_back(reader.submit(4, [&, i] {
            raise_to(most, ++running);
            raise_to(most_bytes, reader.bytes_in_flight());
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (i < 2 && running < 2 && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            --running;
            return named("piece " + std::to_string(i));
        }));
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(reader.take(tickets[static_cast<std::size_t>(i)]).error,
                  "piece " + std::to_string(i));
    }
    EXPECT_EQ(most, 2u);
    EXPECT_LE(most_bytes, 10u);
    EXPECT_EQ(reader.bytes_in_flight(), 0u);
    EXPECT_EQ(reader.take(tickets.front()).error, "") << "taken before";
}

// Without workers the taking thread does the work: what it waits for first, and urgent pieces
// before reading ahead, which it leaves alone.
TEST(PageReader, TheWaitingThreadRunsWhatItWaitsForAndNeverReadingAhead) {
    PageReader reader(0, 100);
    std::vector<std::string> ran;
    const auto ahead = reader.submit(10, [&] {
        ran.push_back("ahead");
        return named("ahead");
    });
    const auto first = reader.submit(
        10,
        [&] {
            ran.push_back("first");
            return named("first");
        },
        true);
    const auto second = reader.submit(
        10,
        [&] {
            ran.push_back("second");
            return named("second");
        },
        true);
    EXPECT_EQ(reader.take(second).error, "second");
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(reader.done(ahead));
    EXPECT_EQ(reader.take(first).error, "first");
    EXPECT_EQ(reader.take(ahead).error, "ahead");
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first", "ahead"}));
}

// A piece larger than the whole budget still runs, alone; finished pieces that fill the budget
// while they wait to be taken do not keep the one waited for from running.
TEST(PageReader, NeitherAHugePieceNorFinishedOnesHoldingTheBudgetStallATake) {
    PageReader reader(1, 10);
    const auto huge = reader.submit(50, [] { return named("huge"); });
    EXPECT_EQ(reader.take(huge).error, "huge");

    const auto held = reader.submit(8, [] { return named("held"); });
    while (!reader.done(held)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto next = reader.submit(
        8, [] { return named("next"); }, true);
    EXPECT_EQ(reader.take(next).error, "next");
    EXPECT_EQ(reader.take(held).error, "held");
    EXPECT_EQ(reader.bytes_in_flight(), 0u);
}

TEST(PageReader, StopsWithPiecesStillQueued) {
    std::atomic<int> ran = 0;
    {
        PageReader reader(1, 1);
        for (int i = 0; i < 50; ++i) {
            reader.submit(1, [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ++ran;
                return PageWork{};
            });
        }
    }
    EXPECT_LT(ran, 50) << "queued pieces are dropped, not run at the end";
}

}  // namespace
