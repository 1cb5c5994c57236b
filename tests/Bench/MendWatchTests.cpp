#include <gtest/gtest.h>

#include "bench/MendWatch.h"

// A ship out of the player's sector mends a few hit points at each look, one look every three seconds, while the
// benchmark samples every second: the fleet mends at every sample in between, and no longer once the rises stop.
TEST(MendWatch, AFleetLookedAtEveryFewSecondsMendsBetweenTheLooks) {
    MendWatch watch;
    float health = 300;
    for (int second = 0; second < 60; ++second) {
        if (second % 3 == 0) health += 3;
        EXPECT_TRUE(watch.Sample(second, health)) << "at " << second << " s";
    }
    // Mended whole at 57 s, it is seen as mending for the lull after that and then as still.
    for (int second = 60; second <= 57 + MendWatch::Lull; ++second) EXPECT_TRUE(watch.Sample(second, health));
    EXPECT_FALSE(watch.Sample(58 + MendWatch::Lull, health));
}

TEST(MendWatch, HealthThatStandsOrFallsIsNoMending) {
    MendWatch watch;
    watch.Sample(0, 500);
    EXPECT_TRUE(watch.Sample(1, 500)) << "the first sample rose from nothing a second ago";
    EXPECT_FALSE(watch.Sample(20, 500));
    EXPECT_FALSE(watch.Sample(21, 450)) << "damage is not mending";
    EXPECT_TRUE(watch.Sample(22, 451));
}
