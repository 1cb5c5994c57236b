/*
 * Tests that a spell judges by how far the object strayed on the way, not only by where it ends.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "bench/StillSpell.h"

namespace {

double Gap(double a, double b) { return std::abs(a - b); }

// Positions along a line, seen on every frame; the spell is asked at the last one.
bool LeftWithin(const std::vector<double>& frames, double reach) {
    // The first frame opens the spell and is then tracked again, at a gap of 0.
    StillSpell<double> spell(frames.front());
    for (const double at : frames) spell.Track(at, Gap);
    return spell.HasLeft(frames.back(), Gap, reach);
}

}  // namespace

TEST(StillSpell, AFleetThatFliesToAndFroBetweenSamplesHasLeftItsSpot) {
    struct Case {
        const char* name;
        std::vector<double> frames;
        bool left;
    };
    // With a reach of 10, the first case ends at a gap of 0 but got as far as 66, while the jitter
    // strays at most 4 from its start.
    const std::vector<Case> cases{
        {"flies out and back to the same spot", {0, 22, 44, 66, 44, 22, 0}, true},
        {"jitters in place", {0, 3, -2, 4, 0}, false},
        {"stands still", {5, 5, 5}, false},
        {"ends far from where it began", {0, 5, 50}, true},
    };
    for (const Case& spellCase : cases) EXPECT_EQ(LeftWithin(spellCase.frames, 10), spellCase.left) << spellCase.name;
}
