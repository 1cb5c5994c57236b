#pragma once

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

#include "Platform/Scene/Ref.h"

// The objects of one kind by id. The first object to claim an id keeps it.
template <class T>
class Registry {
public:
    bool Add(int id, Ref<T> object) { return objects.try_emplace(id, object).second; }
    void Replace(int id, Ref<T> object) { objects[id] = object; }

    // False when the id is free or belongs to another object.
    bool Remove(int id, Ref<T> object) {
        const auto found = objects.find(id);
        if (found == objects.end() || found->second != object) return false;
        objects.erase(found);
        return true;
    }

    Ref<T> Find(int id) const {
        const auto found = objects.find(id);
        return found == objects.end() ? Ref<T>() : found->second;
    }

    int Count() const { return static_cast<int>(objects.size()); }

    // The objects that still exist, in order of id.
    std::vector<Ref<T>> All() const {
        std::vector<std::pair<int, Ref<T>>> entries(objects.begin(), objects.end());
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Ref<T>> result;
        result.reserve(entries.size());
        for (const auto& entry : entries) {
            if (entry.second) result.push_back(entry.second);
        }
        return result;
    }

    // The first unused id from the counter on; the counter moves past it. An id is never negative, the mark of an
    // object yet to be registered, which no save keeps: a counter below 0, as only a damaged file can leave it, or
    // one that has run past the last id, goes on from `restart`.
    int TakeFreeId(int& counter, int restart) const {
        if (counter < 0) counter = restart;
        while (objects.contains(counter)) counter = Next(counter, restart);
        const int id = counter;
        counter = Next(id, restart);
        return id;
    }

private:
    std::unordered_map<int, Ref<T>> objects;

    static int Next(int id, int restart) { return id == std::numeric_limits<int>::max() ? restart : id + 1; }
};
