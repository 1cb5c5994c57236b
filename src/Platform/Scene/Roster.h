#pragma once

#include <set>

#include "Platform/Scene/Ref.h"

// The components of one kind that are switched on, in order of creation. Each adds and removes itself.
template <class T>
std::set<Ref<T>>& Roster() {
    static std::set<Ref<T>> members;
    return members;
}
