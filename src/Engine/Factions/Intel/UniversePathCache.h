#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct UniversePath;

// One answer of the route cache: the route (none when the faction knew of none) and the engine time it was worked
// out. Its jump count lies beside it, so that asking how many jumps away a sector is reads the entry alone.
struct CachedUniversePath {
    uint64_t Key = 0;  // the ordered pair of sector ids
    std::shared_ptr<const UniversePath> Path;
    float CacheTime = 0;  // engine clock
    int Jumps = -1;       // of Path; -1 without one
};

// A faction's routes by ordered pair of sectors. Every search that weighs a journey asks it, and in a large universe
// its entries are seldom in the caches, so it lies in one block with an entry in each half of a line: a question
// reads one line where a table of nodes read the bucket, the node before and the node. It has no order.
class UniversePathCache {
public:
    const CachedUniversePath* Find(uint64_t key) const {
        if (slots.empty()) return nullptr;
        const Slot& slot = slots.data()[IndexOf(key)];
        return slot.IsUsed() ? &slot : nullptr;
    }
    // Puts the route under the key in place of any entry it had. The entry holds until the next Store or Erase.
    const CachedUniversePath& Store(uint64_t key, std::shared_ptr<const UniversePath> path, float cacheTime);
    void Erase(uint64_t key);
    void Clear();
    size_t Size() const { return count; }

private:
    static constexpr int FreeSlot = -2;  // in Jumps: a route has 0 or more, no route -1
    struct alignas(32) Slot : CachedUniversePath {
        Slot() { Jumps = FreeSlot; }
        bool IsUsed() const { return Jumps != FreeSlot; }
    };
    static_assert(sizeof(Slot) == 32, "two entries to a line");

    // Fibonacci hashing spreads the pairs of small ids over the whole block.
    size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift); }
    // Of the key's entry, or of the free slot where it would go. The block is never full.
    size_t IndexOf(uint64_t key) const {
        const Slot* const block = slots.data();
        const size_t mask = slots.size() - 1;
        size_t index = Home(key);
        while (block[index].IsUsed() && block[index].Key != key) index = (index + 1) & mask;
        return index;
    }
    void Rehash(size_t capacity);

    std::vector<Slot> slots;  // a power of two long, at most half full
    int shift = 64;           // 64 less the bits of the block's length
    size_t count = 0;
};
