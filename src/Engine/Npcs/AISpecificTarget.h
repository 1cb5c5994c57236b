#pragma once

#include "Platform/Scene/Ref.h"

class Unit;

// A unit that the running order wants attacked, hostile or not.
struct AISpecificTarget {
    Ref<Unit> unit;
    float AdditionalPriority = 0;
    bool IgnoreDistanceForIntercept = false;
};
