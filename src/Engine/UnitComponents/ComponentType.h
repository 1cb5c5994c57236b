#pragma once

#include "Platform/Scene/Component.h"

// A category of equipment. It limits how many of its kind one unit carries and ranks them in the recharge order.
class ComponentType : public Component {
    COMPONENT(ComponentType, Component)

public:
    bool AllowSell = true;
    bool CanBeDamaged = true;
    bool CanSetUserPower = true;
    std::string Description;
    std::string FriendlyName;
    bool InitialAutoChargeValue = true;
    int MaxCount = 100;
    int MinCount = 0;
    int RechargePriority = 0;

    bool AllowsOneMoreThan(int installedCount) const;
};
