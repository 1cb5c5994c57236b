#pragma once

class Faction;
class Unit;

// Tells the factions headquartered nearby that a new station has opened.
namespace ConstructedStationBroadcaster {

void Broadcast(Unit& unit);
bool StationTypeNeedsBroadcasting(const Unit& unit);
bool ShouldBroadcastToFaction(const Unit& unit, Faction& ownerFaction, Faction& otherFaction);

}  // namespace ConstructedStationBroadcaster
