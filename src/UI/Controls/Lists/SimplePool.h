#pragma once

#include <deque>

#include "Utils/RigObjectHelper.h"

// Copies of a widget that are handed out and taken back. Showing and hiding them is up to the user.
template <class T>
class SimplePool {
public:
    Ref<T> Prefab;
    Ref<SceneObject> PoolRoot;

    const std::vector<Ref<T>>& GetActiveItems() const { return activeItems; }

    void AddItemsToPool(int count) {
        for (int made = 0; made < count; ++made)
            inactiveItems.push_back(RigObjectHelper::InstantiateAndGetComponent(*Prefab, PoolRoot));
    }

    Ref<T> GetOrCreateItem() {
        std::erase_if(inactiveItems, [](const Ref<T>& item) { return !item; });
        if (inactiveItems.empty()) AddItemsToPool(1);
        activeItems.push_back(inactiveItems.front());
        inactiveItems.pop_front();
        return activeItems.back();
    }

    void RepoolItem(Ref<T> item) {
        if (std::erase(activeItems, item) > 0 && item) inactiveItems.push_back(item);
    }

private:
    std::vector<Ref<T>> activeItems;
    std::deque<Ref<T>> inactiveItems;
};
