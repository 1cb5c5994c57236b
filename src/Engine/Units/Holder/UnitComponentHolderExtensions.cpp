/*
 * Builds a unit's display name and sums up the condition of its equipment, reading everything from
 * the holder passed in and changing nothing.
 */
#include "Engine/Units/Holder/UnitComponentHolderExtensions.h"

#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

namespace UnitComponentHolderExtensions {

// Only a ship with a name of its own gets more than its class. Class Falcon and name Dawn give
// Falcon class "Dawn", or Falcon "Dawn" when shortName is set.
std::string GetClassAndName(const UnitComponentHolder& holder, bool shortName) {
    const Unit& unit = *holder.GetUnit();
    const std::string className = unit.GetClassAndSeriesName();
    if (!UnitExtensions::IsShip(unit) || holder.GetShipName().empty()) return className;
    return Format("{0} {1}\"{2}\"", className, shortName ? "" : "class ", holder.GetShipName());
}

bool AnyComponentDamaged(const UnitComponentHolder& holder) { return holder.AnyComponentDamaged(); }

// The comparison is strict, so damage of exactly 0.25 does not pass a threshold of 0.25. A holder
// without components gives false.
bool AnyComponentDamaged(const UnitComponentHolder& holder, float damageNormalizedThreshold) {
    return std::ranges::any_of(holder.GetUnitComponents(), [&](Ref<ComponentBase> component) {
        return component->GetNormalizedDamage() > damageNormalizedThreshold;
    });
}

// A unit without a shield reads 0, just like one whose shield is drained.
float GetShieldHealthNormalized(const UnitComponentHolder& holder) {
    return holder.shieldComponent ? holder.shieldComponent->GetNormalizedShieldCharge() : 0;
}

}  // namespace UnitComponentHolderExtensions
