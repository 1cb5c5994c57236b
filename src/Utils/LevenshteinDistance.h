#pragma once

#include <string_view>

namespace LevenshteinDistance {

// The fewest insertions, deletions and substitutions that turn one text into the other. Case matters.
int Dist(std::string_view from, std::string_view to);

}  // namespace LevenshteinDistance
