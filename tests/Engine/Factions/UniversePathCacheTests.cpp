#include <cstdint>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Factions/Intel/UniversePath.h"
#include "Engine/Factions/Intel/UniversePathCache.h"
#include "Math/Random.h"
#include "Utils/Helper.h"

// Stores, replacements and erasures at random, with keys made as the faction makes them and many sharing a home
// slot, must leave the cache holding what a plain map holds.
TEST(UniversePathCache, HoldsWhatWasLastStoredUnderEachPairUntilErased) {
    struct Expected {
        std::shared_ptr<const UniversePath> Path;
        float CacheTime = 0;
    };
    UniversePathCache cache;
    std::map<uint64_t, Expected> model;
    RandomGenerator random(7);
    const auto makePath = [](int jumps) {
        auto path = std::make_shared<UniversePath>();
        path->Jumps = jumps;
        path->Nodes.resize(jumps + 1);
        return path;
    };
    for (int step = 0; step < 6000; ++step) {
        // A few hundred sectors, and every pair in both orders, grows the block and packs its runs.
        const uint64_t key = Helper::OrderedPairId(random.Next(0, 40), random.Next(0, 40));
        if (step == 3000) {
            cache.Clear();
            model.clear();
        } else if (random.Next(4) == 0) {
            cache.Erase(key);
            model.erase(key);
        } else {
            const auto path = random.Next(3) == 0 ? nullptr : makePath(random.Next(0, 6));
            const CachedUniversePath& stored = cache.Store(key, path, static_cast<float>(step));
            EXPECT_EQ(stored.Path, path);
            model[key] = {path, static_cast<float>(step)};
        }
        ASSERT_EQ(cache.Size(), model.size()) << step;
    }
    ASSERT_GT(model.size(), 100u);
    for (int from = 0; from <= 40; ++from)
        for (int to = 0; to <= 40; ++to) {
            const uint64_t key = Helper::OrderedPairId(from, to);
            const CachedUniversePath* found = cache.Find(key);
            const auto expected = model.find(key);
            ASSERT_EQ(found != nullptr, expected != model.end()) << from << " " << to;
            if (!found) continue;
            EXPECT_EQ(found->Key, key);
            EXPECT_EQ(found->Path, expected->second.Path);
            EXPECT_EQ(found->CacheTime, expected->second.CacheTime);
            EXPECT_EQ(found->Jumps, found->Path ? found->Path->Jumps : -1);
        }
}
