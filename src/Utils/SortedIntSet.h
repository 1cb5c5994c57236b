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
        const auto place = std::ranges::lower_bound(values, value);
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
    bool contains(int value) const { return std::ranges::binary_search(values, value); }
    size_t count(int value) const { return contains(value) ? 1 : 0; }

    size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }
    void clear() { values.clear(); }
    const_iterator begin() const { return values.begin(); }
    const_iterator end() const { return values.end(); }

    friend bool operator==(const SortedIntSet&, const SortedIntSet&) = default;

private:
    std::vector<int> values;
};
