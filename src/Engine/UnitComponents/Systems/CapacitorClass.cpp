/*
 * Names, prices and creates capacitors from their capacity.
 */
#include "Engine/UnitComponents/Systems/CapacitorClass.h"

#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/UnitComponents/Systems/CapacitorComponent.h"

DESCRIBE(CapacitorClass) { schema.Fields(FIELD(Capacity)); }

std::string CapacitorClass::GetFriendlyName() const {
    return Format("Capacitor {0}", TextFormattingHelper::FormatNumberThousands(Capacity));
}

int CapacitorClass::CalculateCost() const {
    constexpr float costPower = 1.32f;
    constexpr float costMinCharge = 300;
    constexpr float costMin = 100;
    // Capacity 300 costs just costMin, 100. Capacity 1300 gives about 9120 + 100, rounded up to
    // 9225. Below 300 the power has no real value.
    return RoundUpCost(std::pow(Capacity - costMinCharge, costPower) + costMin);
}

Ref<ComponentBase> CapacitorClass::AddComponentTo(SceneObject& target) const {
    return target.AddComponent<CapacitorComponent>();
}
