/*
 * Spreads word of a newly built station to factions with a headquarters within a few jumps of it.
 * Broadcast filters by station first, then walks the nearby sectors and filters by faction, and
 * Tell delivers the news by one route for the player and another for the rest. The unit must
 * already have a faction and a sector, since both are dereferenced unchecked.
 */
#include "Engine/Units/ConstructedStationBroadcaster.h"

#include "Common/Factions/FactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/DiscoverUnitResult.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorFinder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

namespace ConstructedStationBroadcaster {
namespace {

constexpr int BroadcastJumps = 3;

void Tell(Faction& listener, Unit& station) {
    EngineKVO& engine = *EngineKVO::Instance();
    // The player is told through the engine, while other factions get the station entered in their
    // intel. The debug counter rises only when the station was new to them.
    if (listener.IsPlayerFaction())
        engine.BroadcastStationPositionToPlayer(station);
    else if (listener.Intel->DiscoverUnit(station, true) == DiscoverUnitResult::New)
        ++engine.DebugInfo->NumTimesConstructedStationBroadcastedToNpc;
}

}  // namespace

void Broadcast(Unit& unit) {
    if (!StationTypeNeedsBroadcasting(unit)) return;
    Faction& owner = *unit.GetFaction();
    // Starting with the owner in the set keeps it from being told of its own station. A faction
    // with headquarters in two nearby sectors fails the second insert and so is handled once.
    std::set<Ref<Faction>> informed{owner};
    for (const SectorResult& nearby :
         SectorFinder::FindSectorsWithinJumpDistanceOfSimple(*unit.GetSector(), BroadcastJumps, false))
        for (const Ref<Faction>& faction : nearby.sector->GetFactionsHeadquartered())
            if (faction && informed.insert(faction).second && ShouldBroadcastToFaction(unit, owner, *faction))
                Tell(*faction, unit);
}

bool StationTypeNeedsBroadcasting(const Unit& unit) {
    const FactionType ownerType = unit.GetFaction()->factionType;
    if (UnitExtensions::IsMinorStation(unit) || ownerType == FactionType::Bandit) return false;
    // Outlaw stations are announced only when they are factories; other owners that get this far
    // are announced whatever the purpose.
    return ownerType != FactionType::Outlaw || unit.GetUnitClass()->stationPurpose == StationPurpose::Factory;
}

bool ShouldBroadcastToFaction(const Unit& unit, Faction& ownerFaction, Faction& otherFaction) {
    // Hostility on either side is enough to withhold the news. The Intel test also protects Tell,
    // which dereferences it for non-player factions.
    if (!otherFaction.Intel || ownerFaction.IsHostileToOrAlwaysHostileTo(otherFaction) ||
        otherFaction.IsHostileToOrAlwaysHostileTo(ownerFaction))
        return false;
    return unit.GetUnitClass()->Legal || ownerFaction.TradeIllegalGoods;
}

}  // namespace ConstructedStationBroadcaster
