#include "Engine/Factions/Intel/UniversePathCache.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "Engine/Factions/Intel/UniversePath.h"

namespace {

constexpr size_t SmallestBlock = 16;

}  // namespace

const CachedUniversePath& UniversePathCache::Store(uint64_t key, std::shared_ptr<const UniversePath> path,
                                                   float cacheTime) {
    if ((count + 1) * 2 > slots.size()) Rehash(std::max(SmallestBlock, slots.size() * 2));
    Slot& slot = slots[IndexOf(key)];
    if (!slot.IsUsed()) ++count;
    slot.Key = key;
    slot.Jumps = path ? path->Jumps : -1;
    slot.Path = std::move(path);
    slot.CacheTime = cacheTime;
    return slot;
}

// The entries after it in its run move back to close the gap, so that no search needs a marker for an erased slot.
void UniversePathCache::Erase(uint64_t key) {
    if (slots.empty()) return;
    size_t hole = IndexOf(key);
    if (!slots[hole].IsUsed()) return;
    const size_t mask = slots.size() - 1;
    for (size_t next = (hole + 1) & mask; slots[next].IsUsed(); next = (next + 1) & mask) {
        // An entry may fill the hole only if its home does not lie between the hole and it.
        if (((next - Home(slots[next].Key)) & mask) >= ((next - hole) & mask)) {
            slots[hole] = std::move(slots[next]);
            hole = next;
        }
    }
    slots[hole] = Slot{};
    --count;
}

void UniversePathCache::Clear() {
    slots.clear();
    shift = 64;
    count = 0;
}

void UniversePathCache::Rehash(size_t capacity) {
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(capacity));
    shift = 64 - std::countr_zero(capacity);
    for (Slot& slot : old)
        if (slot.IsUsed()) slots[IndexOf(slot.Key)] = std::move(slot);
}
