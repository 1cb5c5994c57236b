/*
 * Checks whether a planned purchase can still go ahead and creates and prints batches of ships.
 */
#include "Engine/Factions/ShipBuilding/FactionAIBuildOrder.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Units/Unit.h"

// Hostility in either direction spoils the order, as does a yard without an owner. Cost is not
// looked at here.
bool FactionAIBuildOrder::IsValid(Faction& builder) const {
    return ShipTrader && unitClass && IsAlive(ShipyardUnit) && ShipyardUnit->GetFaction() &&
           !Faction::IsEitherFactionHostileTo(ShipyardUnit->GetFaction(), builder);
}

FactionAIBuildInfo FactionAIBuildInfo::Create() {
    FactionAIBuildInfo info;
    info.CreationTime = ScenarioNow();
    return info;
}

std::string FactionAIBuildInfo::ToString() const { return Format("{0} ships. Cost: {1}", UnitClasses.size(), RpCost); }
