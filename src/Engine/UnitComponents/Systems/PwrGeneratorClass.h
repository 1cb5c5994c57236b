/*
 * Holds a generator's output rate, from which its name and price are derived and which
 * PwrGeneratorComponent reads at each recharge tick.
 */
#pragma once

#include "Engine/UnitComponents/ComponentClass.h"

// Defines a power generator.
class PwrGeneratorClass : public ComponentClass {
    COMPONENT(PwrGeneratorClass, ComponentClass)

public:
    float PowerGenRate = 100;  // energy per second

    std::string GetFriendlyName() const override;
    int CalculateCost() const override;

protected:
    Ref<ComponentBase> AddComponentTo(SceneObject& target) const override;
};
