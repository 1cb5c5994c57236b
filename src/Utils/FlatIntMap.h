#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

// How a FlatIntMap lays out its slots. Packed slots lie one after another; a slot of its own line suits large values
// in a table too large to stay in the caches: a key found in its home slot then costs one line, not the two that a
// slot across a line boundary spans. The order of the entries is the same either way. Packed runs are packed slots
// in lines of their own, where a line is the home of a run of consecutive keys: for a table too large to stay in
// the caches whose keys are asked for in runs, as the game numbers the units of a sector one after another and a scan
// finds them together. Its entries lie in another order.
enum class FlatSlots { Packed, OnePerLine, PackedRuns };

// A map from int keys to values in one block of memory, for lookups made thousands of times a frame, where a
// node-based map spends its time waiting for memory. It has no order: ForEach visits the entries as they lie. A
// pointer to a value holds only until the next call that adds or erases an entry.
template <class T, FlatSlots Layout = FlatSlots::Packed>
class FlatIntMap {
public:
    size_t Size() const { return count; }
    bool Empty() const { return count == 0; }

    T* Find(int key) {
        const size_t index = IndexOf(key);
        return index == Missing ? nullptr : &slots[index].Value;
    }
    const T* Find(int key) const { return const_cast<FlatIntMap*>(this)->Find(key); }
    bool Contains(int key) const { return IndexOf(key) != Missing; }

    // A hint that the key is to be looked up or added soon: the memory of its first slot is fetched meanwhile, so
    // that a long run of such calls a few keys ahead waits on memory for many keys at once.
    void Prefetch(int key) const {
        if (!slots.empty()) __builtin_prefetch(&slots[Home(key)]);
    }

    // The entry of the key, made with the given value if there was none; and whether it was made.
    std::pair<T*, bool> TryEmplace(int key, T value) {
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
        for (size_t next = (hole + 1) & mask; slots[next].Used; next = (next + 1) & mask) {
            // An entry may fill the hole only if its home does not lie between the hole and it.
            if (((next - Home(slots[next].Key)) & mask) >= ((next - hole) & mask)) {
                slots[hole] = std::move(slots[next]);
                hole = next;
            }
        }
        slots[hole] = Slot{};
        --count;
        return true;
    }

    void Clear() {
        slots.clear();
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
            if (slots[i].Used && remove(slots[i].Key, std::as_const(slots[i].Value))) {
                removed[i] = true;
                ++removing;
            }
        if (removing == 0) return;
        std::vector<Slot> kept;
        kept.reserve(count - removing);
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].Used && !removed[i]) kept.push_back(std::move(slots[i]));
        slots.clear();
        count = 0;
        if (kept.empty()) return;
        slots.resize(std::bit_ceil(std::max<size_t>(16, kept.size() * 2)));
        for (Slot& slot : kept) Place(slot.Key, std::move(slot.Value));
    }

    // Calls visit(key, value) for every entry, in no particular order.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        for (const Slot& slot : slots)
            if (slot.Used) visit(slot.Key, slot.Value);
    }

private:
    static constexpr size_t LineBytes = 64;
    struct PlainSlot {
        int Key = 0;
        bool Used = false;
        T Value{};
    };
    // Packed runs round a slot up to a power of two, so that whole slots tile a line.
    static constexpr size_t SlotAlignment = Layout == FlatSlots::OnePerLine   ? LineBytes
                                            : Layout == FlatSlots::PackedRuns ? std::bit_ceil(sizeof(PlainSlot))
                                                                              : alignof(PlainSlot);
    struct alignas(SlotAlignment) Slot : PlainSlot {};
    static_assert(Layout == FlatSlots::Packed || sizeof(Slot) == SlotAlignment, "a slot must fill its alignment");
    static_assert(sizeof(Slot) <= LineBytes || Layout == FlatSlots::Packed, "the value must fit in a line");
    static constexpr size_t Missing = SIZE_MAX;
    // Consecutive keys that share a home line; 1 but for packed runs.
    static constexpr size_t Run = Layout == FlatSlots::PackedRuns ? LineBytes / sizeof(Slot) : 1;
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
            if (!slot.Used) return Missing;
            if (slot.Key == key) return index;
        }
    }

    T& Place(int key, T value) {
        size_t index = Home(key);
        while (slots[index].Used) index = (index + 1) & (slots.size() - 1);
        slots[index] = Slot{{key, true, std::move(value)}};
        ++count;
        return slots[index].Value;
    }

    void Rehash(size_t capacity) {
        Block old = std::exchange(slots, Block(capacity));
        count = 0;
        for (Slot& slot : old)
            if (slot.Used) Place(slot.Key, std::move(slot.Value));
    }

    Block slots;  // a power of two long, at most half full
    size_t count = 0;
};
