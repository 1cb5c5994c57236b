#include "Engine/Factions/AI/Types/FactionAIEmpire.h"

#include <algorithm>

#include "Common/Factions/FactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/ShipBuilding/FactionShipBuilder.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

DESCRIBE(FactionAIEmpire) {}

float FactionAIEmpire::GetDamageMultiplierForIndirectFireFromNpcFaction(const Faction& sourceFaction) const {
    switch (sourceFaction.factionType) {
        case FactionType::BountyHunter: return 0.25f;
        case FactionType::Empire: return 0.35f;
        case FactionType::Bandit:
        case FactionType::Outlaw: return 1;
        default: return Base::GetDamageMultiplierForIndirectFireFromNpcFaction(sourceFaction);
    }
}

int FactionAIEmpire::GetPreferredCountOfUnitClass(const UnitClass& unitClass) const {
    if (unitClass.stationPurpose == StationPurpose::SectorControl)
        return CeilToInt(faction->Greed * engine->GetSectors().size());
    return Base::GetPreferredCountOfUnitClass(unitClass);
}

// An empire buys its ships within its borders. One with no shipyard there that serves it, such as one that arose
// during play and holds no sector yet, or one whose last yard fell with its sector, would never get another ship, nor
// the fleet it needs to claim a sector or to build a yard: until it has such a yard it buys wherever any faction may.
bool FactionAIEmpire::CanBuildShipsInSector(Sector& sector) const {
    if (sector.GetControllingFaction() == faction) return true;
    return !HasShipyardWithinBorders() && Base::CanBuildShipsInSector(sector);
}

bool FactionAIEmpire::HasShipyardWithinBorders() const {
    const FactionShipBuilder& builder = const_cast<FactionAIEmpire&>(*this).GetShipBuilder();
    return std::ranges::any_of(faction->GetControlledSectors(), [&](Ref<Sector> sector) {
        return sector && std::ranges::any_of(sector->GetUnitsByType(UnitType::Station), [&](Ref<Unit> station) {
                   return FactionShipBuilder::IsValidBuildLocation(station) && station->GetShipTrader() &&
                          builder.IsValidBuildLocationForOurFaction(*station);
               });
    });
}

bool FactionAIEmpire::CanBuildStationInSector(Sector& sector, const UnitClass& unitClass) const {
    if (const Ref<Faction> holder = sector.GetControllingFaction())
        return holder == faction && Base::CanBuildStationInSector(sector, unitClass);

    // In unclaimed space it only keeps watch.
    if (unitClass.stationPurpose == StationPurpose::Satellite)
        return sector.IsSectorANeighbourOfControllingFaction(faction, false);
    return unitClass.stationPurpose == StationPurpose::Outpost && Base::CanBuildStationInSector(sector, unitClass);
}
