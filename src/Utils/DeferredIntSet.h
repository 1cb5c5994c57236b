#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// A set of ints for an index that is added to far more often than it is read. An insert appends the value after the
// sorted ones, and what was appended is sorted in when the set is next read, or once as much has been appended as
// the set already held. An insert so writes the one line at the end of the block, where a tree of nodes reads a line
// for each level it descends and a sorted block moves its tail. It reads as a std::set does: each value once, in
// ascending order. A read may sort in what was appended, so a set is read from one thread at a time; an insert or
// erase leaves no iterator valid.
class DeferredIntSet {
public:
    using key_type = int;
    using value_type = int;
    using const_iterator = std::vector<int>::const_iterator;
    using iterator = const_iterator;

    void insert(int value) {
        values.push_back(value);
        if (values.size() - sorted > std::max(MinAppended, sorted)) Settle();
    }
    size_t erase(int value) {
        Settle();
        const auto place = std::ranges::lower_bound(values, value);
        if (place == values.end() || *place != value) return 0;
        values.erase(place);
        --sorted;
        return 1;
    }
    void clear() {
        values.clear();
        sorted = 0;
    }

    bool contains(int value) const {
        Settle();
        return std::ranges::binary_search(values, value);
    }
    size_t count(int value) const { return contains(value) ? 1 : 0; }
    size_t size() const {
        Settle();
        return values.size();
    }
    bool empty() const { return values.empty(); }
    const_iterator begin() const {
        Settle();
        return values.begin();
    }
    const_iterator end() const {
        Settle();
        return values.end();
    }

private:
    // Fewer appended values than this are left unsorted until a read: a small set is sorted in no more often than a
    // large one.
    static constexpr size_t MinAppended = 16;

    void Settle() const {
        if (sorted == values.size()) return;
        const auto appended = values.begin() + static_cast<std::ptrdiff_t>(sorted);
        std::sort(appended, values.end());
        std::inplace_merge(values.begin(), appended, values.end());
        // A value given more than once now lies beside its twins.
        values.erase(std::unique(values.begin(), values.end()), values.end());
        sorted = values.size();
    }

    mutable std::vector<int> values;  // the first `sorted` ascending and each once; after them, the appended
    mutable size_t sorted = 0;
};
