/*
 * Spreads the refresh of sector security levels over time, so that one update call never handles
 * more than one sector.
 */
#include "Engine/WorldPopulation/SectorSecurityLevelCalculator.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Platform/Scene/Time.h"

DESCRIBE(SectorSecurityLevelCalculator) {}

void SectorSecurityLevelCalculator::OnUpdate() {
    if (!EngineKVO::LoadedAndReady() || !(Time::Now() > nextUpdateTime)) return;
    const std::vector<Ref<Sector>>& sectors = EngineKVO::Instance()->GetSectors();
    // Steps before use: with three sectors the order is 1, 2, 0. The wrap also catches a list that
    // has shrunk, and the check below covers an empty one.
    if (++currentSectorIndex >= static_cast<int>(sectors.size())) currentSectorIndex = 0;
    if (currentSectorIndex < static_cast<int>(sectors.size())) sectors[currentSectorIndex]->RefreshSecurityLevel();
    nextUpdateTime = Time::Now() + 1;
}
