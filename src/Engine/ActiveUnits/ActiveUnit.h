#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnitShip;

// What is seen and heard of a unit while its sector is active.
class ActiveUnit : public Component {
    COMPONENT(ActiveUnit, Component)

public:
    Ref<ActiveUnitShip> GetActiveUnitShip() const;
    void PropelFromWormhole();
    void UpdateFxVisibility();
};
