#pragma once

#include <algorithm>
#include <deque>

// A search too heavy for one frame. Its owner advances it a slice at a time and reads it once it has finished.
class TimeSlicedSearch {
public:
    virtual ~TimeSlicedSearch() = default;

    virtual void Process(float elapsedTime) = 0;
    virtual void ProcessUntilCompletion();
    bool HasFinished() const { return hasFinished; }

    // How many items a slice may handle: at least one for any time above 0.
    static int GetBudget(float itemsPerSecond, float elapsedTime);

protected:
    bool hasFinished = false;
};

// A search that works through a queue of items.
template <class Item>
class QueuedSearch : public TimeSlicedSearch {
public:
    float GetSearchPercentageComplete() const {
        if (searchItemsInitialCount == 0) return 1;
        return 1 - static_cast<float>(searchItems.size()) / static_cast<float>(searchItemsInitialCount);
    }

protected:
    virtual float GetItemsPerSecond() const = 0;
    virtual void ProcessNextItem() = 0;

    Item TakeNextItem() {
        Item item = searchItems.front();
        searchItems.pop_front();
        return item;
    }

    std::deque<Item> searchItems;
    std::size_t searchItemsInitialCount = 0;
};

// A search that queues all its candidates at the start.
template <class Item>
class CandidateListSearch : public QueuedSearch<Item> {
public:
    void Process(float elapsedTime) override {
        for (int budget = this->GetBudget(this->GetItemsPerSecond(), elapsedTime); budget > 0; --budget) {
            if (this->searchItems.empty()) {
                this->hasFinished = true;
                return;
            }
            this->ProcessNextItem();
        }
    }

protected:
    void OnItemsQueued() {
        this->searchItemsInitialCount = this->searchItems.size();
        this->hasFinished = this->searchItems.empty();
    }
};
