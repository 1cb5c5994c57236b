/*
 * Works out what a unit is worth and turns a destroyed one into loot and debris. GenerateLoot
 * leads to DropLoot, which picks cargo classes and quantities, and CreateLootItem then scatters
 * each as a container near the wreck. The static CreateCargoItem does the spawning: it initialises
 * a copy of the prefab, fills in its cargo and only then puts it into the sector. Dropping loot
 * needs the unit to be in a sector still, so it has to happen before cleanup.
 */
#include "Engine/Units/Unit.h"

#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Spawning/UnitLootData.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Geometry.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Platform/Physics/Rigidbody.h"

namespace {

constexpr float LootScatterDegrees = 60;

}  // namespace

float Unit::GetMaxHealth() const {
    // Most units are no container, and the bit on the line already read says so without reading the component's.
    return MayBeGateOrContainer() && CargoComponent && GetUnitType() == UnitType::Cargo
               ? CargoComponent->GetHealthBasedOnVolume()
               : unitClass->maxHealth;
}

int Unit::CalculateCurrentMoneyValue(bool includeCargo, bool includeComponents) const {
    // Summed in 64 bits and clamped once at the end, so that large parts cannot overflow on the
    // way. A cost of 1000, a hull of 500 and repairs of 2000 come to -500, which is returned as 0.
    int64_t value = unitClass->BaseCost;
    value += unitClass->CalculateDefaultHullValue(*EngineKVO::Instance()->EconomySettings);
    if (destructable) value -= destructable->GetHullRepairCost();
    if (components && includeComponents) value += components->GetCurrentComponentsMoneyValue(false);
    if (includeCargo && GetCargoBayComponent()) value += GetCargoBayComponent()->CalculateCargoValue();
    return std::max(SaturateToInt(value), 0);
}

int Unit::CalculateCurrentHullValue(const EngineEconomySettings& economySettings) const {
    return destructable ? unitClass->CalculateHullValue(destructable->GetCurrentHealth(), economySettings) : 0;
}

void Unit::GenerateLoot() {
    if (!unitClass) return;
    if (engine->GetWorld()->GenerateUnitLoot) DropLoot();
    if (GameSettings::Current().DestroyedUnitsCreateDebris && UnitExtensions::IsStationOrShip(*this) && GetSector())
        unitClass->CreateDebris(*engine, *GetSector(), GetSectorPosition());
}

void Unit::DropLoot() {
    if (const Ref<UnitLootData> lootData = GetComponent<UnitLootData>()) {
        for (const UnitLootItem& item : lootData->LootItems) {
            // With a probability of 0.25, a draw of 0.3 skips the item and a draw of 0.1 keeps it.
            if (Random::Generator().NextFloat() >= item.SpawnProbability) continue;
            // The bound is passed one above the maximum, as for a range that leaves out its end: 2
            // to 5 goes in as 2 and 6.
            const int quantity = Random::Range(item.MinQuantity, item.MaxQuantity + 1);
            if (quantity > 0) CreateLootItem(item.cargoClass, quantity);
        }
        // Loot data replaces the general salvage even when its list is empty or every draw fails.
        return;
    }
    const std::vector<Ref<CargoClass>>& salvage = GameSettings::Current().LootableCargoClasses;
    // The class draws by position in the settings' list, so the order of that list matters.
    for (size_t i = 0; i < salvage.size(); ++i) CreateLootItem(salvage[i], unitClass->DrawLootQuantity(i));
}

Ref<Cargo> Unit::CreateLootItem(Ref<CargoClass> cargoClass, int quantity) {
    // CreateCargoItem dereferences the sector, so a unit without one has to stop here.
    if (!GetSector()) {
        Log::Error("{0}: Attempting to create cargo item with null scene", *this);
        return {};
    }
    // With a shield ring of 50, the container appears 10 to 20 away. The same direction then
    // serves for the push, which sends it outwards.
    const float distance = Random::Range(0.2f, 0.4f) * unitClass->GetShieldRingRadius();
    const Vector3 direction = Maths::RandomXZDirection();
    const Ref<Cargo> cargo = CreateCargoItem(cargoClass, quantity, GetSectorPosition() + direction * distance);
    if (cargo && isActiveInEngine && cargo->GetUnit()->rBody) ApplyCargoForces(direction, *cargo->GetUnit()->rBody);
    return cargo;
}

Ref<Cargo> Unit::CreateCargoItem(Ref<CargoClass> cargoClass, int quantity, Vector3 sectorPosition) const {
    return CreateCargoItem(cargoClass, *engine->CargoContainerPrefab, quantity, *GetSector(), sectorPosition);
}

Ref<Cargo> Unit::CreateCargoItem(Ref<CargoClass> cargoClass, Cargo& prefab, int quantity, Sector& sector,
                                 Vector3 sectorPosition) {
    if (!cargoClass) {
        Log::Error("Cannot create cargo item. Null cargo class");
        return {};
    }
    Unit& unit = SpawnAdrift(*prefab.GetComponent<Unit>(), sector, sectorPosition);
    // Init has looked up the Cargo component by now, so the prefab must carry one.
    Cargo& cargo = *unit.CargoComponent;
    cargo.Expires = true;
    cargo.SetCargoClass(cargoClass);
    cargo.Quantity = quantity;
    cargo.SetSpawnTime();
    // Follows the class and the quantity, from which the volume comes.
    cargo.SetHealthBasedOnVolume();
    unit.SetSector(sector);
    return cargo;
}

Unit& Unit::SpawnAdrift(const Unit& prefab, Sector& sector, Vector3 sectorPosition) {
    Unit& unit = *Instantiate(prefab, sector.GetObject());
    unit.GetObject().SetLocalPosition(sectorPosition);
    unit.GetObject().SetLocalRotation(Random::Rotation());
    // Parents are not searched for, so the caller has to set the sector itself.
    unit.Init(false);
    return unit;
}

void Unit::ApplyCargoForces(Vector3 spawnDirection, Rigidbody& body) {
    const GameSettings& settings = GameSettings::Current();
    const float maxSpin =
        Random::Range(settings.LootContainerMinAngularVelocity, settings.LootContainerMaxAngularVelocity);
    const Vector3 axis = Random::Rotation() * Axis::Forward;
    // The drawn maximum is scaled down again: with 2 drawn and a random value of 0.25 the spin is
    // 0.5, so the lower setting is no floor for the result.
    body.SetAngularVelocity(axis * Random::Value() * maxSpin);

    // Turns this method's own copy of the direction by up to 60 degrees either way; the caller's
    // is untouched.
    Geometry::RotateVectorRandomlyXY(spawnDirection, -LootScatterDegrees, LootScatterDegrees);
    body.AddForce(spawnDirection * Random::Range(settings.LootSpawnMinForce, settings.LootSpawnMaxForce));
}
