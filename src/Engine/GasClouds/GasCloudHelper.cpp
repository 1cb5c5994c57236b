#include "Engine/GasClouds/GasCloudHelper.h"

#include <array>
#include <cstdint>

#include "Engine/Application/GameController.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitGasCloud.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"

namespace {

// The gas cloud component of each cloud object met lately, by the object, so that a ship's look at every step finds the
// cloud it is in without walking the cloud's components and reading the first line of each. An entry holds while its
// component lives: a component never changes object, and a new one comes after those already there, so it is still
// the object's first; and a live component's object lives, so no other object has that address meanwhile.
struct KnownCloud {
    const SceneObject* Object = nullptr;
    Ref<UnitGasCloud> Cloud;
};
constexpr int KnownCloudBits = 10;
std::array<KnownCloud, 1 << KnownCloudBits> knownClouds;

Ref<UnitGasCloud> CloudOf(const SceneObject& object) {
    const uint64_t address = reinterpret_cast<uintptr_t>(&object);
    KnownCloud& known = knownClouds[(address * 0x9E3779B97F4A7C15ull) >> (64 - KnownCloudBits)];
    if (known.Object == &object && known.Cloud) return known.Cloud;
    const Ref<UnitGasCloud> cloud = object.GetComponent<UnitGasCloud>();
    if (cloud) known = {&object, cloud};
    return cloud;
}

}  // namespace

Ref<UnitGasCloud> GasCloudHelper::GetGasCloudAtWorldPosition(Ref<Sector> sector, Vector3 position) {
    if (!sector || sector->GetUnitsByType(UnitType::GasCloud).empty()) return {};
    const LayerMask clouds = GameController::Instance()->UnitGasCloudMask;
    // Every move asks, one at a time, so one buffer serves them all.
    static std::vector<ColliderOverlap> colliders;
    sector->GetPhysicsSpace().OverlapSphere(position, 1, clouds, Triggers::Include, colliders);
    for (const ColliderOverlap& collider : colliders) {
        const Ref<UnitGasCloud> cloud = CloudOf(*collider.GetObject());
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
