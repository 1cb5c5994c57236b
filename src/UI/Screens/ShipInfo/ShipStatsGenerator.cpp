/*
 * Builds the stat rows for a unit class from its definition and from the components its prefab's
 * bays start with. refresh collects the bays once, and FirstStock searches that list for each kind
 * of equipment. Some rows appear only when their equipment is found, while others fall back to
 * zero or a dash, so a class without a prefab still gets a shorter list.
 */
#include "UI/Screens/ShipInfo/ShipStatsGenerator.h"

#include "Common/Units/UnitType.h"
#include "Engine/Factions/Faction.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/Systems/CapacitorClass.h"
#include "Engine/UnitComponents/Systems/PassengerModuleClass.h"
#include "Engine/UnitComponents/Systems/PwrGeneratorClass.h"
#include "Engine/UnitComponents/Systems/ShieldClass.h"
#include "Engine/UnitComponents/Systems/UnitEngineClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangarBay.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Format.h"
#include "Utils/Helper.h"

DESCRIBE(ShipStatsGenerator) {}

namespace {

// The stock class of the first bay that holds one of kind T.
template <class T>
Ref<T> FirstStock(const std::vector<Ref<ComponentBay>>& bays) {
    // Bay order decides when several bays hold the kind: the later ones are neither shown nor
    // added up.
    for (const Ref<ComponentBay>& bay : bays)
        if (const Ref<T> stock = bay->InitialComponentClass.As<T>()) return stock;
    return nullptr;
}

std::string Percent(float fraction) { return Format("{0:P1}", fraction); }

// Counts descendants at any depth but not the object itself: two bays as children, one with a
// further bay beneath it, give 3.
int CountHangarBayObjects(const SceneObject& object) {
    int count = 0;
    for (const Ref<SceneObject>& child : object.GetChildren()) {
        if (child->GetComponent<UnitHangarBay>()) ++count;
        count += CountHangarBayObjects(*child);
    }
    return count;
}

}  // namespace

void ShipStatsGenerator::refresh() {
    if (!Item) return;
    const UnitClass& unitClass = *Item;
    const Ref<Unit> prefab = unitClass.UnitPrefab;
    std::vector<Ref<ComponentBay>> bays;
    // Bays on inactive objects count too. Without a prefab the list stays empty and each
    // FirstStock search below returns null.
    if (prefab) bays = prefab->GetObject().GetComponentsInChildren<ComponentBay>(Inactive::Include);

    const std::string manufacturer = unitClass.Manufacturer ? unitClass.Manufacturer->GetShortNameElseLong() : "-";
    AddStat("Manufacturer", manufacturer);
    AddStat("Avg. Price", static_cast<float>(unitClass.SaleCost), 0);
    AddStat("Hull Strength", unitClass.maxHealth, 0);
    if (const Ref<ShieldClass> shield = FirstStock<ShieldClass>(bays)) AddStat("Shields", shield->Capacities[0], 0);
    AddStat("Cost to Repair", Percent(unitClass.RepairCostMultiplier));
    if (unitClass.unitType == UnitType::Ship) {
        const Ref<UnitEngineClass> engine = FirstStock<UnitEngineClass>(bays);
        // A ship with no stock engine keeps its speed row, at 0. The prefab is needed as well
        // because the mass comes from it.
        const float speed = engine && prefab ? engine->CalculateMaxSpeed(unitClass.Drag, prefab->Mass) : 0.f;
        AddStat("Max Speed", speed, 1);
        AddStat("Turn Rate", unitClass.turnRate, 1);
    }
    if (prefab) {
        if (const Ref<UnitComponentHolder> holder = prefab->GetObject().GetComponent<UnitComponentHolder>())
            AddStat("Cargo Space", holder->CargoCapacity, 0);
    }
    if (const Ref<CapacitorClass> capacitor = FirstStock<CapacitorClass>(bays))
        AddStat("Capacitor", capacitor->Capacity, 0);
    if (const Ref<PwrGeneratorClass> generator = FirstStock<PwrGeneratorClass>(bays))
        AddStat("Pwr Gen Rate", generator->PowerGenRate, 0);
    const Ref<PassengerModuleClass> passengers = FirstStock<PassengerModuleClass>(bays);
    AddStat("Passenger Capacity", static_cast<float>(passengers ? passengers->PassengerCapacity : 0), 0);
    AddStat("Repair Facilities", Helper::BoolToYesNo(unitClass.HasRepairFacilities));
    // The multiplier is the part of the price still paid, so 0.8 becomes a discount fraction of
    // 0.2.
    if (unitClass.HasRepairFacilities)
        AddStat("Repair Facilities Discount", Percent(1 - unitClass.RepairFacilitiesCostMultiplier));
    AddStat("Hangar Bays", static_cast<float>(prefab ? CountHangarBayObjects(prefab->GetObject()) : 0), 0);
}
