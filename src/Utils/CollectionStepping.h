#pragma once

#include <vector>

#include "Math/Maths.h"
#include "Utils/CollectionExtensions.h"

// Stepping through a list by arrows, round from either end.
namespace CollectionExtensions {

// The item `step` places on from `current`, wrapping round at both ends, as the arrows beside a list pick. From an
// item that is not in the list the count starts one place before the first. The list must not be empty.
template <class T>
T StepFrom(const std::vector<T>& list, const std::type_identity_t<T>& current, int step) {
    return list[Maths::WrapValue(IndexOf(list, current) + step, 0, static_cast<int>(list.size()))];
}

}  // namespace CollectionExtensions
