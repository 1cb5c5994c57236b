#include "Engine/Factions/AI/Types/FactionAIEmpire.h"

#include "Common/Factions/FactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Sectors/Sector.h"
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

// An empire that holds no sector yet, such as one that arose during play, would otherwise never get the fleet it needs
// to claim one: until it holds a sector it buys its ships wherever any faction may.
bool FactionAIEmpire::CanBuildShipsInSector(Sector& sector) const {
    if (faction->GetControlledSectors().empty()) return Base::CanBuildShipsInSector(sector);
    return sector.GetControllingFaction() == faction;
}

bool FactionAIEmpire::CanBuildStationInSector(Sector& sector, const UnitClass& unitClass) const {
    if (const Ref<Faction> holder = sector.GetControllingFaction())
        return holder == faction && Base::CanBuildStationInSector(sector, unitClass);

    // In unclaimed space it only keeps watch.
    if (unitClass.stationPurpose == StationPurpose::Satellite)
        return sector.IsSectorANeighbourOfControllingFaction(faction, false);
    return unitClass.stationPurpose == StationPurpose::Outpost && Base::CanBuildStationInSector(sector, unitClass);
}
