#include "Engine/Cargo/DeployableUnitCargoClass.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

namespace {

constexpr float DeployedUnitSpacing = 10;

}  // namespace

DESCRIBE(DeployableUnitCargoClass) {}

Ref<Unit> DeployableUnitCargoClass::GetUnitPrefab() const {
    const Ref<CargoClass> kit = GetComponent<CargoClass>();
    return kit && kit->RelatedPrefab ? kit->RelatedPrefab->GetComponent<Unit>() : nullptr;
}

bool DeployableUnitCargoClass::CanDeploy(const Sector& sector, Vector3 sectorPosition, Ref<Unit>& blockingUnit) const {
    blockingUnit = FindBlockingUnit(sector, sectorPosition);
    return !blockingUnit;
}

Ref<Unit> DeployableUnitCargoClass::FindBlockingUnit(const Sector& sector, Vector3 sectorPosition) const {
    const Ref<Unit> prefab = GetUnitPrefab();
    if (!prefab || !UnitExtensions::IsStation(*prefab)) return {};
    const GameSettings& settings = GameSettings::Current();
    const float radius = prefab->GetUnitClass()->GetShieldRingRadius();

    if (!UnitExtensions::IsTurret(*prefab)) {
        for (const Ref<Unit>& station : sector.GetUnitsByType(UnitType::Station)) {
            const float clearance =
                UnitExtensions::IsTurret(*station) ? 0 : settings.CargoDeployMinDistanceFromDockableStations;
            if (IsUnitBlockingDeployment(sectorPosition, *station, radius + clearance)) return station;
        }
    }
    for (const Ref<Unit>& gate : sector.GetUnitsByType(UnitType::Wormhole))
        if (IsUnitBlockingDeployment(sectorPosition, *gate, radius + settings.CargoDeployMinDistanceFromWormhole))
            return gate;
    return {};
}

bool DeployableUnitCargoClass::IsUnitBlockingDeployment(Vector3 sectorPosition, const Unit& unit,
                                                        float requiredDistance) {
    return Distance(unit.GetSectorPosition(), sectorPosition) - unit.GetUnitClass()->GetShieldRingRadius() <
           requiredDistance;
}

Ref<Unit> DeployableUnitCargoClass::DeployUnit(Sector& sector, Vector3 sectorPosition, Ref<Unit> deployingUnit) const {
    Unit& prefab = *GetUnitPrefab();
    const Ref<Unit> deployed = WorldHelper::SpawnUnitAndInstallComponentsAtSafePosition(
        prefab, sector, sectorPosition, DeployedUnitSpacing, true, UnitExtensions::IsStation(prefab));
    if (!deployed || !deployingUnit) return deployed;
    deployed->SetFaction(deployingUnit->GetFaction());
    if (const Ref<CargoBayComponent> hold = deployingUnit->GetCargoBayComponent())
        hold->AddToCargo(*GetComponent<CargoClass>(), -1);
    return deployed;
}
