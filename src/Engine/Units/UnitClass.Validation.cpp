/*
 * Checks a unit class against its prefab and its own settings, and reports each mismatch to the
 * log. Validate is the way in: it settles whether there is a prefab to look at, then runs the
 * general checks and those for the class's unit type. The checks return nothing and change no
 * field of the class, so a problem shows up in the log alone and one finding does not keep the
 * later checks from running.
 */
#include "Engine/Units/UnitClass.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/Systems/CapacitorClass.h"
#include "Engine/UnitComponents/Systems/PwrGeneratorClass.h"
#include "Engine/UnitComponents/Systems/ShieldClass.h"
#include "Engine/UnitComponents/Systems/UnitEngineClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Spawning/UnitCargoLoadout.h"
#include "Engine/Units/Unit.h"
#include "Platform/Physics/Collider.h"

// The two early returns guard everything below: the helpers use UnitPrefab without testing it
// again, so call them only from here or after the same test. The bays are gathered once and shared
// by the three checks that walk them.
void UnitClass::Validate() const {
    if (!IsUsable) return;
    if (!UnitPrefab) {
        Log::Error("{0}: no UnitPrefab", *this);
        return;
    }
    const std::vector<Ref<ComponentBay>> bays = UnitPrefab->GetComponentsInChildren<ComponentBay>();
    ValidateNestedUnits();
    if (HasAny(unitType, UnitType::Ship | UnitType::Station)) {
        ValidateDamageCollider();
        ValidateIncorrectAmmo();
    }
    ValidatePurposes();
    ValidateComponentBays(bays);
    if (unitType == UnitType::Ship) ValidateShip(bays);
    if (unitType == UnitType::Station) ValidateStation(bays);
    ValidateActiveUnit();
}

// The prefab's own Unit is among those found, so a count of 1 passes and 2 means another lies
// beneath it.
void UnitClass::ValidateNestedUnits() const {
    if (UnitPrefab->GetComponentsInChildren<Unit>(Inactive::Include).size() > 1)
        Log::Error("Unit class {0} - contains a nested unit", *this);
}

void UnitClass::ValidateDamageCollider() const {
    if (!UnitPrefab->DamageCollider)
        Log::Error("Unit class {0} is missing a damage collider", *this);
    else if (!UnitPrefab->DamageCollider->GetObject().IsWithin(UnitPrefab->GetObject()))
        Log::Error("Unit class {0} has a damage collider that isn't a child", *this);
}

// The loadout is optional, so a class without one passes. Only equipment has to match a component;
// other cargo is accepted as it is.
void UnitClass::ValidateIncorrectAmmo() const {
    const Ref<UnitCargoLoadoutProfile> profile = GetComponent<UnitCargoLoadoutProfile>();
    if (!profile || !profile->CargoLoadout) return;
    for (const UnitCargoLoadoutItem& item : profile->CargoLoadout->Items)
        if (item.cargoClass && item.cargoClass->IsEquipment && !IsCargoClassCompatible(item.cargoClass))
            Log::Warning("UnitClass {0} has cargo class {1} which isn't compatible with any component", *this,
                         item.cargoClass->ClassName);
}

void UnitClass::ValidatePurposes() const {
    for (const ShipPurposeItem& purpose : ShipPurposes) {
        if (purpose.Effectiveness < 0)
            Log::Error("Unit class {0} has a negative ship effectiveness: {1}", *this, purpose.Effectiveness);
        // A purpose must name exactly one strategy, held as a single bit: 4 passes, while 6, which
        // is 4 and 2 together, is reported.
        const int strategy = ValueOf(purpose.factionStrategy);
        if (strategy < 0 || !IsPowerOfTwo(strategy))
            Log::Error("Unit class {0} has an unknown ship strategy: {1}", *this, purpose.factionStrategy);
    }
}

void UnitClass::ValidateComponentBays(const std::vector<Ref<ComponentBay>>& bays) const {
    if (const auto holder = UnitPrefab->GetComponent<UnitComponentHolder>()) holder->ValidateDuplicateComponentBays();
    for (const Ref<ComponentBay>& bay : bays)
        if (!bay->bayType)
            Log::Error("Unit class {0} - component bay \"{1}\" does not have a bay type", *this,
                       bay->GetObject().GetName());
}

void UnitClass::ValidateShip(const std::vector<Ref<ComponentBay>>& bays) const {
    if (!IsBarebonesShip() && UnitPrefab->ClassName != "A" && Description.empty())
        Log::Warning("{0}: has className but no description", *this);
    if (UnitPrefab->GetUnitClass() != this) Log::Error("{0}: UnitClass of prefab differs", *this);
    // From here on the rules are for barebones ships only; other ships may start with whatever is
    // fitted.
    if (!IsBarebonesShip()) return;

    for (const Ref<ComponentBay>& bay : bays) {
        const Ref<ComponentClass> fitted = bay->InitialComponentClass;
        const bool isEssential = fitted.Is<PwrGeneratorClass>() || fitted.Is<UnitEngineClass>() ||
                                 fitted.Is<CapacitorClass>() || fitted.Is<ShieldClass>();
        // An empty bay is fine, hence the test of fitted before the complaint.
        if (fitted && !isEssential)
            Log::Error(
                "{0}: Barebones ships should only have PowerGenerator / Capacitor / Engine / Shield. Found a {1}",
                *this, fitted);
    }
}

void UnitClass::ValidateStation(const std::vector<Ref<ComponentBay>>& bays) const {
    // The bay type is tested again because ValidateComponentBays only logs a missing one and
    // leaves the bay in the list. Each empty generator bay gets its own message, so two of them
    // log twice.
    for (const Ref<ComponentBay>& bay : bays)
        if (bay->bayType && bay->bayType->bayType == BayType::PowerGenerator && !bay->InitialComponentClass)
            Log::Error("Station unit class {0} should have a PowerGenerator", *this);
}

void UnitClass::ValidateActiveUnit() const {
    const std::string name = GetActiveUnitClassName();
    // An empty name means there is no prefab to look up, and is no error.
    if (name.empty()) return;
    const Ref<ActiveUnit> prefab = EngineKVO::LoadActiveUnit(name);
    if (!prefab)
        Log::Error("Unit validation error: Class {0} has an unrecognised ActiveUnit name \"{1}\"", *this, name);
    else if (!prefab->activeUnitClass)
        Log::Error("Unit validation error: Class {0} has an ActiveUnit with a null ActiveUnitClass", *this);
}
