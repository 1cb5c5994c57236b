/*
 * Checks plane geometry in which y points up: where segments or lines cross, and how rectangles,
 * given by their left, top, width and height, are built, moved, overlapped and merged. A crossing
 * comes back as an optional, so a miss is an empty value and not a special point. Touching counts
 * differently in the two halves: segments that meet only at an end do not cross, while rectangles
 * that share only a border do intersect.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Math/Line.h"
#include "Math/PrecisionRectangle.h"

namespace {

struct Crossing {
    const char* what;
    Vector2 p1, p2, q1, q2;
    std::optional<Vector2> expected;
};

}  // namespace

TEST(SegmentCrossings, CountOnlyWhereBothSegmentsAreCrossedInside) {
    const Crossing cases[] = {
        {"an X", {0, 0}, {2, 2}, {0, 2}, {2, 0}, Vector2{1, 1}},
        {"off centre", {0, 0}, {4, 0}, {1, -1}, {1, 3}, Vector2{1, 0}},
        {"a shared end point", {0, 0}, {1, 1}, {1, 1}, {2, 0}, std::nullopt},
        {"meeting the other's end", {0, 0}, {2, 0}, {1, 0}, {1, 2}, std::nullopt},
        {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, std::nullopt},
        {"collinear and overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, std::nullopt},
        {"short of each other", {0, 0}, {1, 0}, {2, -1}, {2, 1}, std::nullopt},
        {"a point", {1, 1}, {1, 1}, {0, 2}, {2, 0}, std::nullopt},
    };
    for (const Crossing& test : cases) {
        const std::optional<Vector2> point = Line::Intersection(test.p1, test.p2, test.q1, test.q2);
        // Ends the test on a mismatch, because *test.expected is read below whenever a point was
        // found, and reading an empty optional is undefined.
        ASSERT_EQ(point.has_value(), test.expected.has_value()) << test.what;
        if (point) {
            EXPECT_LT(Distance(*point, *test.expected), 1e-5f) << test.what;
        }
        EXPECT_EQ(point.has_value(), Line::IntersectionDist(test.p1, test.p2, test.q1, test.q2).has_value())
            << test.what;
    }
    // The result is a fraction of the first segment and not a length: the crossing at x = 1 on a
    // segment from 0 to 4 gives 1 / 4.
    EXPECT_FLOAT_EQ(*Line::IntersectionDist({0, 0}, {4, 0}, {1, -1}, {1, 3}), 0.25f);
}

TEST(SegmentCrossings, ALineWorksOutItsShapeAgainWhenAnEndMoves) {
    // Rise 4 over run 2 gives gradient 2, and 1 - 2 * 1 puts the intercept at -1. The direction is
    // P2 - P1, not normalised.
    Line line({1, 1}, {3, 5});
    EXPECT_FLOAT_EQ(*line.GetGradiant(), 2);
    EXPECT_FLOAT_EQ(*line.GetYIntersect(), -1);
    EXPECT_NEAR(line.GetLength(), std::sqrt(20.f), 1e-5f);
    EXPECT_FALSE(line.IsVertical() || line.IsHorizontal() || line.IsZerolLength());
    EXPECT_EQ(line.GetDirection(), Vector2(2, 4));

    // With both ends at x = 1 there is no finite gradient or intercept, so both optionals must
    // become empty and keep nothing of the earlier shape.
    line.SetP2({1, 4});
    EXPECT_TRUE(line.IsVertical());
    EXPECT_FALSE(line.GetGradiant() || line.GetYIntersect());
    EXPECT_FLOAT_EQ(line.GetLength(), 3);
    line.SetP1({1, 4});
    EXPECT_TRUE(line.IsZerolLength() && line.IsHorizontal());

    const PrecisionRectangle bounds = Line({3, -1}, {-2, 4}).ToRectangle();
    EXPECT_EQ(bounds, PrecisionRectangle(-2, 4, 5, 5));
}

// The two flags say whether the first and the second line run on past their ends. The horizontal
// line stops at x = 1, so it reaches the vertical one at x = 3 only when its own flag is set.
// Lines of equal gradient give no point even when both are infinite.
TEST(SegmentCrossings, LinesMeetByGradientWithinTheBoundsOfThoseThatAreNotInfinite) {
    const Line rising({0, 0}, {2, 2});
    const Line vertical({3, -5}, {3, 5});
    const Line horizontal({-1, 1}, {1, 1});
    // The vertical and horizontal ones keep their fixed coordinate, so their flat bounds hold the point.
    EXPECT_EQ(Line::Intersection(rising, horizontal, false, false), Vector2(1, 1));
    EXPECT_EQ(Line::Intersection(horizontal, vertical, true, false), Vector2(3, 1));
    EXPECT_FALSE(Line::Intersection(horizontal, vertical, false, false));
    EXPECT_EQ(Line::Intersection(vertical, rising, false, true), Vector2(3, 3));
    EXPECT_FALSE(Line::Intersection(vertical, rising, false, false));
    EXPECT_FALSE(Line::Intersection(vertical, Line({4, 0}, {4, 1}), true, true));
    EXPECT_FALSE(Line::Intersection(rising, Line({0, 1}, {1, 2}), true, true));
}

TEST(MapRectangles, GrowDownwardsFromTheirTopLeftCornerAndIncludeTheirBorders) {
    // Two opposite corners may come in either order. The four-number form takes the top as y, so
    // the bottom is 6 - 8 = -2.
    const PrecisionRectangle box({4, -2}, {0, 6});
    EXPECT_EQ(box, PrecisionRectangle({0, 6}, {4, -2}));
    EXPECT_EQ(box, PrecisionRectangle(0, 6, 4, 8));
    EXPECT_EQ(box.GetBottom(), -2);
    EXPECT_EQ(box.GetRight(), 4);
    EXPECT_EQ(box.GetCenter(), Vector2(2, 2));
    EXPECT_TRUE(box.Contains(Vector2{4, -2}) && box.Contains(Vector2{0, 6}));
    EXPECT_FALSE(box.Contains(Vector2{4.01f, 0}));
    EXPECT_TRUE(box.Contains(PrecisionRectangle(1, 5, 3, 7)));
    EXPECT_FALSE(box.Contains(PrecisionRectangle(1, 5, 3, 8)));

    PrecisionRectangle moved = box;
    // Setting the right or the bottom edge moves the box and keeps its size: x becomes 10 - 4 = 6
    // and y becomes 0 + 8 = 8.
    moved.SetRight(10);
    moved.SetBottom(0);
    EXPECT_EQ(moved, PrecisionRectangle(6, 8, 4, 8));

    EXPECT_THROW(PrecisionRectangle(0, 0, -1, 1), std::invalid_argument);
    PrecisionRectangle refused;
    EXPECT_THROW(refused.SetHeight(-2), std::invalid_argument);
    EXPECT_EQ(refused.GetHeight(), -2);  // stored before it is refused
}

TEST(MapRectangles, OverlapAndMergeFollowTheirSpans) {
    const PrecisionRectangle a(0, 4, 4, 4);
    // Here b spans 2 to 6 on both axes and a spans 0 to 4, so they share 2 to 4, whose top is 4,
    // and together cover 0 to 6.
    const PrecisionRectangle b(2, 6, 4, 4);
    EXPECT_TRUE(a.Intersects(b) && b.Intersects(a));
    EXPECT_EQ(a.CalcIntersectingRectangle(b), PrecisionRectangle(2, 4, 2, 2));
    EXPECT_EQ(a.Merge(b), PrecisionRectangle(0, 6, 6, 6));

    // A shared border leaves an overlap of zero width but full shared height, which is distinct
    // from the default rectangle that boxes lying apart give.
    const PrecisionRectangle touching(4, 4, 2, 2);
    EXPECT_TRUE(a.Intersects(touching));
    EXPECT_EQ(a.CalcIntersectingRectangle(touching), PrecisionRectangle(4, 4, 0, 2));

    const PrecisionRectangle apart(5, 4, 1, 1);
    EXPECT_FALSE(a.Intersects(apart));
    EXPECT_EQ(a.CalcIntersectingRectangle(apart), PrecisionRectangle());
}
