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

// What a ship's look at every step needs of each cloud object met lately, by the object: its first gas cloud component,
// the unit that the component names and that unit's sector. The look then reads neither the component's lines nor the
// unit's, each a miss in a large universe, and only asks the entries of the two whether they still live. An entry holds
// while its component lives and no cloud's unit or sector has changed since it was made (see ForgetKnownClouds): a
// component never changes object, and a new one comes after those already there, so it is still the object's first;
// and a live component's object lives, so no other object has that address meanwhile.
struct alignas(32) KnownCloud {
    const SceneObject* Object = nullptr;
    Ref<UnitGasCloud> Cloud;
    Ref<Unit> CloudUnit;
    uint32_t SectorId = 0;  // the instance id of the unit's sector, which is what comparing two references compares
    uint32_t Stamp = 0;
};
static_assert(sizeof(KnownCloud) == 32, "two to a cache line, none across two");
constexpr int KnownCloudBits = 10;
std::array<KnownCloud, 1 << KnownCloudBits> knownClouds;
uint32_t knownCloudsStamp = 1;

// The entry for a cloud object, found again if it no longer holds; none where the object has no cloud component.
const KnownCloud* CloudOf(const SceneObject& object) {
    const uint64_t address = reinterpret_cast<uintptr_t>(&object);
    KnownCloud& known = knownClouds[(address * 0x9E3779B97F4A7C15ull) >> (64 - KnownCloudBits)];
    if (known.Object == &object && known.Stamp == knownCloudsStamp && known.Cloud) return &known;
    const Ref<UnitGasCloud> cloud = object.GetComponent<UnitGasCloud>();
    if (!cloud) return nullptr;
    const Ref<Unit> unit = cloud->GetUnit();
    known = {&object, cloud, unit, unit ? unit->GetSectorRef().GetInstanceId() : 0, knownCloudsStamp};
    return &known;
}

}  // namespace

void GasCloudHelper::ForgetKnownClouds() { ++knownCloudsStamp; }

Ref<UnitGasCloud> GasCloudHelper::GetGasCloudAtWorldPosition(Ref<Sector> sector, Vector3 position) {
    if (!sector || sector->GetUnitsByType(UnitType::GasCloud).empty()) return {};
    const LayerMask clouds = GameController::Instance()->UnitGasCloudMask;
    // Every move asks, one at a time, so one buffer serves them all.
    static std::vector<ColliderOverlap> colliders;
    sector->GetPhysicsSpace().OverlapSphere(position, 1, clouds, Triggers::Include, colliders);
    for (const ColliderOverlap& collider : colliders) {
        const KnownCloud* known = CloudOf(*collider.GetObject());
        if (known && known->CloudUnit && known->SectorId == sector.GetInstanceId()) return known->Cloud;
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
