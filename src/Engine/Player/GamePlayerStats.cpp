/*
 * Records visited sectors by id, so a repeat visit adds nothing.
 */
#include "Engine/Player/GamePlayerStats.h"

#include "Engine/Sectors/Sector.h"

DESCRIBE(GamePlayerStats) {}

void GamePlayerStats::AddVisitedSector(const Sector& sector) { visitedSectorIds.insert(sector.UniqueId); }
