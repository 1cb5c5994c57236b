#pragma once

#include "Platform/Scene/Component.h"

class ComponentBay;
class UnitComponentHolder;

// The condition in which the equipment of one bay starts.
struct ComponentBaySpawnData {
    RECORD(ComponentBaySpawnData);

    Ref<ComponentBay> TargetBay;
    float InitialCondition = 1;  // 0..1
};

// The condition in which a unit placed in a scenario starts.
class UnitSpawnInfo : public Component {
    COMPONENT(UnitSpawnInfo, Component)

public:
    std::vector<ComponentBaySpawnData> componentBaySpawnData;
    float InitialHullNormalized = 1;
    std::vector<float> ShieldNormalizedValues = std::vector<float>(6);  // by facing; set after the recharge
    bool StartWithChargedComponents = true;

    void Apply() const;
    void Apply(UnitComponentHolder& holder) const;
};
