/*
 * Copies and updates a sorted array of packed stances that lives either inside the object or on
 * the heap. The count alone decides which storage is in use, so an operation that crosses
 * LocalCapacity has to move the entries in the same step.
 */
#include "Engine/Factions/Relations/FactionStanceSet.h"

#include <algorithm>
#include <stdexcept>

FactionStanceSet::FactionStanceSet(const FactionStanceSet& other) { *this = other; }

FactionStanceSet& FactionStanceSet::operator=(const FactionStanceSet& other) {
    if (this == &other) return *this;
    delete[] heap;
    heap = nullptr;
    count = other.count;
    std::copy(std::begin(other.local), std::end(other.local), local);
    if (count > LocalCapacity) {
        // The new block is exactly as large as the count, so the next insertion into the copy will
        // grow it.
        local[0] = count;
        heap = new std::uint16_t[count];
        std::copy(other.heap, other.heap + count, heap);
    }
    return *this;
}

void FactionStanceSet::Set(int place, std::uint8_t code) {
    if (place < 0 || place >= PlaceLimit) throw std::out_of_range("A stance's place lies beyond the set");
    code &= CodeMask;
    std::uint16_t* entries = Entries();
    std::uint16_t* end = entries + count;
    const auto key = static_cast<std::uint16_t>(place << 2);
    // The key has code 0, so it sorts at or before the entry for its place whatever code that
    // holds. Place 5 with code 2 is stored as 22, and the search for 20 finds it.
    std::uint16_t* at = std::lower_bound(entries, end, key);
    const bool held = at != end && (*at >> 2) == place;
    if (held && code != Neutral) {
        *at = static_cast<std::uint16_t>(key | code);
        return;
    }
    if (held) {
        std::copy(at + 1, end, at);
        --count;
        // Reached on going from 20 entries to 19. Entries() would now read the local array, so it
        // must be filled; this also overwrites the capacity kept in local[0].
        if (count == LocalCapacity) {  // back into the set
            std::copy(heap, heap + count, local);
            delete[] heap;
            heap = nullptr;
        }
        return;
    }
    if (code == Neutral) return;
    const auto offset = at - entries;
    if (count < LocalCapacity || (count > LocalCapacity && count < local[0])) {
        std::copy_backward(at, end, end + 1);
        *at = static_cast<std::uint16_t>(key | code);
        ++count;
        return;
    }
    // Full: onto a larger block of the heap, or onto the heap for the first time.
    const int capacity = count * 2;
    // The old entries are copied around the gap before their block is freed. The first move takes
    // 19 entries into room for 38.
    auto* grown = new std::uint16_t[capacity];
    std::copy(entries, at, grown);
    grown[offset] = static_cast<std::uint16_t>(key | code);
    std::copy(at, end, grown + offset + 1);
    delete[] heap;
    heap = grown;
    ++count;
    local[0] = static_cast<std::uint16_t>(capacity);
}
