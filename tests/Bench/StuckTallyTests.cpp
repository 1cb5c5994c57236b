#include <vector>

#include <gtest/gtest.h>

#include "bench/StuckTally.h"

namespace {

// Samples in which the listed fleets were stuck; a negative entry ends the period, as a series line does.
struct Counts {
    int now, period, run;
};

Counts Play(StuckTally<int>& tally, const std::vector<std::vector<int>>& samples) {
    Counts last{};
    for (const std::vector<int>& sample : samples) {
        tally.BeginSample();
        for (const int fleet : sample) tally.Stuck(fleet);
        last = {tally.Now(), tally.InPeriod(), tally.InRun()};
    }
    return last;
}

}  // namespace

TEST(StuckTally, AFleetStuckOnlyBetweenTwoLinesIsCountedInItsPeriodAndTheRun) {
    StuckTally<int> tally;
    // Fleet 7 is stuck for two samples in the middle of the period and has gone on by the line.
    const Counts atLine = Play(tally, {{}, {7}, {7}, {}});
    EXPECT_EQ(atLine.now, 0);
    EXPECT_EQ(atLine.period, 1);
    EXPECT_EQ(atLine.run, 1);

    tally.EndPeriod();
    const Counts next = Play(tally, {{}, {}});
    EXPECT_EQ(next.period, 0);
    EXPECT_EQ(next.run, 1);
}

TEST(StuckTally, EachFleetCountsOnceWhereverItsStillnessFalls) {
    StuckTally<int> tally;
    // Fleet 1 stays stuck across the line; fleet 2 is stuck twice in the same period.
    const Counts first = Play(tally, {{1}, {1, 2}, {1}, {1, 2}});
    EXPECT_EQ(first.now, 2);
    EXPECT_EQ(first.period, 2);
    tally.EndPeriod();
    const Counts second = Play(tally, {{1}, {1, 3}});
    EXPECT_EQ(second.now, 2);
    EXPECT_EQ(second.period, 2);
    EXPECT_EQ(second.run, 3);
}
