// The time-left dots: lit for the share of the wait still to go, rounded up, so that the last
// dot goes out only when nothing is left, and none at all (the tick) then.
#include <gtest/gtest.h>

#include "shell/TimeLeftClock.h"

namespace {

TEST(TimeLeftDots, LightTheShareLeftRoundedUp) {
    const struct {
        double left;
        double whole;
        int dots;
    } cases[] = {
        {900, 900, 12}, {1000, 900, 12}, {826, 900, 12}, {825, 900, 11}, {450, 900, 6},
        {0.01, 900, 1}, {0, 900, 0},     {-3, 900, 0},   {1, 0, 0},      {2.5, 5, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::TimeLeftClock::dots_for(c.left, c.whole), c.dots)
            << c.left << " of " << c.whole;
    }
}

}  // namespace
