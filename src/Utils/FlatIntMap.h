#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A map from int keys to small values in one block of memory, for lookups made thousands of times a frame, where a
// node-based map spends its time waiting for memory. Entries are never erased one at a time; RemoveIf rebuilds the
// block without those that it rules out. It has no order, and so offers no iteration.
template <class T>
class FlatIntMap {
public:
    size_t Size() const { return count; }

    T* Find(int key) {
        if (slots.empty()) return nullptr;
        for (size_t index = Home(key);; index = (index + 1) & (slots.size() - 1)) {
            Slot& slot = slots[index];
            if (!slot.Used) return nullptr;
            if (slot.Key == key) return &slot.Value;
        }
    }

    // The entry of the key, made with the given value if there was none; and whether it was made.
    std::pair<T*, bool> TryEmplace(int key, T value) {
        if (T* existing = Find(key)) return {existing, false};
        if ((count + 1) * 2 > slots.size()) Rehash(std::max<size_t>(16, slots.size() * 2));
        return {&Place(key, std::move(value)), true};
    }

    template <class Predicate>
    void RemoveIf(const Predicate& remove) {
        std::vector<Slot> old = std::exchange(slots, {});
        count = 0;
        size_t kept = 0;
        for (const Slot& slot : old) kept += slot.Used && !remove(slot.Value);
        if (kept == 0) return;
        slots.resize(std::bit_ceil(std::max<size_t>(16, kept * 2)));
        for (Slot& slot : old)
            if (slot.Used && !remove(slot.Value)) Place(slot.Key, std::move(slot.Value));
    }

private:
    struct Slot {
        int Key = 0;
        bool Used = false;
        T Value{};
    };

    size_t Home(int key) const {
        // Fibonacci hashing spreads the consecutive ids that the game hands out over the whole block.
        const uint64_t mixed = static_cast<uint64_t>(static_cast<uint32_t>(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> (64 - std::countr_zero(slots.size())));
    }

    T& Place(int key, T value) {
        size_t index = Home(key);
        while (slots[index].Used) index = (index + 1) & (slots.size() - 1);
        slots[index] = {key, true, std::move(value)};
        ++count;
        return slots[index].Value;
    }

    void Rehash(size_t capacity) {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(capacity));
        count = 0;
        for (Slot& slot : old)
            if (slot.Used) Place(slot.Key, std::move(slot.Value));
    }

    std::vector<Slot> slots;  // a power of two long, at most half full
    size_t count = 0;
};
