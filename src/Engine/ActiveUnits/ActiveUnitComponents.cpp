/*
 * Reaches the unit through the equipment holder, giving none while no holder is set, and destroys
 * the turrets' scene objects along with this component.
 */
#include "Engine/ActiveUnits/ActiveUnitComponents.h"

#include "Engine/UnitComponents/Turrets/ActiveTurret.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"

DESCRIBE(ActiveUnitComponents) {}

Ref<Unit> ActiveUnitComponents::GetUnit() const { return unitComponents ? unitComponents->GetUnit() : Ref<Unit>(); }

void ActiveUnitComponents::OnDestroyed() {
    for (const Ref<ActiveTurret>& turret : ActiveTurrets) {
        if (turret) Destroy(turret->GetObject());
    }
}
