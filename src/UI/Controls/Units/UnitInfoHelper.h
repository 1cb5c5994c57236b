#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class Sector;
class Unit;

// The colours in which the interface names units, and what the player knows of the far side of a wormhole.
namespace UnitInfoHelper {

Ref<Sector> GetForeignUnitTargetSector(const Unit& unit);  // of a stable wormhole that the player has been through
Ref<Sector> GetForeignUnitDiscoveredTargetSector(const Unit& unit);
Colour GetJumpGateDisplayColor(const Unit& unit);
Colour GetUnitDisplayColor(const Unit& unit, Ref<Faction> localFaction);

}  // namespace UnitInfoHelper
