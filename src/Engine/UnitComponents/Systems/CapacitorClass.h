#pragma once

#include "Engine/UnitComponents/ComponentClass.h"

// Defines a capacitor, the only energy store of a unit.
class CapacitorClass : public ComponentClass {
    COMPONENT(CapacitorClass, ComponentClass)

public:
    float Capacity = 100;

    std::string GetFriendlyName() const override;
    int CalculateCost() const override;

protected:
    Ref<ComponentBase> AddComponentTo(SceneObject& target) const override;
};
