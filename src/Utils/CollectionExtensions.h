#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "Math/Maths.h"
#include "Math/Random.h"

// Random choice and small conveniences over containers. Where there is nothing to give, they give a default value.
// Seeds reproduce universes through these, so the number and order of their draws must not change.
namespace CollectionExtensions {

template <class Range>
using ElementOf = std::ranges::range_value_t<Range>;

template <class Range>
ElementOf<Range> GetRandom(const Range& range, RandomGenerator& random = Random::Generator()) {
    if (std::empty(range)) return {};
    return *std::next(std::begin(range), random.Next(static_cast<int>(std::size(range))));
}

// Among the first `count` elements.
template <class T>
T GetRandom(const std::vector<T>& list, int count) {
    return list.empty() ? T{} : list.at(Random::Range(0, count));
}

// What takes part in a weighted choice has a Weight or a GetWeight(), or points to something that has.
template <class T>
float WeightOf(const T& element) {
    if constexpr (std::is_arithmetic_v<T>)
        return static_cast<float>(element);
    else if constexpr (requires { element.GetWeight(); })
        return element.GetWeight();
    else if constexpr (requires { element.Weight; })
        return element.Weight;
    else
        return WeightOf(*element);
}

// The first index whose running sum of weights reaches the draw; -1 for an empty list. With no generator given, the
// shared one is used. A list of one takes no draw.
template <class List>
int GetRandomWeightedIndex(const List& list, RandomGenerator* random = nullptr, int count = -1) {
    if (count < 0) count = static_cast<int>(std::size(list));
    if (count <= 1) return count - 1;

    float sum = 0;
    for (int i = 0; i < count; ++i) sum += WeightOf(list[i]);
    const float draw = sum * (random ? random->NextFloat() : Random::Value());

    float reached = 0;
    for (int i = 0; i < count - 1; ++i)
        if (reached += WeightOf(list[i]); !(draw > reached)) return i;
    return count - 1;
}

template <class List>
ElementOf<List> ItemOrDefault(const List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : ElementOf<List>{};
}

template <class List>
ElementOf<List> GetRandomWeighted(const List& list, int count = -1) {
    return ItemOrDefault(list, GetRandomWeightedIndex(list, nullptr, count));
}

template <class List>
ElementOf<List> GetRandomWeighted(const List& list, RandomGenerator& random, int count = -1) {
    return ItemOrDefault(list, GetRandomWeightedIndex(list, &random, count));
}

// Each place is filled by a draw from the elements not yet placed, which keep their order.
template <class T>
void Shuffle(std::vector<T>& list, RandomGenerator& random = Random::Generator()) {
    for (auto place = list.begin(); place != list.end(); ++place) {
        const auto chosen = place + random.Next(static_cast<int>(list.end() - place));
        std::rotate(place, chosen, chosen + 1);
    }
}

template <class Range, class T>
int IndexOf(const Range& range, const T& item) {
    const auto found = std::find(std::begin(range), std::end(range), item);
    return found == std::end(range) ? -1 : static_cast<int>(std::distance(std::begin(range), found));
}

template <class Range, class T>
bool Contains(const Range& range, const T& item) {
    return std::find(std::begin(range), std::end(range), item) != std::end(range);
}

// Removes the first equal element, and tells whether there was one.
template <class T, class Item>
bool Remove(std::vector<T>& list, const Item& item) {
    const int index = IndexOf(list, item);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

// Wraps round at both ends. With no current item it gives the first.
template <class T>
T GetNextItem(const std::vector<T>& list, int step, const std::type_identity_t<T>& current) {
    if (list.empty()) return {};
    if constexpr (!std::is_arithmetic_v<T> && requires { !current; })
        if (!current) return list.front();
    return list[Maths::WrapValue(IndexOf(list, current) + step, 0, static_cast<int>(list.size()))];
}

template <class Map>
typename Map::mapped_type GetItemOrDefault(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

template <class T>
void TrimNulls(std::vector<T>& list) {
    std::erase_if(list, [](const T& element) { return !element; });
}

}  // namespace CollectionExtensions
