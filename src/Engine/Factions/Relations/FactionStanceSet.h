#pragma once

#include <cstdint>

// A faction's stances towards the factions that the game makes, by each one's place from the first generated id,
// holding only those that are not Neutral. A large universe has a thousand factions, and one of them is at war with
// or allied to some nine of those at a time, seldom more than twenty: a table of all the places would be mostly
// Neutral, five lines a faction and a third of a megabyte in all, which the frame's other reads push out of the
// caches between two checks. Here a stance is sixteen bits, its place above a two-bit code, kept in order of place;
// the first LocalCapacity lie in the set itself, and a set that holds more keeps them all on the heap.
class FactionStanceSet {
public:
    static constexpr int PlaceLimit = 1 << 14;  // places from 0 up to this fit beside a code
    static constexpr int LocalCapacity = 19;
    static constexpr std::uint8_t Neutral = 0;  // the code of every place that the set does not hold
    static constexpr std::uint8_t CodeMask = 3;

    FactionStanceSet() = default;
    FactionStanceSet(const FactionStanceSet& other);
    FactionStanceSet& operator=(const FactionStanceSet& other);
    ~FactionStanceSet() { delete[] heap; }

    // The code at a place in 0..PlaceLimit, Neutral if none.
    [[gnu::always_inline]] std::uint8_t Get(int place) const {
        const std::uint16_t* entries = count <= LocalCapacity ? local : heap;
        const unsigned wanted = static_cast<unsigned>(place);
        // In order of place: a halving search whose steps do not branch on the stances.
        unsigned first = 0, length = count;
        while (length > 1) {
            const unsigned half = length / 2;
            if (static_cast<unsigned>(entries[first + half] >> 2) <= wanted) first += half;
            length -= half;
        }
        if (length == 0 || static_cast<unsigned>(entries[first] >> 2) != wanted) return Neutral;
        return static_cast<std::uint8_t>(entries[first] & CodeMask);
    }
    // Neutral forgets the place.
    void Set(int place, std::uint8_t code);

    int Count() const { return count; }

private:
    std::uint16_t* Entries() { return count <= LocalCapacity ? local : heap; }

    std::uint16_t count = 0;
    std::uint16_t local[LocalCapacity] = {};  // the first holds the heap's capacity once the set is there
    std::uint16_t* heap = nullptr;
};

static_assert(sizeof(FactionStanceSet) == 48);
