/*
 * Limits the faction to one station besides defences and moves its home sector to that station,
 * both when construction starts and when it ends.
 */
#include "Engine/Factions/AI/Types/FactionAIStationOwner.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

DESCRIBE(FactionAIStationOwner) {}

bool FactionAIStationOwner::AllowNewStationBuild() const {
    // A station that has been ordered but not begun is not in the count yet, so the fleet check
    // stops a second order in that gap.
    return FactionExtensions::GetStationCountExcludingDefence(*faction) == 0 && !AnyFleetBuildingStations();
}

void FactionAIStationOwner::OnNewStationConstructionStarted(Unit& newStation) {
    Base::OnNewStationConstructionStarted(newStation);
    MoveHomeTo(newStation);
}

void FactionAIStationOwner::OnNewStationFullyConstructed(Unit& newStation) {
    Base::OnNewStationFullyConstructed(newStation);
    MoveHomeTo(newStation);
}

void FactionAIStationOwner::MoveHomeTo(Unit& station) {
    // Minor stations leave the home sector as it is.
    if (!UnitExtensions::IsMinorStation(station)) faction->ChangeHomeSector(station.GetSector());
}
