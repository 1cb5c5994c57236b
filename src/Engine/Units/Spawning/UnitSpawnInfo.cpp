/*
 * Puts a unit into its starting condition: installed components first, then the hull, then the
 * optional recharge, and the shield facings last.
 */
#include "Engine/Units/Spawning/UnitSpawnInfo.h"

#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"

DESCRIBE_RECORD(ComponentBaySpawnData) { schema.Fields(FIELD(TargetBay), FIELD(InitialCondition)); }

DESCRIBE(UnitSpawnInfo) {
    schema.Fields(FIELD(componentBaySpawnData), FIELD(InitialHullNormalized), FIELD(ShieldNormalizedValues),
                  FIELD(StartWithChargedComponents));
}

// Needs a UnitComponentHolder on the same object, as the result is dereferenced unchecked; the
// other overload takes the holder from the caller.
void UnitSpawnInfo::Apply() const { Apply(*GetComponent<UnitComponentHolder>()); }

void UnitSpawnInfo::Apply(UnitComponentHolder& holder) const {
    for (const ComponentBaySpawnData& data : componentBaySpawnData)
        if (data.TargetBay && data.TargetBay->GetInstalledComponent())
            data.TargetBay->GetInstalledComponent()->SetHealthNormalized(data.InitialCondition);
    holder.GetUnit()->GetDestructable()->SetHealthNormalized(InitialHullNormalized);
    if (StartWithChargedComponents) holder.FullyRechargeComponents();

    if (!holder.shieldComponent) return;
    // The shorter of the two counts wins: four values set facings 0 to 3 and leave the rest as
    // they are, while surplus values are ignored.
    const int facings = std::min(ShieldComponent::FacingCount, static_cast<int>(ShieldNormalizedValues.size()));
    for (int facing = 0; facing < facings; ++facing)
        holder.shieldComponent->SetNormalizedShieldPoints(facing, ShieldNormalizedValues[facing]);
}
