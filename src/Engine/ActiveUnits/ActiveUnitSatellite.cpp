/*
 * Turns the antenna at a steady rate whatever the frame rate, once its unit is built.
 */
#include "Engine/ActiveUnits/ActiveUnitSatellite.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Units/Unit.h"

namespace {
constexpr float SatelliteTurningDistance = 1500;
}

DESCRIBE(ActiveUnitSatellite) { schema.Fields(REQUIRED(activeUnit), REQUIRED(RotateTarget), FIELD(RotationRate)); }

void ActiveUnitSatellite::OnUpdate() {
    const Ref<Unit> unit = activeUnit->GetUnit();
    // Until the camera distance is first measured it is MaxFloat, which keeps the antenna still.
    if (activeUnit->GetLastDistanceFromCamera() >= SatelliteTurningDistance || !unit || unit->IsUnderConstruction())
        return;
    RotateTarget->Rotate(Euler(0, RotationRate * Time::Delta(), 0));
}
