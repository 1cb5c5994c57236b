#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/RequestLine.h"

// How a FlatIntMap lays out its slots. Packed slots lie one after another; a slot of its own line suits large values
// in a table too large to stay in the caches: a key found in its home slot then costs one line, not the two that a
// slot across a line boundary spans. The order of the entries is the same either way. Packed runs are packed slots
// in lines of their own, where a line is the home of a run of consecutive keys: for a table too large to stay in
// the caches whose keys are asked for in runs, as the game numbers the units of a sector one after another and a scan
// finds them together. Its entries lie in another order. Keyed runs are packed runs whose slots keep no flag of their
// own: a vacant slot holds a negative key, so only keys from zero up may be stored, as the game's ids are, and a value
// of 28 bytes fills half a line with its key.
enum class FlatSlots { Packed, OnePerLine, PackedRuns, KeyedRuns };

// The side of a FlatIntMap that has none.
struct NoFlatSide {};

// A map from int keys to values in one block of memory, for lookups made thousands of times a frame, where a
// node-based map spends its time waiting for memory. It has no order: ForEach visits the entries as they lie. A
// pointer to a value holds only until the next call that adds or erases an entry. A map may keep beside each value a
// side value that is read seldom, in a block of its own with the same places, so that the slots that are read often
// stay small: a side is made empty with its entry, and moves with it.
template <class T, FlatSlots Layout = FlatSlots::Packed, class Side = NoFlatSide>
class FlatIntMap {
    static constexpr bool HasSide = !std::is_same_v<Side, NoFlatSide>;
    static constexpr bool Keyed = Layout == FlatSlots::KeyedRuns;

public:
    size_t Size() const { return count; }
    bool Empty() const { return count == 0; }

    T* Find(int key) {
        const size_t index = IndexOf(key);
        return index == Missing ? nullptr : &slots[index].Value;
    }
    const T* Find(int key) const { return const_cast<FlatIntMap*>(this)->Find(key); }
    bool Contains(int key) const { return IndexOf(key) != Missing; }

    // The side of the entry whose value this is, found in the map.
    Side& SideOf(const T& value)
        requires HasSide
    {
        const auto offset = reinterpret_cast<const char*>(&value) - reinterpret_cast<const char*>(slots.data());
        return sides[static_cast<size_t>(offset) / sizeof(Slot)];
    }
    const Side& SideOf(const T& value) const
        requires HasSide
    {
        return const_cast<FlatIntMap*>(this)->SideOf(value);
    }

    // A hint that the key is to be looked up or added soon: the memory of its first slot is fetched meanwhile, so
    // that a long run of such calls a few keys ahead waits on memory for many keys at once.
    void Prefetch(int key) const {
        if (!slots.empty()) RequestLine(&slots[Home(key)]);
    }

    // The entry of the key, made with the given value if there was none; and whether it was made.
    std::pair<T*, bool> TryEmplace(int key, T value) {
        if constexpr (Keyed)
            if (key < 0) throw std::invalid_argument("a map of keyed slots holds no negative key");
        if (T* existing = Find(key)) return {existing, false};
        if ((count + 1) * 2 > slots.size()) Rehash(std::max<size_t>(16, slots.size() * 2));
        return {&Place(key, std::move(value)), true};
    }

    // Room for that many entries in all, so that adding up to them moves nothing.
    void Reserve(size_t entries) {
        const size_t needed = std::bit_ceil(std::max<size_t>(16, entries * 2));
        if (needed > slots.size()) Rehash(needed);
    }

    T& InsertOrAssign(int key, T value) {
        const auto [entry, made] = TryEmplace(key, value);
        if (!made) *entry = std::move(value);
        return *entry;
    }

    // True when there was an entry. The entries after it in its run move back to close the gap, so that no search
    // ever needs a marker for an erased slot.
    bool Erase(int key) {
        size_t hole = IndexOf(key);
        if (hole == Missing) return false;
        const size_t mask = slots.size() - 1;
        for (size_t next = (hole + 1) & mask; IsUsed(slots[next]); next = (next + 1) & mask) {
            // An entry may fill the hole only if its home does not lie between the hole and it.
            if (((next - Home(slots[next].Key)) & mask) >= ((next - hole) & mask)) {
                slots[hole] = std::move(slots[next]);
                if constexpr (HasSide) sides[hole] = std::move(sides[next]);
                hole = next;
            }
        }
        slots[hole] = Slot{};
        if constexpr (HasSide) sides[hole] = Side{};
        --count;
        return true;
    }

    void Clear() {
        slots.clear();
        if constexpr (HasSide) sides.clear();
        count = 0;
    }

    // Rebuilds the block without the entries whose value the predicate rules out.
    template <class Predicate>
    void RemoveIf(const Predicate& remove) {
        RemoveEntriesIf([&](int, const T& value) { return remove(value); });
    }

