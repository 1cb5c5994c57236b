#pragma once

#include "Platform/Scene/Component.h"

// The steering and banking of a ship in the active sector.
class ActiveUnitShip : public Component {
    COMPONENT(ActiveUnitShip, Component)

public:
    float GetCurrentTurn() const;
};
