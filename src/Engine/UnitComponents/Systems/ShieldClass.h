#pragma once

#include <array>

#include "Engine/UnitComponents/ComponentClass.h"

// Defines a shield. Its six facings run clockwise from the bow, 60 degrees each.
class ShieldClass : public ComponentClass {
    COMPONENT(ShieldClass, ComponentClass)

public:
    static constexpr int FacingCount = 6;

    std::array<float, FacingCount> Capacities{};  // 0: no shield on that facing
    float RegenEnergyCost = 1.5f;                 // energy per shield point
    float RegenRateMultiplier = 10;
    float ShieldRestoreMultiplier = 1;

    std::string GetFriendlyName() const override;
    int CalculateCost() const override;
    float CalculateTotalCapacity() const;

protected:
    Ref<ComponentBase> AddComponentTo(SceneObject& target) const override;
};
