/*
 * Waits, frame by frame, until the unit's holder has been initialised, then adds the ammunition
 * and removes itself.
 */
#include "Engine/Units/Spawning/AddUnitProjectileAmmo.h"

#include "Engine/Units/Holder/UnitComponentHolder.h"

DESCRIBE(AddUnitProjectileAmmo) { schema.Fields(FIELD(AutoApply), FIELD(CountMultiplier), FIELD(IgnoreBayCapacity)); }

void AddUnitProjectileAmmo::OnCreated() { unitComponents = GetComponent<UnitComponentHolder>(); }

void AddUnitProjectileAmmo::OnUpdate() {
    // With AutoApply off the component stays idle until it is switched on.
    if (!AutoApply || !unitComponents || !unitComponents->HasInit()) return;
    unitComponents->AddDefaultProjectileAmmo(CountMultiplier, IgnoreBayCapacity);
    Destroy(*this);
}
