#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

// Hash containers that iterate in order of insertion, so that the same seed gives the same game. Erasing takes
// linear time. Through an iterator, a map's value is changed with `it.value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

template <class Key>
using OrderedSet = tsl::ordered_set<Key>;
