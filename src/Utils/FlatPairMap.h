#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A map from 64-bit keys, as Helper::OrderedPairId makes of two ids, to values in one block of memory, for lookups made
// many times a frame in a table too large to stay in the caches: a key found in its home slot costs one line, where a
// hash map of nodes waited on its bucket and then on its node. Each slot is a power of two long, so that none lies
// across two lines. It has no order and cannot be walked. A pointer to a value holds only until the next entry is
// added.
template <class T>
class FlatPairMap {
public:
    std::size_t Size() const { return count + (vacantKeyEntry ? 1 : 0); }

    const T* Find(std::uint64_t key) const {
        if (key == VacantKey) return vacantKeyEntry ? &*vacantKeyEntry : nullptr;
        if (slots.empty()) return nullptr;
        const std::size_t mask = slots.size() - 1;
        for (std::size_t index = Home(key);; index = (index + 1) & mask) {
            const Slot& slot = slots[index];
            if (slot.Key == key) return &slot.Value;
            if (slot.Key == VacantKey) return nullptr;
        }
    }

    T& InsertOrAssign(std::uint64_t key, T value) {
        if (key == VacantKey) return vacantKeyEntry.emplace(std::move(value));
        if ((count + 1) * 2 > slots.size()) Rehash(slots.empty() ? MinSlots : slots.size() * 2);
        Slot& slot = slots[IndexFor(key)];
        if (slot.Key == VacantKey) {
            slot.Key = key;
            ++count;
        }
        slot.Value = std::move(value);
        return slot.Value;
    }

    void Clear() {
        slots.clear();
        count = 0;
        vacantKeyEntry.reset();
    }

private:
    // The key that marks a vacant slot: the pair of two ids of -1. Should it ever be stored, it is kept apart.
    static constexpr std::uint64_t VacantKey = ~std::uint64_t{0};
    static constexpr std::size_t MinSlots = 16;

    struct Entry {
        std::uint64_t Key = VacantKey;
        T Value{};
    };
    struct alignas(std::bit_ceil(sizeof(Entry))) Slot : Entry {};
    static_assert(sizeof(Slot) <= 64, "a slot must fit in a line");

    // Fibonacci hashing: the pairs of the game's ids differ mostly in their low bits of each half.
    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(slots.size())));
    }

    // The slot that holds the key, or the vacant one where it would go.
    std::size_t IndexFor(std::uint64_t key) const {
        const std::size_t mask = slots.size() - 1;
        std::size_t index = Home(key);
        while (slots[index].Key != key && slots[index].Key != VacantKey) index = (index + 1) & mask;
        return index;
    }

    void Rehash(std::size_t capacity) {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(capacity));
        for (Slot& slot : old)
            if (slot.Key != VacantKey) {
                Slot& placed = slots[IndexFor(slot.Key)];
                placed.Key = slot.Key;
                placed.Value = std::move(slot.Value);
            }
    }

    std::vector<Slot> slots;  // a power of two long, at most half full
    std::size_t count = 0;    // of the slots in use
    std::optional<T> vacantKeyEntry;
};
