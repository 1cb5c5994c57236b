/*
 * Counts the units a faction has lost, destroyed, claimed and built. The Record methods feed two
 * maps keyed by unit class and three plain counters, and totals by unit type are summed from the
 * maps when asked for. A lost ship is entered in two places, its class's count and numShipsLost,
 * which is why RecordLostUnit is the call that keeps both in step.
 */
#include "Engine/Factions/FactionStats.h"

#include <stdexcept>

#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

DESCRIBE(FactionStats) {}

namespace {

// Entries with an empty class reference are skipped before their type is read. Two ship classes
// with 3 and 2 losses and a station class with 1 give 5 for Ship.
int SumCountsOfType(const FactionStats::CountByClass& counts, UnitType type) {
    int total = 0;
    for (const auto& [unitClass, count] : counts)
        if (unitClass && unitClass->unitType == type) total += count;
    return total;
}

// Uses find rather than the index operator, so asking about a class never recorded gives 0 without
// adding an entry.
int CountOfClass(const FactionStats::CountByClass& counts, Ref<UnitClass> unitClass) {
    const auto found = counts.find(unitClass);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

void FactionStats::RecordLostUnit(const Unit& unit) {
    RecordUnitsLostCountByClass(unit);
    if (UnitExtensions::IsShip(unit)) ++numShipsLost;
}

// The index operator creates a missing entry at 0, so the first loss of a class makes it 1.
void FactionStats::RecordUnitsLostCountByClass(const Unit& unit) { ++unitsLostCountByClass[unit.GetUnitClass()]; }

void FactionStats::RecordKilledUnit(const Unit& unit) { RecordUnitsKilledCountByClass(unit); }

void FactionStats::RecordUnitsKilledCountByClass(const Unit& unit) {
    ++unitsDestroyedCountByClass[unit.GetUnitClass()];
}

void FactionStats::RecordUnitClaimed(const Unit& unit) {
    if (UnitExtensions::IsShip(unit)) ++totalShipsClaimed;
}

void FactionStats::RecordShipBuilt(const UnitClass&) { ++numShipsBuilt; }

int FactionStats::GetUnitsLostCountByType(UnitType type) const { return SumCountsOfType(unitsLostCountByClass, type); }

int FactionStats::GetUnitsKilledCountByType(UnitType type) const {
    return SumCountsOfType(unitsDestroyedCountByClass, type);
}

int FactionStats::GetUnitsLostCountByClass(Ref<UnitClass> unitClass) const {
    return CountOfClass(unitsLostCountByClass, unitClass);
}

int FactionStats::GetUnitsKilledCountByClass(Ref<UnitClass> unitClass) const {
    return CountOfClass(unitsDestroyedCountByClass, unitClass);
}

void FactionStats::SetTotalShipsClaimed(int value) {
    // Thrown before the assignment, so the old total survives a rejected value. Zero is accepted.
    if (value < 0) throw std::out_of_range("TotalShipsClaimed cannot be negative");
    totalShipsClaimed = value;
}
