#include <algorithm>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "Math/Random.h"
#include "Platform/Physics/BoundsTree.h"

namespace {

using Box = BoundsTree::Box;

Box BoxAt(Vector3 centre, float halfSize) { return {centre - Vector3(halfSize), centre + Vector3(halfSize)}; }

std::vector<int> Found(const BoundsTree& tree, const Box& box) {
    std::vector<int> found;
    tree.Visit(box, [&](int data, uint32_t, const Box&) { found.push_back(data); });
    std::ranges::sort(found);
    return found;
}

}  // namespace

// Boxes join, move in small steps and large jumps, and leave in a shuffled order, as a sector's colliders do; after
// every change the tree must be sound, and a walk, down the branches or by levels, must find exactly the held boxes
// that meet the query, each once, with the box the tree holds for it and the key it was last given when it joined.
// A query of all the boxes queues more pairs than a walk by levels keeps on its stack.
TEST(BoundsTree, FindsWhatMeetsAQueryWhateverJoinsMovesAndLeaves) {
    RandomGenerator random(7);
    const auto coordinate = [&](float range) { return random.NextFloat(-range, range); };
    const auto point = [&](float range) {
        const float x = coordinate(range);
        const float y = coordinate(range);
        return Vector3(x, y, coordinate(range));
    };
    constexpr int Count = 600;
    std::vector<std::optional<Box>> held(Count);  // the box each holds, as the tree grew it
    std::vector<Box> actual(Count);               // where each really is, which the held box contains
    std::vector<uint32_t> keys(Count);
    BoundsTree tree;

    const auto check = [&](int round) {
        ASSERT_NO_THROW(tree.Validate()) << "round " << round;
        for (int query = 0; query < 9; ++query) {
            const Box box = query == 8 ? BoxAt({}, 2000) : BoxAt(point(1000), random.NextFloat(1, 300));
            std::vector<int> expected;
            for (int data = 0; data < Count; ++data)
                if (held[data] && held[data]->Meets(box)) expected.push_back(data);
            for (const bool byLevels : {false, true}) {
                std::vector<int> found;
                const auto visit = [&](int data, uint32_t key, const Box& leaf) {
                    found.push_back(data);
                    ASSERT_TRUE(held[data]);
                    EXPECT_EQ(key, keys[data]);
                    EXPECT_TRUE(leaf.Min == held[data]->Min && leaf.Max == held[data]->Max);
                };
                if (byLevels)
                    tree.VisitByLevels(box, visit);
                else
                    tree.Visit(box, visit);
                std::ranges::sort(found);
                ASSERT_EQ(found, expected) << "round " << round << (byLevels ? ", by levels" : "");
            }
            for (int data : expected) EXPECT_TRUE(held[data]->Contains(actual[data]));
        }
    };

    for (int round = 0; round < 2000; ++round) {
        const int data = random.Next(Count);
        if (!held[data]) {
            actual[data] = BoxAt(point(1000), random.NextFloat(0, 40));
            keys[data] = 1000 * round + data;  // a box that joins again comes with a new key
            tree.Insert(data, actual[data], keys[data]);
            held[data] = actual[data];
        } else if (random.Next(4) == 0) {
            tree.Remove(data);
            held[data].reset();
        } else {
            const Vector3 stride = random.Next(3) == 0 ? point(500) : point(4);
            const Box moved{actual[data].Min + stride, actual[data].Max + stride};
            const bool contained = held[data]->Contains(moved);
            Box grown{moved.Min - Vector3(5), moved.Max + Vector3(5)};
            for (int axis = 0; axis < 3; ++axis) (stride[axis] > 0 ? grown.Max : grown.Min)[axis] += 4 * stride[axis];
            const Box before = *held[data];
            EXPECT_EQ(tree.Update(data, *held[data], moved, stride * 4.f, 5), !contained);
            const Box& expected = contained ? before : grown;
            EXPECT_TRUE(held[data]->Min == expected.Min && held[data]->Max == expected.Max);
            actual[data] = moved;
        }
        EXPECT_TRUE(tree.Holds(data) == held[data].has_value());
        if (round % 50 == 0) check(round);
    }
    check(2000);

    for (int data = 0; data < Count; ++data)
        if (held[data]) tree.Remove(data);
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_TRUE(Found(tree, BoxAt({}, 1e6f)).empty());
    tree.VisitByLevels(BoxAt({}, 1e6f), [](int, uint32_t, const Box&) { FAIL() << "an empty tree holds a box"; });
    tree.Validate();
}

