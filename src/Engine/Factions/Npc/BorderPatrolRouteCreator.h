#pragma once

#include "Engine/Factions/Npc/PatrolRouteCreator.h"

// Makes patrols along a faction's own border, always on to the nearest border sector.
namespace BorderPatrolRouteCreator {
Ref<PatrolOrder> TryCreate(Faction& faction, Sector& startSector,
                           const PatrolRouteOptions& options);  // none without a border
}
