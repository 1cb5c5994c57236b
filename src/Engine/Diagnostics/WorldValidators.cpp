/*
 * Walks the live world and logs what does not fit together, in three independent checks. The fleet
 * check sends a ship in its fleet's sector to a distance test and one elsewhere to a test for gate
 * travel. The docking check compares a hangar's own records with its bays and its ships, and the
 * cargo check compares load with capacity. They keep no state between runs, so a lasting fault is
 * logged again on the next run.
 */
#include "Engine/Diagnostics/WorldValidators.h"

#include <numeric>

#include "Common/Fleets/FleetState.h"
#include "Common/Units/UnitType.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Holder/UnitHangarBay.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Strings.h"

namespace {

// A ship may be in another sector than its fleet while the fleet is entering a gate, because
// members cross one by one. That excuse covers just the two ends of that gate; a ship in a third
// sector is still reported.
void CheckShipInOtherSector(const Fleet& fleet, const Unit& ship) {
    const Ref<Wormhole> gate = fleet.GetWormholeBeingEntered();
    // Stays null without a gate, and is then logged as such.
    const Ref<Sector> farSide = gate ? gate->GetActualTargetSector() : Ref<Sector>();
    const bool isPassingGate = fleet.GetCurState() == FleetState::EnteringGate && gate &&
                               (ship.GetSector() == gate->GetSector() || ship.GetSector() == farSide);
    if (isPassingGate) return;
    Log::Warning(
        "Ship is not in the same sector as fleet {0}. Fleet sector: {1}. Ship sector: {2} Fleet state: {3}. Fleet gate "
        "entered: {4}. Fleet gate target sector: {5}",
        fleet, fleet.GetSector(), ship.GetSector(), fleet.GetCurState(), gate, farSide);
}

// Expects a ship in the fleet's own sector, since positions are measured within a sector. A ship
// exactly 3000 away still passes.
void CheckShipDistance(const Fleet& fleet, const Unit& ship) {
    constexpr float FarAway = 3000;
    const auto distanceOf = [&](const Unit& unit) {
        return Distance(unit.GetSectorPosition(), fleet.GetSectorPosition());
    };
    if (distanceOf(ship) <= FarAway) return;

    // Gathered only once a warning is certain, to show whether one ship strays or the whole fleet
    // is spread out.
    std::vector<float> distances;
    std::vector<std::string> classes;
    for (const Ref<UnitComponentHolder>& member : fleet.GetShips()) {
        if (!member || !member->GetUnit()) continue;
        distances.push_back(distanceOf(*member->GetUnit()));
        classes.push_back(member->GetUnitClass()->GetClassAndSeriesName());
    }
    // The lists cannot be empty here: the ship being checked is itself a member with a unit, so
    // the division and the minimum and maximum have at least one value.
    const float average =
        std::accumulate(distances.begin(), distances.end(), 0.0f) / static_cast<float>(distances.size());
    // A ship without an NPC pilot is reported as Defensive.
    const bool isOffensive = ship.GetNpcPilot() && ship.GetNpcPilot()->IsOffensive();
    Log::Warning(
        "Ship {0} is far away from fleet {1}. Distance: {2:N0}. Fleet state: {3} Ship combat mode: {4}. Min ship "
        "distance from fleet: {5} Max: {6} average: {7}. Ships: {8}",
        ship, fleet, distanceOf(ship), fleet.GetCurState(), isOffensive ? "Offensive" : "Defensive",
        std::ranges::min(distances), std::ranges::max(distances), average, Strings::Join(classes, ", "));
}

// Tests three things that must agree: the docked ships must name this host as their dock unit, and
// the hangar's docked count and its list of unoccupied bays must match a fresh count of the bays.
void CheckHangar(const Unit& host, const UnitHangar& hangar) {
    for (const Ref<UnitComponentHolder>& ship : hangar.GetDockedShips()) {
        if (ship->GetDockUnit() != host)
            Log::Error("Docked unit {0} has a different dock unit ({1}) from the hangar", ship, ship->GetDockUnit());
    }
    const auto occupied = std::ranges::count_if(
        hangar.GetBays(), [](const auto& bay) { return static_cast<bool>(bay->GetDockedUnit()); });
    // With 10 bays of which 7 hold a unit, 3 are free, so the docked count must be 7 and the
    // unoccupied list must have 3 entries.
    const auto free = std::ssize(hangar.GetBays()) - occupied;
    if (occupied != hangar.GetDockedUnitCount())
        Log::Error("Mismatch between number of units actually in hangar bays {0} and hangar docked count {1}", occupied,
                   hangar.GetDockedUnitCount());
    if (free != std::ssize(hangar.GetUnoccupiedBays()))
        Log::Error("Mismatch between number of unoccupied hangar bays {0} and hangar unoccupied count {1}", free,
                   hangar.GetUnoccupiedBays().size());
}

}  // namespace

void NpcPilotsFarFromFleetValidator::Validate() {
    for (const Ref<Fleet>& fleet : EngineKVO::Instance()->GetFleets()) {
        for (const Ref<UnitComponentHolder>& member : fleet->GetShips()) {
            const Ref<Unit> ship = member ? member->GetUnit() : Ref<Unit>();
            // Empty member slots and destroyed ships are passed over, so the checks below can rely
            // on a live unit.
            if (!ship || !ship->IsValidAndNotDestroyed()) continue;
            if (ship->GetSector() == fleet->GetSector())
                CheckShipDistance(*fleet, *ship);
            else
                CheckShipInOtherSector(*fleet, *ship);
        }
    }
}

void DockedShipConsistencyValidator::Validate() {
    for (const Ref<Sector>& sector : EngineKVO::Instance()->GetSectors()) {
        ValidateUnits(sector->GetUnitsByType(UnitType::Station));
        ValidateUnits(sector->GetUnitsByType(UnitType::Ship));
    }
}

// Units without a hangar are skipped.
void DockedShipConsistencyValidator::ValidateUnits(const std::vector<Ref<Unit>>& units) {
    for (const Ref<Unit>& unit : units) {
        if (const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(*unit)) CheckHangar(*unit, *hangar);
    }
}

void OverloadedCargoBaysValidator::Validate() {
    EngineKVO::Instance()->EnumerateUnitsWithPredicate(ValidateUnit, UnitExtensions::IsStationOrShip);
}

// Up to 5% over capacity is tolerated: with a capacity of 1000, a load of 1040 passes and 1060 is
// logged. A unit without a cargo bay passes.
void OverloadedCargoBaysValidator::ValidateUnit(Unit& unit) {
    const Ref<CargoBayComponent> hold = unit.GetCargoBayComponent();
    if (hold && hold->GetLoad() > hold->GetCapacity() * 1.05f)
        Log::Error("Unit {0} Cargo bay is more than 5% overloaded. Load: {1} Capacity: {2}", unit, hold->GetLoad(),
                   hold->GetCapacity());
}