// A box that only touches the query, at a face, an edge or a corner, meets it, and one apart from it by the least step
// of a float does not, down the branches and by levels alike.
TEST(BoundsTree, AWalkFindsTheBoxesThatOnlyTouchTheQuery) {
    const float justAbove = std::nextafter(1.f, 2.f), justBelow = -std::nextafter(0.f, 1.f);
    const std::vector<Box> boxes = {
        {{1, 0, 0}, {2, 1, 1}},                  // at a face
        {{1, 1, 0}, {2, 2, 1}},                  // at an edge
        {{1, 1, 1}, {2, 2, 2}},                  // at a corner
        {{-1, -1, -1}, {0, 0, 0}},               // at the opposite corner
        {{justAbove, 0, 0}, {2, 1, 1}},          // apart on x
        {{0, justAbove, 0}, {1, 2, 1}},          // on y
        {{0, 0, -1}, {1, 1, justBelow}},         // on z, below
        {{justAbove, justAbove, 1}, {2, 2, 2}},  // on two axes
    };
    BoundsTree tree;
    for (int data = 0; data < std::ssize(boxes); ++data) tree.Insert(data, boxes[data]);
    const Box query{Vector3(0), Vector3(1)};
    std::vector<int> byLevels;
    tree.VisitByLevels(query, [&](int data, uint32_t, const Box&) { byLevels.push_back(data); });
    std::ranges::sort(byLevels);
    EXPECT_EQ(Found(tree, query), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(byLevels, (std::vector<int>{0, 1, 2, 3}));
}

// Pairs of boxes, each pair nearer a corner than the one before it and smaller, make a tree deeper than a walk down
// the branches keeps on its stack inline: it must find each box all the same, down the branches or by levels.
TEST(BoundsTree, FindsWhatMeetsAQueryInATreeDeeperThanAWalkKeepsInline) {
    constexpr int Pairs = 100;
    BoundsTree tree;
    for (int pair = 0; pair < Pairs; ++pair) {
        const float scale = std::ldexp(1.f, -pair);
        tree.Insert(2 * pair, BoxAt(Vector3(1000 * scale), scale));
        tree.Insert(2 * pair + 1, BoxAt(Vector3(1000 * scale) + Vector3(3 * scale, 0, 0), scale));
    }
    tree.Validate();
    std::vector<int> all(2 * Pairs);
    for (int data = 0; data < 2 * Pairs; ++data) all[data] = data;
    EXPECT_EQ(Found(tree, BoxAt({}, 2000)), all);
    std::vector<int> byLevels;
    tree.VisitByLevels(BoxAt({}, 2000), [&](int data, uint32_t, const Box&) { byLevels.push_back(data); });
    std::ranges::sort(byLevels);
    EXPECT_EQ(byLevels, all);
}

TEST(BoundsTree, RefusesABoxHeldTwiceOrNotHeld) {
    BoundsTree tree;
    tree.Insert(3, BoxAt({}, 1));
    EXPECT_THROW(tree.Insert(3, BoxAt({}, 1)), std::logic_error);
    EXPECT_THROW(tree.Remove(2), std::logic_error);
    Box elsewhere = BoxAt({10, 0, 0}, 1);
    EXPECT_THROW(tree.Update(9, elsewhere, BoxAt({}, 1), {}, 0), std::logic_error);
    EXPECT_THROW(tree.Insert(-1, BoxAt({}, 1)), std::invalid_argument);
    tree.Remove(3);
    EXPECT_THROW(tree.Remove(3), std::logic_error);
    EXPECT_EQ(tree.GetCount(), 0);
}
