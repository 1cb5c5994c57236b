#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>

#include "Common/RequestLine.h"
#endif

// A map from int keys to values of eight bytes, in cache lines of five entries each with their keys, for a table
// looked up thousands of times a frame and too large to stay in the caches. A FlatIntMap slot of such a value takes
// 16 bytes; here an entry takes 12, and a line is the home of a run of four consecutive keys, which it holds in
// whatever order they came, beside those of other runs: a table of units whose ids come in short runs then spans
// fewer lines, and a scan that asks for several of a run reads one. A full line passes the keys that come home to it
// on to the next. Entries leave only when the block is rebuilt (RemoveIf), so a search ends at the first line that is
// not full. It has no order, and a pointer to a value holds only until the next call that adds or removes an entry.
template <class T>
class FlatIntBuckets {
    static_assert(sizeof(T) == 8 && std::is_trivially_copyable_v<T>, "five values and their keys must fill a line");

public:
    size_t Size() const { return count; }

    T* Find(int key) {
        if (lines.empty()) return nullptr;
        for (size_t index = Home(key);; index = Next(index)) {
            Line& line = lines[index];
            if (T* value = line.Find(key)) return value;
            if (!line.IsFull()) return nullptr;
        }
    }
    const T* Find(int key) const { return const_cast<FlatIntBuckets*>(this)->Find(key); }

    // The entry of the key, made with the given value if there was none; and whether it was made. A new key goes in
    // the line where its search ended, which it has just read.
    std::pair<T*, bool> TryEmplace(int key, T value) {
        if (!lines.empty()) {
            for (size_t index = Home(key);; index = Next(index)) {
                Line& line = lines[index];
                if (T* existing = line.Find(key)) return {existing, false};
                if (line.IsFull()) continue;
                if (count < lines.size() * MostPerLine) return {&Put(line, key, value), true};
                break;
            }
        }
        return {&GrowAndPlace(key, value), true};
    }

    // A hint that the key is to be looked up or added soon: its home line is fetched meanwhile.
    void Prefetch(int key) const {
        if (!lines.empty()) RequestLine(&lines[Home(key)]);
    }

    // Rebuilds the block without the entries whose value the predicate rules out, each asked once.
    template <class Predicate>
    void RemoveIf(const Predicate& remove) {
        std::vector<bool> removed;
        size_t removing = 0;
        for (const Line& line : lines)
            for (uint32_t slot = 0; slot < line.Used; ++slot) {
                removed.push_back(remove(std::as_const(line.Values[slot])));
                removing += removed.back();
            }
        if (removing == 0) return;
        const size_t keeping = count - removing;
        size_t asked = 0;
        Rebuild(keeping == 0 ? 0 : std::bit_ceil(std::max(SmallestBlock, keeping * 2 / PerLine + 1)),
                [&](int, const T&) { return removed[asked++]; });
    }

private:
    static constexpr uint32_t PerLine = 5;
    static constexpr int RunBits = 2;  // four consecutive keys share a home line
    // It grows past four entries a line on average, four fifths full: the fuller the block, the fewer lines it spans,
    // and up to that the lines passed on seldom lengthen a search.
    static constexpr size_t MostPerLine = 4;
    static constexpr size_t SmallestBlock = 4;  // lines

    struct alignas(64) Line {
        int32_t Keys[PerLine] = {};
        uint32_t Used = 0;  // the first that many entries
        T Values[PerLine] = {};

        // All five keys are compared at once, without a branch for each; those of vacant slots are masked out.
        T* Find(int key) {
            uint32_t matches = static_cast<uint32_t>(Keys[4] == key) << 4;
#if defined(__SSE2__)
            const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Keys));
            matches |=
                static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(first, _mm_set1_epi32(key)))));
#else
            for (uint32_t slot = 0; slot < 4; ++slot) matches |= static_cast<uint32_t>(Keys[slot] == key) << slot;
#endif
            matches &= (1u << Used) - 1;
            return matches == 0 ? nullptr : &Values[std::countr_zero(matches)];
        }
        bool IsFull() const { return Used == PerLine; }
    };
    static_assert(sizeof(Line) == 64);

    // Fibonacci hashing spreads the runs of consecutive ids that the game hands out over the whole block.
    size_t Home(int key) const {
        const uint64_t run = static_cast<uint32_t>(key) >> RunBits;
        return static_cast<size_t>((run * 0x9E3779B97F4A7C15ull) >> homeShift);
    }
    size_t Next(size_t index) const { return (index + 1) & (lines.size() - 1); }

    T& Put(Line& line, int key, T value) {
        line.Keys[line.Used] = key;
        line.Values[line.Used] = value;
        ++count;
        return line.Values[line.Used++];
    }
    [[gnu::noinline]] T& GrowAndPlace(int key, T value) {
        Rebuild(std::max<size_t>(SmallestBlock, lines.size() * 2), [](int, const T&) { return false; });
        return Place(key, value);
    }
    T& Place(int key, T value) {
        size_t index = Home(key);
        while (lines[index].IsFull()) index = Next(index);
        return Put(lines[index], key, value);
    }

    // Into a block of that many lines (a power of two, or none), the entries that the predicate keeps, in the order
    // they lie.
    template <class Drop>
    void Rebuild(size_t capacity, const Drop& drop) {
        std::vector<Line> old = std::exchange(lines, std::vector<Line>(capacity));
        homeShift = capacity == 0 ? 0 : 64 - std::countr_zero(capacity);
        count = 0;
        for (const Line& line : old)
            for (uint32_t slot = 0; slot < line.Used; ++slot)
                if (!drop(line.Keys[slot], line.Values[slot])) Place(line.Keys[slot], line.Values[slot]);
    }

    std::vector<Line> lines;  // a power of two long, at most four fifths full
    size_t count = 0;
    int homeShift = 0;  // 64 less the bits of a line's index
};
