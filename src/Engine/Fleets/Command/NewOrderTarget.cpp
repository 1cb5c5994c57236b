/*
 * Gathers the ships and fleets picked for an order and sums up their abilities in flags. The
 * factories fill the ordered lists and the faction, then CompileAllOrderedUnits derives the full
 * unit list, the sectors, the ids and the flags from them. These are not refreshed afterwards. The
 * list getters filter copies on each call, while the flags, the ids and the IsSingle checks keep
 * describing the moment of creation.
 */
#include "Engine/Fleets/Command/NewOrderTarget.h"

#include <algorithm>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Fleets/ActiveOrders/ActiveRepairOrders.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

namespace {

template <class T>
void AppendDistinct(std::vector<Ref<T>>& list, Ref<T> item) {
    // Skips null and keeps the order of first appearance. The search is linear, which suits short
    // lists.
    if (item && std::ranges::find(list, item) == list.end()) list.push_back(item);
}

// Works on its own copy, so the stored list keeps the destroyed units.
std::vector<Ref<Unit>> SurvivingUnits(std::vector<Ref<Unit>> units) {
    std::erase_if(units, [](const Ref<Unit>& unit) { return !unit || !unit->IsValidAndNotDestroyed(); });
    return units;
}

}  // namespace

std::shared_ptr<NewOrderTarget> NewOrderTarget::CreateFromUnits(const std::vector<Ref<Unit>>& units) {
    const auto target = std::make_shared<NewOrderTarget>();
    target->orderedUnits = units;
    for (const Ref<Unit>& unit : units) {
        // Picking one ship of a fleet brings in the whole fleet, once. Picking A and B out of a
        // fleet of A, B and C gives one ordered fleet and no unit without a fleet.
        if (const Ref<Fleet> fleet = UnitExtensions::GetFleet(*unit))
            AppendDistinct(target->orderedFleets, fleet);
        else
            target->unitsWithoutFleet.push_back(unit);
    }
    // The first unit speaks for the whole selection. An empty list throws here, because at()
    // checks its range.
    target->faction = units.at(0)->GetFaction();
    target->CompileAllOrderedUnits();
    return target;
}

std::shared_ptr<NewOrderTarget> NewOrderTarget::CreateFromFleets(const std::vector<Ref<Fleet>>& fleets) {
    const auto target = std::make_shared<NewOrderTarget>();
    target->orderedFleets = fleets;
    // As with units, the first fleet sets the faction and an empty list throws.
    target->faction = fleets.at(0)->GetFaction();
    target->CompileAllOrderedUnits();
    return target;
}

std::shared_ptr<NewOrderTarget> NewOrderTarget::CreateFromFleets(Fleet& fleet) {
    return CreateFromFleets(std::vector{Ref(fleet)});
}

// Runs once, after the ordered lists are filled. The flags and sectors only accumulate, so a
// second run would not clear earlier findings.
void NewOrderTarget::CompileAllOrderedUnits() {
    allUnits = orderedUnits;
    for (const Ref<Unit>& unit : orderedUnits) AppendDistinct(sectors, unit->GetSector());
    for (const Ref<Fleet>& fleet : orderedFleets) {
        anyFleetHasHomeBase |= fleet->IsHomeBaseValid();
        for (const Ref<UnitComponentHolder>& ship : fleet->GetShips())
            if (ship) allUnits.push_back(ship->GetUnit());
        AppendDistinct(sectors, fleet->GetSector());
    }
    // A ship picked by itself and also present through its fleet is summed up twice. That changes
    // nothing, since the flags are combined with and/or and the ids form a set.
    for (const Ref<Unit>& unit : allUnits) Summarise(*unit);
}

