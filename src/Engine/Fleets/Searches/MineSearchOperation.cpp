/*
 * Supplies the asteroids, the limit on jumps and the blurred distance score with which
 * SectorExpandingSearch looks for a place to mine.
 */
#include "Engine/Fleets/Searches/MineSearchOperation.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Settings/AI/NpcMiningSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Math/Random.h"

float MineSearchOperation::GetItemsPerSecond() const {
    return static_cast<float>(GameSettings::Current().performanceSettings->AIMineSearchSearchesPerSecond);
}

void MineSearchOperation::QueueUnitsInSector(Sector& sector) { QueueUnitsOfType(sector, UnitType::Asteroid); }

bool MineSearchOperation::CanSearchNeighbour(const SectorNeighbour& neighbour) const {
    // Compared with the current sector, since a neighbour lies one jump further: with a limit of
    // 2, sectors at 1 jump still open those at 2.
    return currentSectorItem.JumpDistanceToThisSector < MaxJumpDistance &&
           faction->Intel->CanTraverseIntoNeighbour(neighbour, true);
}

void MineSearchOperation::Consider(Unit& unit, float distanceFromEntry) {
    const NpcMiningSettings& settings = *GameSettings::Current().npcMiningSettings;
    const bool isPlayer = faction->IsPlayerFaction();
    const float fuzziness =
        isPlayer ? settings.SearchDistanceFuzzinessPercentagePlayer : settings.SearchDistanceFuzzinessPercentage;
    // Only the stretch inside the sector is blurred: 100 with a fuzziness of 0.2 and a random
    // value of 0.5 becomes 110.
    float distance = currentSectorItem.DistanceToThisSector + distanceFromEntry * (1 + fuzziness * Random::Value());
    if (!isPlayer) distance += settings.MinFuzziness * Random::Value();
    // Offer keeps the highest score, so the distance is negated.
    Offer(unit, -distance, distance);
}
