/*
 * Names, prices and instantiates a generator, with PowerGenRate as the one input to name and
 * price.
 */
#include "Engine/UnitComponents/Systems/PwrGeneratorClass.h"

#include "Engine/UnitComponents/Systems/PwrGeneratorComponent.h"

DESCRIBE(PwrGeneratorClass) { schema.Fields(FIELD(PowerGenRate)); }

std::string PwrGeneratorClass::GetFriendlyName() const { return Format("Generator {0:N2}", PowerGenRate); }

int PwrGeneratorClass::CalculateCost() const {
    constexpr float costPower = 2.82f;
    constexpr float costMinCharge = -10;
    constexpr float costMin = 500;
    constexpr int costMax = 100'000'000;
    // The default rate of 100 gives 60^2.82 + 500, about 103,900 before rounding. The cap applies
    // to the rounded cost.
    return std::min(RoundUpCost(std::pow(0.5f * PowerGenRate - costMinCharge, costPower) + costMin), costMax);
}

Ref<ComponentBase> PwrGeneratorClass::AddComponentTo(SceneObject& target) const {
    return target.AddComponent<PwrGeneratorComponent>();
}
