/*
 * Computes the edit distance over decoded characters, not bytes, in a single table row that each
 * character of `from` overwrites.
 */
#include "Utils/LevenshteinDistance.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "Platform/Text/Strings.h"

int LevenshteinDistance::Dist(std::string_view from, std::string_view to) {
    const std::u32string target = Strings::Decode(to);
    std::vector<int> row(target.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (char32_t character : Strings::Decode(from)) {
        int diagonal = row[0]++;
        for (size_t i = 1; i < row.size(); ++i) {
            const int substituted = diagonal + (target[i - 1] != character);
            // row[i] is still the cell above, row[i - 1] already the new one to the left; the old
            // row[i] becomes the next diagonal.
            diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, substituted}));
        }
    }
    return row.back();
}
