#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

#include "Utils/CollectionExtensions.h"
#include "Utils/DeferredIntSet.h"
#include "Utils/FlatIntBuckets.h"
#include "Utils/FlatIntMap.h"
#include "Utils/FlatPairMap.h"
#include "Utils/Helper.h"
#include "Utils/LevenshteinDistance.h"
#include "Utils/ParallelFor.h"
#include "Utils/PriorityQueue.h"
#include "Utils/SortedIntSet.h"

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
    for (int i = 0; i < 4000; ++i)
        ++picks[CollectionExtensions::GetRandomWeightedIndex(std::vector{1.f, 3.f, 0.f}, &random)];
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

TEST(SortedIntSet, AnswersAndIteratesAsAStdSetDoes) {
    // The sets that it stands in for are saved and listed in ascending order, so its order is part of the files.
    SortedIntSet set;
    std::set<int> reference;
    RandomGenerator random(3);
    int value = 0;
    for (int i = 0; i < 2000; ++i) {
        // Half the asks repeat the one before, as the sightings of one scan do, so that the remembered place of the
        // last insert is met both where it still holds the value and where an erase or insert has moved the values.
        if (random.Next(2) == 0) value = random.Next(-40, 40);
        if (random.Next(3) == 0) {
            ASSERT_EQ(set.erase(value), reference.erase(value)) << value;
        } else {
            const auto [place, added] = set.insert(value);
            ASSERT_EQ(added, reference.insert(value).second) << value;
            ASSERT_EQ(*place, value);
        }
        ASSERT_EQ(set.contains(value), reference.contains(value));
    }
    EXPECT_EQ(std::vector<int>(set.begin(), set.end()), std::vector<int>(reference.begin(), reference.end()));
    EXPECT_EQ(set.size(), reference.size());

    // Sets of the same values are equal however they were filled.
    SortedIntSet sameValues;
    for (auto at = reference.rbegin(); at != reference.rend(); ++at) sameValues.insert(*at);
    EXPECT_EQ(sameValues, set);

    set.insert(25);
    set.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains(25));
    EXPECT_TRUE(set.insert(25).second);
}

TEST(DeferredIntSet, AnswersAndIteratesAsAStdSetDoesWhateverWasLeftUnsorted) {
    // Mostly inserts, with values given again and out of order, as the faction's records are made and made again
    // after a trim; every few steps a read, so that the set is met both sorted and with values appended.
    DeferredIntSet set;
    std::set<int> reference;
    RandomGenerator random(7);
    for (int i = 0; i < 3000; ++i) {
        const int value = random.Next(2) == 0 ? i : random.Next(0, i + 1);
        const int ask = random.Next(40);
        if (ask == 0) {
            ASSERT_EQ(set.erase(value), reference.erase(value)) << value;
        } else {
            set.insert(value);
            reference.insert(value);
        }
        if (ask == 1) {
            ASSERT_EQ(std::vector<int>(set.begin(), set.end()), std::vector<int>(reference.begin(), reference.end()));
        } else if (ask == 2) {
            ASSERT_EQ(set.size(), reference.size());
        } else if (ask == 3) {
            ASSERT_EQ(set.contains(value), reference.contains(value)) << value;
        }
        ASSERT_EQ(set.empty(), reference.empty());
    }
    EXPECT_EQ(std::vector<int>(set.begin(), set.end()), std::vector<int>(reference.begin(), reference.end()));

    // Only appends, never read until the end: the block is sorted in as it grows, and a value given many times
    // between sorts is held once.
    DeferredIntSet appended;
    for (int round = 0; round < 5; ++round)
        for (int value = 999; value >= 0; --value) appended.insert(value % 300);
    EXPECT_EQ(appended.size(), 300u);
    EXPECT_EQ(*appended.begin(), 0);
    EXPECT_EQ(*(appended.end() - 1), 299);
    EXPECT_EQ(appended.erase(300), 0u);
    EXPECT_EQ(appended.count(299), 1u);

    appended.clear();
    EXPECT_TRUE(appended.empty());
    EXPECT_EQ(appended.size(), 0u);
}

