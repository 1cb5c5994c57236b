#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// Slowly mends its unit: the hull first, then the equipment.
class AutoRepairUnit : public Component {
    COMPONENT(AutoRepairUnit, Component)

public:
    void Init(Unit& owner);
    // Returns the time until which it has nothing to do, so that its holder need not look at it before then:
    // minus infinity while it is mending.
    float Tick(float elapsedTime);

private:
    bool AutoRepair(float deltaTime);  // false when nothing was left to mend

    Ref<Unit> unit;
    float nextCheckRequiresRepair = 0;
    bool requiresRepair = false;
};
