#pragma once

#include "Platform/Scene/Component.h"

// The base of whatever steers a unit.
class UnitController : public Component {
    COMPONENT(UnitController, Component)

public:
    UnitController() : Component(SlotGroup::TickedParts) {}  // followed on every tick of the unit it steers
};
