#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

// An entry of the queue below: a value and the priority it is ordered by.
template <class TValue, class TPriority>
struct PriorityQueueItem {
    TValue Value{};
    TPriority Priority{};
};

// Ascending order in which NaN is lower than every number, so that a heap stays consistent.
struct LowerPriority {
    template <class T>
    bool operator()(T a, T b) const {
        return a < b || (a != a && b == b);
    }
};

// A binary heap that yields the highest priority first; for the cheapest first, enqueue negated costs. It is not
// std::priority_queue because generated universes depend on the order in which equal priorities come out.
template <class TValue, class TPriority = float, class Lower = LowerPriority>
class PriorityQueue {
public:
    using Item = PriorityQueueItem<TValue, TPriority>;

    PriorityQueue() = default;
    explicit PriorityQueue(Lower isLower) : isLower(std::move(isLower)) {}

    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    void Clear() { items.clear(); }

    void Enqueue(TValue value, TPriority priority) {
        items.push_back({std::move(value), priority});
        SiftUp(items.size() - 1);
    }

    const Item& Peek() const {
        if (items.empty()) throw std::logic_error("The queue is empty");
        return items.front();
    }

    Item Dequeue() {
        Peek();
        return RemoveAt(0);
    }

    bool Contains(const TValue& value) const { return std::ranges::find(items, value, &Item::Value) != items.end(); }

    // Removes the first equal value in storage order, if there is one.
    template <class Equal = std::equal_to<>>
    void Remove(const TValue& value, Equal equal = {}) {
        const auto found = std::ranges::find_if(items, [&](const Item& item) { return equal(value, item.Value); });
        if (found != items.end()) RemoveAt(found - items.begin());
    }

    // Storage order, not priority order.
    const Item& GetItem(int index) const { return items.at(index); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    bool VerifyQueue() const {
        for (size_t at = 1; at < items.size(); ++at)
            if (IsBelow(ParentOf(at), at)) return false;
        return true;
    }

private:
    static size_t ParentOf(size_t at) { return (at - 1) / 2; }
    bool IsBelow(size_t a, size_t b) const { return isLower(items[a].Priority, items[b].Priority); }

    Item RemoveAt(size_t at) {
        std::swap(items[at], items.back());
        Item removed = std::move(items.back());
        items.pop_back();
        if (at < items.size() && SiftUp(at) == at) SiftDown(at);
        return removed;
    }

    size_t SiftUp(size_t at) {
        for (; at > 0 && IsBelow(ParentOf(at), at); at = ParentOf(at)) std::swap(items[at], items[ParentOf(at)]);
        return at;
    }

    void SiftDown(size_t at) {
        for (size_t child; (child = 2 * at + 1) < items.size(); at = child) {
            if (child + 1 < items.size() && IsBelow(child, child + 1)) ++child;
            if (!IsBelow(at, child)) break;
            std::swap(items[at], items[child]);
        }
    }

    std::vector<Item> items;
    [[no_unique_address]] Lower isLower;
};
