#pragma once

#include <string_view>

// How far apart two texts are, so that a new name can be kept from lying too close to one already given.
namespace LevenshteinDistance {

// The fewest insertions, deletions and substitutions that turn one text into the other. Case matters.
int Dist(std::string_view from, std::string_view to);

}  // namespace LevenshteinDistance
