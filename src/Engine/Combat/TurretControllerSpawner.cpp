#include "Engine/Combat/TurretControllerSpawner.h"

#include "Common/Units/AutoTurretFireMode.h"
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

DESCRIBE(TurretControllerSpawner) {}

void TurretControllerSpawner::SpawnTurretNpcs(EngineKVO& engine) {
    engine.EnumerateUnitsWithPredicate(AutomateTurrets,
                                       [](Unit& unit) { return ShouldAutomateTurrets(unit) && !unit.GetNpcPilot(); });
}

bool TurretControllerSpawner::ShouldAutomateTurrets(Ref<Unit> unit) {
    return unit && UnitExtensions::IsStationOrShip(*unit) && !unit->GetUnitClass()->IsPilottable && unit->GetFaction();
}

void TurretControllerSpawner::AutomateTurrets(Unit& unit) {
    SetupAutoTurretModule(unit);
    unit.GetComponents()->SetConventionalTurretsAutoFire(true);
}

void TurretControllerSpawner::SetupAutoTurretModule(Unit& unit) {
    UnitComponentHolder& holder = *unit.GetComponents();
    holder.InitAutoTurretModuleIfNull();
    holder.GetAutoTurretModule()->SetFireMode(AutoTurretFireMode::AnyTarget);
}
