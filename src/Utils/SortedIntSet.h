#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

// A set of ints kept sorted in one block of memory, for small sets that are asked far more often than they change:
// a search reads a few neighbouring cache lines, where a node-based set follows a pointer to a node of its own at
// every step. It iterates in ascending order, as a std::set does.
class SortedIntSet {
public:
    using key_type = int;
    using value_type = int;
    using const_iterator = std::vector<int>::const_iterator;
    using iterator = const_iterator;

    SortedIntSet() = default;
    SortedIntSet(std::initializer_list<int> values) {
        for (const int value : values) insert(value);
    }

    // The place of the value, and whether it was added.
    std::pair<const_iterator, bool> insert(int value) {
        if (IsAtHint(value)) return {values.begin() + static_cast<std::ptrdiff_t>(hint), false};
        const auto place = std::ranges::lower_bound(values, value);
        hint = static_cast<size_t>(place - values.begin());
        if (place != values.end() && *place == value) return {place, false};
        return {values.insert(place, value), true};
    }
    void insert(std::initializer_list<int> added) {
        for (const int value : added) insert(value);
    }
    size_t erase(int value) {
        const auto place = std::ranges::lower_bound(values, value);
        if (place == values.end() || *place != value) return 0;
        values.erase(place);
        return 1;
    }
    bool contains(int value) const { return IsAtHint(value) || std::ranges::binary_search(values, value); }
    size_t count(int value) const { return contains(value) ? 1 : 0; }

    size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }
    void clear() { values.clear(); }
    const_iterator begin() const { return values.begin(); }
    const_iterator end() const { return values.end(); }

    friend bool operator==(const SortedIntSet& a, const SortedIntSet& b) { return a.values == b.values; }

private:
    // Whether the value lies where the last insert looked. Most inserts repeat the one before (the sightings of one
    // scan share their sector), and in a large set the search reads several lines that a busy frame has evicted,
    // where the hint reads one. Holding the value there is proof enough, however the set has changed since.
    bool IsAtHint(int value) const { return hint < values.size() && values[hint] == value; }

    std::vector<int> values;
    size_t hint = 0;  // written only by insert, so that asking from several threads at once stays safe
};