TEST(FlatIntMap, ASlotOfItsOwnLineKeepsTheOrderOfPackedSlots) {
    // What a faction knows is walked in the order of its table, so giving each slot a line must not change it.
    struct Sighting {
        double Time = 0;
        int Ids[8] = {};
    };
    FlatIntMap<Sighting> packed;
    FlatIntMap<Sighting, FlatSlots::OnePerLine> lined;
    RandomGenerator random(5);
    for (int step = 0; step < 3000; ++step) {
        const int key = random.Next(0, 1500) * (step % 3 ? 1 : 4096);
        if (random.Next(4) == 0) {
            EXPECT_EQ(packed.Erase(key), lined.Erase(key));
        } else {
            packed.InsertOrAssign(key, {static_cast<double>(step), {key}});
            lined.InsertOrAssign(key, {static_cast<double>(step), {key}});
        }
    }
    packed.RemoveIf([](const Sighting& sighting) { return sighting.Time < 1000; });
    lined.RemoveIf([](const Sighting& sighting) { return sighting.Time < 1000; });
    std::vector<std::pair<int, double>> packedOrder, linedOrder;
    packed.ForEach([&](int key, const Sighting& sighting) { packedOrder.emplace_back(key, sighting.Time); });
    lined.ForEach([&](int key, const Sighting& sighting) {
        linedOrder.emplace_back(key, sighting.Time);
        // The slot, its key 8 bytes before the value, begins a line.
        EXPECT_EQ((reinterpret_cast<std::uintptr_t>(lined.Find(key)) - 8) % 64, 0u) << key;
    });
    EXPECT_GT(packedOrder.size(), 100u);
    EXPECT_EQ(linedOrder, packedOrder);
}

TEST(FlatIntMap, KeepsEveryKeyThroughGrowthAndRebuilding) {
    FlatIntMap<float> map;
    EXPECT_EQ(map.Find(7), nullptr);
    // Consecutive ids, ids far apart and negative ones all land in the same block.
    std::vector<int> keys;
    for (int i = 0; i < 3000; ++i) keys.push_back(i % 3 == 0 ? 100'000 + i : i % 3 == 1 ? -i : i * 65'536);
    for (const int key : keys) EXPECT_TRUE(map.TryEmplace(key, static_cast<float>(key)).second);
    const auto [again, made] = map.TryEmplace(keys[10], -1);
    EXPECT_FALSE(made);
    EXPECT_EQ(*again, static_cast<float>(keys[10]));
    EXPECT_EQ(map.Size(), keys.size());

    int asked = 0;
    map.RemoveIf([&](float) { return ++asked < 0; });
    EXPECT_EQ(asked, static_cast<int>(keys.size()));
    EXPECT_EQ(map.Size(), keys.size());
    EXPECT_TRUE(map.Find(keys[20]) && *map.Find(keys[20]) == static_cast<float>(keys[20]));

    map.RemoveIf([](float value) { return value < 0; });
    for (const int key : keys) {
        const float* found = map.Find(key);
        if (key < 0)
            EXPECT_EQ(found, nullptr) << key;
        else
            EXPECT_TRUE(found && *found == static_cast<float>(key)) << key;
    }
    EXPECT_EQ(map.Size(), static_cast<size_t>(std::ranges::count_if(keys, [](int key) { return key >= 0; })));
    map.RemoveIf([](float) { return true; });
    EXPECT_EQ(map.Size(), 0u);
    EXPECT_EQ(map.Find(keys[0]), nullptr);
    EXPECT_TRUE(map.TryEmplace(keys[0], 1).second);
}

