#pragma once

#include <memory>
#include <vector>

#include "Platform/Scene/Ref.h"

class Fleet;
class Unit;

// The ships and fleets that a new order is for.
class NewOrderTarget {
public:
    static std::shared_ptr<NewOrderTarget> CreateFromUnits(const std::vector<Ref<Unit>>& units);
    static std::shared_ptr<NewOrderTarget> CreateFromFleets(const std::vector<Ref<Fleet>>& fleets);
};
