#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "Platform/Scene/Ref.h"

// Sorts pairs of Refs into the order that comparing them gives (by the first's instance id, then the second's), in
// passes over the bytes of the two ids, from the lowest, that leave out every byte all the pairs share. A crowd of
// triggers finds tens of thousands of pairs on every step, and comparing them one against another took longer than
// finding them.
template <class First, class Second>
void SortByInstanceIds(std::vector<std::pair<First, Second>>& pairs) {
    using Pair = std::pair<First, Second>;
    constexpr size_t FewEnoughToCompare = 256;
    if (pairs.size() < FewEnoughToCompare) {
        std::ranges::sort(pairs);
        return;
    }
    const auto key = [](const Pair& pair) {
        return uint64_t{pair.first.GetInstanceId()} << 32 | pair.second.GetInstanceId();
    };
    constexpr int Bytes = 8;
    std::array<std::array<uint32_t, 256>, Bytes> counts{};
    for (const Pair& pair : pairs) {
        const uint64_t id = key(pair);
        for (int byte = 0; byte < Bytes; ++byte) ++counts[byte][(id >> (8 * byte)) & 0xff];
    }
    std::vector<Pair> sorted(pairs.size());
    for (int byte = 0; byte < Bytes; ++byte) {
        std::array<uint32_t, 256>& count = counts[byte];
        if (std::ranges::find(count, static_cast<uint32_t>(pairs.size())) != count.end()) continue;
        uint32_t start = 0;
        for (uint32_t& slot : count) start += std::exchange(slot, start);
        for (const Pair& pair : pairs) sorted[count[(key(pair) >> (8 * byte)) & 0xff]++] = pair;
        pairs.swap(sorted);
    }
}