TEST(FlatPairMap, AnswersAsAHashMapWouldThroughGrowthForEveryPairOfIds) {
    struct Attack {
        int By = 0;
        double When = 0;
    };
    FlatPairMap<Attack> map;
    std::unordered_map<std::uint64_t, Attack> expected;
    EXPECT_EQ(map.Find(Helper::OrderedPairId(1, 2)), nullptr);
    RandomGenerator random(11);
    // Pairs of the same few ids both ways round, ids far apart, none (-1) on either side and on both: the last is the
    // key that marks a vacant slot.
    const auto pairOf = [&](int step) {
        const auto id = [&] { return step % 5 == 0 ? random.Next(0, 40) : random.Next(-1, 3) * 1'000'003; };
        if (step % 97 == 0) return Helper::OrderedPairId(-1, -1);
        const int receiver = id();
        return Helper::OrderedPairId(receiver, id());
    };
    for (int step = 0; step < 20'000; ++step) {
        const std::uint64_t key = pairOf(step);
        const Attack* found = map.Find(key);
        const auto known = expected.find(key);
        ASSERT_EQ(found != nullptr, known != expected.end()) << key;
        if (found) {
            EXPECT_EQ(found->When, known->second.When) << key;
        }
        if (random.Next(2) == 0) {
            EXPECT_EQ(map.InsertOrAssign(key, {step, step * 0.5}).By, step);
            expected[key] = {step, step * 0.5};
        }
    }
    EXPECT_EQ(map.Size(), expected.size());
    EXPECT_GT(expected.size(), 100u);
    for (const auto& [key, attack] : expected) {
        const Attack* found = map.Find(key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(found->By, attack.By) << key;
    }
    map.Clear();
    EXPECT_EQ(map.Size(), 0u);
    EXPECT_EQ(map.Find(expected.begin()->first), nullptr);
    EXPECT_EQ(map.Find(Helper::OrderedPairId(-1, -1)), nullptr);
}

template <FlatSlots Layout>
void CheckErasingKeepsEveryOtherKeyFindableAsAMapWould() {
    FlatIntMap<int, Layout> map;
    std::map<int, int> expected;
    RandomGenerator random(7);
    for (int step = 0; step < 20'000; ++step) {
        const int key = random.Next(0, 300) * (step % 2 ? 64 : 1) - 100;
        if (random.Next(3) == 0) {
            EXPECT_EQ(map.Erase(key), expected.erase(key) == 1) << key;
        } else {
            map.InsertOrAssign(key, step);
            expected[key] = step;
        }
    }
    EXPECT_EQ(map.Size(), expected.size());
    std::map<int, int> visited;
    map.ForEach([&](int key, int value) { EXPECT_TRUE(visited.emplace(key, value).second) << key; });
    EXPECT_EQ(visited, expected);
    for (int key = -200; key < 20'000; ++key) EXPECT_EQ(map.Contains(key), expected.contains(key)) << key;

    map.RemoveEntriesIf([](int key, int value) { return key < 0 || value % 2 == 0; });
    std::erase_if(expected, [](const auto& entry) { return entry.first < 0 || entry.second % 2 == 0; });
    visited.clear();
    map.ForEach([&](int key, int value) { visited.emplace(key, value); });
    EXPECT_EQ(visited, expected);
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_FALSE(map.Erase(0));
}

TEST(FlatIntMap, ErasingKeepsEveryOtherKeyFindableAsAMapWould) {
    // Keys a block apart share a home slot, so erasing from the middle of a run must move the rest of it back; with
    // packed runs, so do the neighbours of a key.
    CheckErasingKeepsEveryOtherKeyFindableAsAMapWould<FlatSlots::Packed>();
    CheckErasingKeepsEveryOtherKeyFindableAsAMapWould<FlatSlots::PackedRuns>();
}

TEST(FlatIntMap, PackedRunsKeepConsecutiveKeysInALineOfTheirOwn) {
    struct [[gnu::packed]] Entry {  // with its key, 16 bytes
        float Distance = 0;
        uint32_t Turn = 0;
        uint16_t After = 0;
    };
    // Two sectors' units, each numbered one after another from a run's first key.
    FlatIntMap<Entry, FlatSlots::PackedRuns> runs;
    FlatIntMap<Entry> spread;
    runs.Reserve(4000);
    spread.Reserve(4000);
    for (int key = 1000; key < 1100; ++key) {
        runs.InsertOrAssign(key, {static_cast<float>(key)});
        spread.InsertOrAssign(key + 52'000, {static_cast<float>(key)});
        runs.InsertOrAssign(key + 52'000, {static_cast<float>(key)});
    }
    const auto linesOf = [](const auto& map, int first) {
        std::set<std::uintptr_t> lines;
        for (int key = first; key < first + 100; ++key) {
            const float distance = map.Find(key)->Distance;  // a packed field, so read by value
            EXPECT_EQ(distance, static_cast<float>(key % 52'000)) << key;
            lines.insert(reinterpret_cast<std::uintptr_t>(map.Find(key)) / 64);
        }
        return lines.size();
    };
    EXPECT_EQ(linesOf(runs, 1000), 25u);
    EXPECT_EQ(linesOf(runs, 53'000), 25u);
    EXPECT_GT(linesOf(spread, 53'000), 80u);
}

TEST(FlatIntMap, KeyedRunsKeepEachSideWithItsEntryThroughErasingAndRebuilding) {
    struct Side {
        int Of = -1;
        float Tag = 0;
    };
    // Half a line with its key, so that keys 2n and 2n + 1 share one.
    FlatIntMap<std::array<int, 7>, FlatSlots::KeyedRuns, Side> map;
    std::map<int, int> expected;
    const auto put = [&](int key, int value) {
        map.InsertOrAssign(key, {value});
        map.SideOf(*map.Find(key)) = {key, static_cast<float>(value)};
        expected[key] = value;
    };
    RandomGenerator random(11);
    for (int step = 0; step < 20'000; ++step) {
        // Runs of neighbours, and keys a block apart that share a home line.
        const int key = random.Next(0, 300) * (step % 2 ? 64 : 1);
        if (random.Next(3) == 0)
            EXPECT_EQ(map.Erase(key), expected.erase(key) == 1) << key;
        else
            put(key, step);
    }
    const auto check = [&](const char* after) {
        EXPECT_EQ(map.Size(), expected.size()) << after;
        std::map<int, int> visited;
        map.ForEach([&](int key, const auto& value) {
            EXPECT_TRUE(visited.emplace(key, value[0]).second) << after << key;
            const Side& side = map.SideOf(value);
            EXPECT_EQ(side.Of, key) << after;
            EXPECT_EQ(side.Tag, static_cast<float>(value[0])) << after << key;
        });
        EXPECT_EQ(visited, expected) << after;
    };
    check("erasing");
    map.RemoveEntriesIf([](int, const auto& value) { return value[0] % 2 == 0; });
    std::erase_if(expected, [](const auto& entry) { return entry.second % 2 == 0; });
    check("trimming");
    // A new entry's side starts empty, even where an erased entry's lay.
    const int fresh = 1'000'003;
    map.TryEmplace(fresh, {1});
    EXPECT_EQ(map.SideOf(*map.Find(fresh)).Of, -1);
    map.Erase(fresh);
    map.Reserve(100'000);
    check("growing");

    std::set<std::uintptr_t> lines;
    for (int key = 2'000'000; key < 2'000'100; ++key)
        lines.insert(reinterpret_cast<std::uintptr_t>(&map.InsertOrAssign(key, {key})) / 64);
    EXPECT_EQ(lines.size(), 50u);
    EXPECT_THROW(map.TryEmplace(-1, {}), std::invalid_argument);
    EXPECT_EQ(map.Find(-1), nullptr);
}

TEST(ParallelFor, RunsEveryItemOnceAndRethrowsTheFailureOfTheLowestIndex) {
    for (const size_t count : {size_t{0}, size_t{5}, size_t{10'000}}) {
        std::vector<int> runs(count);
        ParallelFor::Run(count, 16, [&](size_t i) { ++runs[i]; });
        EXPECT_EQ(std::ranges::count(runs, 1), static_cast<long>(count)) << count;
    }

    std::vector<std::atomic<int>> runs(5'000);
    try {
        ParallelFor::Run(runs.size(), 16, [&](size_t i) {
            ++runs[i];
            if (i % 700 == 699) throw std::runtime_error(std::to_string(i));
        });
        ADD_FAILURE() << "no exception came back";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "699");
    }
    // A failure stops nothing else: every item has run, as each is on its own.
    EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& run) { return run == 1; }));
}

TEST(FlatIntBuckets, KeepsEveryKeyAsAMapWouldThroughFullLinesGrowthAndRebuilding) {
    struct Entry {
        float Distance = 0;
        uint32_t Step = 0;
    };
    FlatIntBuckets<Entry> buckets;
    EXPECT_EQ(buckets.Find(3), nullptr);
    std::map<int, uint32_t> expected;
    RandomGenerator random(11);
    // Runs of consecutive ids, whose lines fill and pass keys on, ids a block apart, and negative ones.
    for (uint32_t step = 0; step < 20'000; ++step) {
        const int pick = random.Next(0, 600);
        const int key = step % 3 == 0 ? pick - 300 : step % 3 == 1 ? 50'000 + pick / 8 : pick * 4096;
        const auto [entry, made] = buckets.TryEmplace(key, {static_cast<float>(key), step});
        EXPECT_EQ(made, expected.emplace(key, step).second) << key;
        EXPECT_EQ(entry->Step, expected[key]) << key;
        if (!made && step % 5 == 0) expected[key] = entry->Step = step;  // written through the pointer
    }
    EXPECT_EQ(buckets.Size(), expected.size());
    const auto check = [&] {
        for (int key = -400; key < 3'000'000; key += key < 60'000 ? 1 : 4096) {
            const auto known = expected.find(key);
            const Entry* found = buckets.Find(key);
            ASSERT_EQ(found != nullptr, known != expected.end()) << key;
            if (found) {
                EXPECT_EQ(found->Step, known->second) << key;
                EXPECT_EQ(found->Distance, static_cast<float>(key)) << key;
            }
        }
    };
    check();

    buckets.RemoveIf([](const Entry& entry) { return entry.Step % 2 == 1; });
    std::erase_if(expected, [](const auto& entry) { return entry.second % 2 == 1; });
    EXPECT_EQ(buckets.Size(), expected.size());
    check();
    buckets.RemoveIf([](const Entry&) { return true; });
    EXPECT_EQ(buckets.Size(), 0u);
    EXPECT_EQ(buckets.Find(0), nullptr);
    EXPECT_TRUE(buckets.TryEmplace(0, {}).second);
}

TEST(FlatIntBuckets, ARunOfConsecutiveKeysSharesALine) {
    FlatIntBuckets<uint64_t> buckets;
    const auto lineOf = [&](int key) { return reinterpret_cast<std::uintptr_t>(buckets.Find(key)) / 64; };
    for (int key = 8000; key < 8004; ++key) buckets.TryEmplace(key, static_cast<uint64_t>(key));
    for (int key = 8001; key < 8004; ++key) EXPECT_EQ(lineOf(key), lineOf(8000)) << key;
    for (int key = 8000; key < 8004; ++key) EXPECT_EQ(*buckets.Find(key), static_cast<uint64_t>(key));
}
