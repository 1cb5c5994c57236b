#include <gtest/gtest.h>

#include "Utils/CollectionExtensions.h"
#include "Utils/LevenshteinDistance.h"
#include "Utils/PriorityQueue.h"

TEST(PriorityQueue, EqualPrioritiesComeOutInTheOrderThatSeedsRelyOn) {
    const auto drain = [](std::vector<float> priorities) {
        PriorityQueue<char> queue;
        for (float priority : priorities) queue.Enqueue(static_cast<char>('A' + queue.Count()), priority);
        std::string order;
        while (!queue.IsEmpty()) order += queue.Dequeue().Value;
        EXPECT_THROW(queue.Dequeue(), std::logic_error);
        return order;
    };
    EXPECT_EQ(drain({1, 1, 1, 1}), "ADCB");
    EXPECT_EQ(drain({1, 3, 2, 3, 1}), "BDCAE");
    EXPECT_EQ(drain({NAN, -5, 2}), "CBA");
}

TEST(Collections, WeightedChoiceFollowsTheWeightsAndDrawsOnlyWhenThereIsAChoice) {
    RandomGenerator random(1), untouched(1);
    EXPECT_EQ(CollectionExtensions::GetRandomWeightedIndex(std::vector<float>{}, &random), -1);
    EXPECT_EQ(CollectionExtensions::GetRandomWeightedIndex(std::vector{7.f}, &random), 0);
    EXPECT_EQ(random.Next(), untouched.Next());

    int picks[3] = {};
    for (int i = 0; i < 4000; ++i) ++picks[CollectionExtensions::GetRandomWeightedIndex(std::vector{1.f, 3.f, 0.f}, &random)];
    EXPECT_NEAR(picks[0], 1000, 100);
    EXPECT_EQ(picks[2], 0);
}

TEST(Collections, NextItemWrapsRound) {
    const std::vector list = {10, 20, 30};
    EXPECT_EQ(CollectionExtensions::GetNextItem(list, 1, 30), 10);
    EXPECT_EQ(CollectionExtensions::GetNextItem(list, -1, 10), 30);
    EXPECT_EQ(CollectionExtensions::GetNextItem(list, 1, 99), 10);
}

TEST(LevenshteinDistance, CountsEdits) {
    EXPECT_EQ(LevenshteinDistance::Dist("book", "back"), 2);
    EXPECT_EQ(LevenshteinDistance::Dist("", "abc"), 3);
    EXPECT_EQ(LevenshteinDistance::Dist("Ab", "abc"), 2);
}
