/*
 * Holds a faction's statistics in two ways. The public fields are plain values that other code
 * sets directly, while the counts of units are private and grow by one with each call to a Record
 * method. Reporting the same event twice therefore counts it twice.
 */
#pragma once

#include <cstdint>
#include <map>

#include "Common/Units/UnitType.h"
#include "Platform/Scene/Component.h"

class Unit;
class UnitClass;

// A faction's running totals: what it started with, earned, spent, built, lost and destroyed.
class FactionStats : public Component {
    COMPONENT(FactionStats, Component)

public:
    using CountByClass = std::map<Ref<UnitClass>, int>;

    // Begins at -1 rather than 0, so that a value never set differs from a recorded time of 0.
    double LastTimeMadePeace = -1;
    double LastTimeWhenToWar = -1;
    int HighestScratchcardWin = 0;
    int ScratchcardsScratched = 0;
    float StartingVirtue = -1;
    int StartingShipCount = 0;
    int StartingStationCount = 0;
    int StartingCredits = 0;
    int64_t StartingNetWorth = 0;
    double TotalDamageReceived = 0;
    double TotalDamageInflicted = 0;
    // The money totals are 64 bits wide because they add up over a whole game and may pass the
    // roughly 2.1 billion an int can hold.
    int64_t TotalRevenue = 0;
    int64_t TotalExpenditure = 0;
    int64_t TotalExpenditureOnStationUpgrades = 0;
    int MostShipsOwned = 0;
    int MostStationsOwned = 0;

    void RecordLostUnit(const Unit& unit);
    // Touches the map alone; RecordLostUnit calls it and also counts lost ships.
    void RecordUnitsLostCountByClass(const Unit& unit);
    void RecordKilledUnit(const Unit& unit);
    void RecordUnitsKilledCountByClass(const Unit& unit);
    void RecordUnitClaimed(const Unit& unit);
    void RecordShipBuilt(const UnitClass& unitClass);

    int GetUnitsLostCountByType(UnitType type) const;
    int GetUnitsKilledCountByType(UnitType type) const;
    int GetUnitsLostCountByClass(Ref<UnitClass> unitClass) const;
    int GetUnitsKilledCountByClass(Ref<UnitClass> unitClass) const;
    // Gives out the live map for writing. Changes made through it show in the queries by class and
    // type but leave numShipsLost as it was.
    CountByClass& GetUnitsLostCountByClass() { return unitsLostCountByClass; }
    CountByClass& GetUnitsDestroyedCountByClass() { return unitsDestroyedCountByClass; }

    int GetTotalShipsClaimed() const { return totalShipsClaimed; }
    void SetTotalShipsClaimed(int value);  // throws std::out_of_range when negative
    int GetNumShipsBuilt() const { return numShipsBuilt; }
    int GetNumShipsLost() const { return numShipsLost; }

private:
    CountByClass unitsLostCountByClass;
    CountByClass unitsDestroyedCountByClass;
    int totalShipsClaimed = 0;
    int numShipsBuilt = 0;
    int numShipsLost = 0;
};
