#pragma once

#include "Platform/Scene/Component.h"

// Makes one unit of a scenario heavier or lighter than its kind.
class UnitCustomMass : public Component {
    COMPONENT(UnitCustomMass, Component)

public:
    float Multiplier = 1;
};
