#pragma once

#include <map>

#include "Common/Factions/FactionStrategy.h"
#include "Platform/Scene/Ref.h"

class Faction;
class Unit;
class UnitClass;

// A running tally of how much of a faction's shipping serves each strategy, by requisition points.
class FactionFleetComposition {
public:
    explicit FactionFleetComposition(Faction& owner);

    static bool ShouldConsiderUnitClass(const UnitClass& unitClass);
    void AddUnit(const Unit& ship);
    void RemoveUnit(const Unit& ship);
    void Compile();  // counts the faction's ships afresh

    float GetPercentageOf(FactionStrategy strategy) const;  // 0..1
    int GetTotalFactionShipRp() const { return totalFactionShipRp; }
    float GetTotalShipSize() const { return totalShipSize; }
    int GetNumShips() const { return numShips; }
    float GetAverageShipSize() const;

private:
    void Count(const Unit& ship, int sign);

    Ref<Faction> faction;
    std::map<FactionStrategy, float> rpByFactionStrategy;
    int totalFactionShipRp = 0;
    float totalShipSize = 0;
    int numShips = 0;
};
