#pragma once

#include <iterator>
#include <optional>

// The item with the highest score; the first of them on a tie, and a default-constructed one without any. `score` is
// called once per item, in order, and may give an empty optional to rule an item out.
template <class Range, class Score>
auto BestOf(const Range& items, Score score) {
    std::iter_value_t<decltype(std::begin(items))> best{};
    std::optional<double> bestScore;
    for (const auto& item : items) {
        const std::optional<double> itemScore = score(item);
        if (itemScore && (!bestScore || *itemScore > *bestScore)) {
            best = item;
            bestScore = itemScore;
        }
    }
    return best;
}
