#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// Slowly mends its unit: the hull first, then the equipment.
class AutoRepairUnit : public Component {
    COMPONENT(AutoRepairUnit, Component)

public:
    void Init(Unit& owner);
    void Tick(float elapsedTime);

private:
    bool AutoRepair(float deltaTime);  // false when nothing was left to mend

    Ref<Unit> unit;
    float nextCheckRequiresRepair = 0;
    bool requiresRepair = false;
};
