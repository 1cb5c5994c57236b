#pragma once

#include "Platform/Scene/Ref.h"

class Faction;
class Sector;
class Unit;

// Hands a sector to a faction by capturing or claiming its headquarters, or by building one there.
namespace SectorControlUtils {

void ForceControlOfSector(Sector& sector, Faction& faction);
Ref<Unit> SpawnSectorHQ(Sector& sector, Faction& faction);

}  // namespace SectorControlUtils
