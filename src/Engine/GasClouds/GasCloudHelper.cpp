#include "Engine/GasClouds/GasCloudHelper.h"

#include "Engine/Application/GameController.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitGasCloud.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"

Ref<UnitGasCloud> GasCloudHelper::GetGasCloudAtWorldPosition(Ref<Sector> sector, Vector3 position) {
    if (!sector || sector->GetUnitsByType(UnitType::GasCloud).empty()) return {};
    const LayerMask clouds = GameController::Instance()->UnitGasCloudMask;
    // Every move asks, one at a time, so one buffer serves them all.
    static std::vector<ColliderOverlap> colliders;
    sector->GetPhysicsSpace().OverlapSphere(position, 1, clouds, Triggers::Include, colliders);
    for (const ColliderOverlap& collider : colliders) {
        const Ref<UnitGasCloud> cloud = collider.GetObject()->GetComponent<UnitGasCloud>();
        if (cloud && cloud->GetUnit() && cloud->GetUnit()->GetSector() == sector) return cloud;
    }
    return {};
}

void GasCloudHelper::FindGasCloudForUnitsInSector(Sector& sector) {
    if (sector.GetUnitsByType(UnitType::GasCloud).empty()) return;
    for (UnitType type : {UnitType::Ship, UnitType::Station, UnitType::Cargo, UnitType::Wormhole, UnitType::Asteroid}) {
        FindGasCloudForUnitsOfType(sector, type);
    }
}

void GasCloudHelper::FindGasCloudForUnitsOfType(Sector& sector, UnitType unitType) {
    for (const Ref<Unit>& unit : sector.GetUnitsByType(unitType)) unit->UpdateGasCloud();
}
