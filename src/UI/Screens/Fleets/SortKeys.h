#pragma once

#include <cmath>
#include <string>

// How the fleet and property lists compare their keys: a NaN key lies below every number and equals another NaN.
namespace SortKeys {

inline int CompareFloats(float a, float b) {
    const bool nanA = std::isnan(a), nanB = std::isnan(b);
    if (nanA || nanB) return nanA == nanB ? 0 : (nanA ? -1 : 1);
    return a < b ? -1 : (b < a ? 1 : 0);
}

inline int CompareTexts(const std::string& a, const std::string& b) {
    const int result = a.compare(b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

}  // namespace SortKeys