    // The same, asking with each entry's key and value, once for each.
    template <class Predicate>
    void RemoveEntriesIf(const Predicate& remove) {
        // Asked first and rebuilt only when some go: most trims remove nothing.
        std::vector<bool> removed(slots.size());
        size_t removing = 0;
        for (size_t i = 0; i < slots.size(); ++i)
            if (IsUsed(slots[i]) && remove(slots[i].Key, std::as_const(slots[i].Value))) {
                removed[i] = true;
                ++removing;
            }
        if (removing == 0) return;
        const size_t keeping = count - removing;
        Block old = std::exchange(slots, Block{});
        SideBlock oldSides = std::exchange(sides, SideBlock{});
        count = 0;
        if (keeping == 0) return;
        Allocate(std::bit_ceil(std::max<size_t>(16, keeping * 2)));
        for (size_t i = 0; i < old.size(); ++i)
            if (IsUsed(old[i]) && !removed[i]) Move(old, oldSides, i);
    }

    // Calls visit(key, value) for every entry, in no particular order.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        for (const Slot& slot : slots)
            if (IsUsed(slot)) visit(slot.Key, slot.Value);
    }

private:
    static constexpr size_t LineBytes = 64;
    struct FlaggedSlot {
        int Key = 0;
        bool Used = false;
        T Value{};
    };
    struct KeyedSlot {
        int Key = -1;  // vacant
        T Value{};
    };
    using PlainSlot = std::conditional_t<Keyed, KeyedSlot, FlaggedSlot>;
    // Packed runs round a slot up to a power of two, so that whole slots tile a line.
    static constexpr size_t SlotAlignment = Layout == FlatSlots::OnePerLine ? LineBytes
                                            : Layout == FlatSlots::PackedRuns || Keyed
                                                ? std::bit_ceil(sizeof(PlainSlot))
                                                : alignof(PlainSlot);
    struct alignas(SlotAlignment) Slot : PlainSlot {};
    static_assert(Layout == FlatSlots::Packed || sizeof(Slot) == SlotAlignment, "a slot must fill its alignment");
    static_assert(sizeof(Slot) <= LineBytes || Layout == FlatSlots::Packed, "the value must fit in a line");
    static constexpr size_t Missing = SIZE_MAX;
    // Consecutive keys that share a home line; 1 but for packed runs.
    static constexpr size_t Run = Layout == FlatSlots::PackedRuns || Keyed ? LineBytes / sizeof(Slot) : 1;
    static constexpr int RunBits = std::countr_zero(Run);
    static_assert(Run <= 8);

    // The block begins a line, so that a run of slots fills one.
    template <class U>
    struct LineAllocator {
        using value_type = U;
        LineAllocator() = default;
        template <class V>
        LineAllocator(const LineAllocator<V>&) {}
        U* allocate(size_t n) { return static_cast<U*>(::operator new(n * sizeof(U), std::align_val_t{LineBytes})); }
        void deallocate(U* block, size_t) { ::operator delete(block, std::align_val_t{LineBytes}); }
        friend bool operator==(const LineAllocator&, const LineAllocator&) { return true; }
    };
    using Block = std::vector<Slot, LineAllocator<Slot>>;
    struct NoSideBlock {
        size_t size() const { return 0; }
    };
    using SideBlock = std::conditional_t<HasSide, std::vector<Side>, NoSideBlock>;

    static bool IsUsed(const Slot& slot) {
        if constexpr (Keyed)
            return slot.Key >= 0;
        else
            return slot.Used;
    }

    // Fibonacci hashing spreads the consecutive ids that the game hands out over the whole block: one by one, or for
    // packed runs, run by run, each run's keys lying side by side in its line.
    // A block holds at least 16 slots, and so at least two runs.
    size_t Home(int key) const {
        const uint32_t bits = static_cast<uint32_t>(key);
        const uint64_t mixed = static_cast<uint64_t>(bits / Run) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> (64 - std::countr_zero(slots.size()) + RunBits)) * Run + bits % Run;
    }

    size_t IndexOf(int key) const {
        if (slots.empty()) return Missing;
        for (size_t index = Home(key);; index = (index + 1) & (slots.size() - 1)) {
            const Slot& slot = slots[index];
            if (!IsUsed(slot)) return Missing;
            if (slot.Key == key) return index;
        }
    }

    // The new entry's side is empty.
    T& Place(int key, T value) {
        size_t index = Home(key);
        while (IsUsed(slots[index])) index = (index + 1) & (slots.size() - 1);
        if constexpr (Keyed)
            slots[index] = Slot{{key, std::move(value)}};
        else
            slots[index] = Slot{{key, true, std::move(value)}};
        ++count;
        return slots[index].Value;
    }

    // Places the entry at `index` of the old blocks, with its side.
    void Move(Block& old, SideBlock& oldSides, size_t index) {
        T& placed = Place(old[index].Key, std::move(old[index].Value));
        if constexpr (HasSide) SideOf(placed) = std::move(oldSides[index]);
    }

    void Allocate(size_t capacity) {
        slots = Block(capacity);
        if constexpr (HasSide) sides = SideBlock(capacity);
    }

    void Rehash(size_t capacity) {
        Block old = std::exchange(slots, Block{});
        SideBlock oldSides = std::exchange(sides, SideBlock{});
        Allocate(capacity);
        count = 0;
        for (size_t i = 0; i < old.size(); ++i)
            if (IsUsed(old[i])) Move(old, oldSides, i);
    }

    Block slots;                            // a power of two long, at most half full
    [[no_unique_address]] SideBlock sides;  // as long as the slots, with a map's sides
    size_t count = 0;
};
