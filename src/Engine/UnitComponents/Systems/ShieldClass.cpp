/*
 * Names, prices and totals a shield from its facing capacities. Name and price follow the first
 * facing, the bow, while the total covers all six.
 */
#include "Engine/UnitComponents/Systems/ShieldClass.h"

#include <numeric>

#include "Engine/UnitComponents/Systems/ShieldComponent.h"

DESCRIBE(ShieldClass) {
    schema.Fields(FIELD(Capacities), FIELD(RegenEnergyCost), FIELD(RegenRateMultiplier),
                  FIELD(ShieldRestoreMultiplier));
}

std::string ShieldClass::GetFriendlyName() const { return Format("Shield {0:N0}", Capacities.front()); }

int ShieldClass::CalculateCost() const {
    constexpr float costPower = 1.8f;
    constexpr float baseCharge = 25;
    constexpr float baseCost = 1750;
    // A bow capacity of 125 gives 100^1.8 + 1750, about 5,731 before rounding.
    return RoundUpCost(std::pow(Capacities.front() - baseCharge, costPower) + baseCost);
}

// The 0.f keeps the sum in float; a plain 0 would cut every partial sum to an integer.
float ShieldClass::CalculateTotalCapacity() const { return std::accumulate(Capacities.begin(), Capacities.end(), 0.f); }

Ref<ComponentBase> ShieldClass::AddComponentTo(SceneObject& target) const {
    return target.AddComponent<ShieldComponent>();
}
