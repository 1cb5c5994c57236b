#pragma once

#include <cstdint>

#include "Platform/Scene/Ref.h"

class EngineKVO;
class FactionBountyBoard;
class Sector;

// Questions about the universe as a whole.
namespace EngineExtensions {

// What drifts without an owner
int AbandonedCargoCount(EngineKVO& engine);
int AbandonedStationCount(EngineKVO& engine);
int AbandonedShipCount(EngineKVO& engine);
int64_t AbandonedCargoValue(EngineKVO& engine);
int64_t AbandonedShipValue(EngineKVO& engine);

// The board of the nearest sector owner that keeps one; for the player, only in discovered sectors.
Ref<FactionBountyBoard> GetNearestBountyBoardToPlayer(EngineKVO& engine, int maxJumpDistance);
Ref<FactionBountyBoard> GetNearestBountyBoardToPlayerSector(EngineKVO& engine);
Ref<FactionBountyBoard> GetNearestBountyBoardToSector(Ref<Sector> sourceSector);

int64_t GetTotalNonBanditNetWorth(EngineKVO& engine);
int64_t GetTotalBanditNetWorth(EngineKVO& engine);

}  // namespace EngineExtensions