void NewOrderTarget::Summarise(Unit& unit) {
    const bool hasTractorBeam = UnitExtensions::HasTractorBeam(unit);
    allOrderedUnitIds.insert(unit.GetUniqueId());
    // The "all" flags start true and one unfit unit turns them off for good. The "any" flags start
    // false and one fit unit turns them on.
    allUnitsMobile &= unit.IsMobile();
    allUnitsCanDock &= unit.CanDock();
    anyUnitArmed |= unit.IsArmed();
    anyUnitIsDocked |= unit.IsDocked();
    anyUnitHasTractorBeam |= hasTractorBeam;
    // Laser and tractor beam must be on the same ship. One ship with a laser beside another with a
    // beam does not count as mining equipment.
    anyUnitHasMiningEquipment |= hasTractorBeam && UnitExtensions::HasMiningLaser(unit);
    anyUnitCanTransportPassengers |= UnitExtensions::UnitHasPassengerCapacity(unit);
}

std::vector<Ref<Unit>> NewOrderTarget::GetOrderedUnits() const { return SurvivingUnits(orderedUnits); }

std::vector<Ref<Unit>> NewOrderTarget::GetUnitsWithoutFleet() const { return SurvivingUnits(unitsWithoutFleet); }

std::vector<Ref<Unit>> NewOrderTarget::GetAllUnits() const { return SurvivingUnits(allUnits); }

std::vector<Ref<Fleet>> NewOrderTarget::GetOrderedFleets() const {
    std::vector<Ref<Fleet>> fleets = orderedFleets;
    std::erase_if(fleets, [](const Ref<Fleet>& fleet) { return !fleet || !fleet->GetFaction(); });  // disbanded
    return fleets;
}

bool NewOrderTarget::IsUnitOrdered(Ref<Unit> unit) const {
    // Tests the ids taken at creation, so a unit destroyed since still counts as ordered.
    return unit && allOrderedUnitIds.contains(unit->GetUniqueId());
}

bool NewOrderTarget::IsFleetOrdered(Ref<Fleet> fleet) const {
    // Searches the stored list, which still contains fleets disbanded since, unlike
    // GetOrderedFleets.
    return std::ranges::find(orderedFleets, fleet) != orderedFleets.end();
}

Ref<Fleet> NewOrderTarget::GetSingleFleet() const { return IsSingleFleet() ? orderedFleets.front() : nullptr; }

Ref<Unit> NewOrderTarget::GetSingleUnitWithoutFleet() const {
    // No ordered fleet means that no unit had one at creation, so the front unit is the one
    // without a fleet.
    return IsSingleUnitWithoutFleet() ? orderedUnits.front() : nullptr;
}

// Null when the selection spans several sectors or none was known. The sectors are those at
// creation and do not follow ships that move.
Ref<Sector> NewOrderTarget::GetSingleSector() const { return sectors.size() == 1 ? sectors.front() : nullptr; }

bool NewOrderTarget::AnyUnitNeedsRepair(float hullThreshold, float componentsThreshold, float shieldThreshold) const {
    // Asks the surviving units anew on each call, unlike the flags, because damage changes after
    // the target is made.
    return std::ranges::any_of(GetAllUnits(), [&](const Ref<Unit>& unit) {
        return ActiveWaitForAutoRepairOrder::DoesUnitNeedRepair(*unit, hullThreshold, componentsThreshold,
                                                                shieldThreshold);
    });
}

std::vector<Ref<CargoClass>> NewOrderTarget::GetAllCargoTypes() const {
    std::vector<Ref<CargoClass>> types;
    for (const Ref<Unit>& unit : GetAllUnits()) {
        if (!unit->GetCargoBayComponent()) continue;
        // Reserved cargo classes are left out, and a class carried by several ships is listed
        // once.
        for (const Ref<CargoClass>& type : unit->GetCargoBayComponent()->GetCargoClasses())
            if (!type->IsReserved) AppendDistinct(types, type);
    }
    return types;
}

std::vector<Ref<Fleet>> NewOrderTarget::CreateAndReturnFleets() const {
    std::vector<Ref<Fleet>> fleets = GetOrderedFleets();
    // The list of loose units dates from creation, so each is asked again for a fleet. One that
    // has joined a fleet since is passed over and not put into a new one.
    for (const Ref<Unit>& unit : GetUnitsWithoutFleet())
        if (!UnitExtensions::GetFleet(*unit))
            fleets.push_back(OrdersHelper::FindOrCreateNpcAndFleetAndPilotShip(*unit));
    return fleets;
}
