/*
 * Adds wormholes in proportion to the number of sectors, then draws a target for each wormhole
 * marked unstable. SeedLayer has to run first, as it fills the Settings member that the later
 * steps read. Every attempt in CreateWormholes draws a sector by weight, then a position in it,
 * then spawns the unit; a step that fails returns an empty value and just uses up the attempt.
 */
#include "Engine/WorldSeeding/UnstableWormholeSeeder.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Maths.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(UnstableWormholeSeederSettings) {
    schema.Fields(FIELD(UnstableWormholeToSectorRatio), REQUIRED(WormholeUnitClass), FIELD(MinGateDistanceMultiplier),
                  FIELD(MaxGateDistanceMultiplier), FIELD(MinDistanceFromOtherWormholesAndStations),
                  FIELD(MinDesignationRandomValue), FIELD(MaxDesignationRandomValue),
                  FIELD(ProbabilityOfGreekAlphabetSuffix));
}
DESCRIBE(UnstableWormholeSeeder) {}

void UnstableWormholeSeeder::SeedLayer(WorldBase& world) {
    Settings = world.Seeder->Settings->unstableWormholeSeederSettings;
    if (!Settings)
        return Log::Error("{0}: the seed settings have no unstable wormhole settings", GetObject().GetName());
    // At the default ratio of 0.2, 48 sectors give 9.6, so 10 wormholes; 2 sectors give 0.4, so
    // none.
    const int count = RoundToInt(Settings->UnstableWormholeToSectorRatio *
                                 static_cast<float>(world.GetEngine()->GetSectors().size()));
    if (count > 0) CreateWormholes(count, world);
    // Runs even when nothing was created, so unstable wormholes that were already there get a
    // target too. Both loops walk copies, which stay valid if the engine's lists change during the
    // calls.
    for (const Ref<Sector>& sector : std::vector(world.GetEngine()->GetSectors())) {
        for (const Ref<Unit>& unit : std::vector(sector->GetUnitsByType(UnitType::Wormhole))) {
            const Ref<Wormhole> wormhole = unit->GetWormholeComponent();
            if (wormhole && wormhole->IsUnstable) wormhole->RandomizeTargetAndSetNextChangeTime();
        }
    }
}

void UnstableWormholeSeeder::CreateWormholes(int count, WorldBase& world) {
    int created = 0;
    // The cap ends the loop when room is scarce: for 10 wormholes at most 30 attempts are made,
    // and fewer than 10 may result.
    for (int attempt = 0; attempt < 3 * count && created < count; ++attempt) {
        const Ref<Sector> sector = FindSectorForWormhole();
        if (!sector) continue;
        const std::optional<Vector3> position = GetLocalPositionForWormhole(*sector, world);
        if (!position) continue;
        if (CreateWormhole(*sector, *position, *Settings->WormholeUnitClass)) ++created;
    }
}

bool UnstableWormholeSeeder::CanGenerateUnstableWormholeInSector(const Sector& sector) {
    return SectorExtensions::GetUnstableWormholeCount(sector) < 2;
}

UnstableWormholeSeeder::SectorScore UnstableWormholeSeeder::ScoreSector(Sector& sector) {
    const float weight = 10 * sector.GetDistanceFromUniverseCenter01() -
                         10 * static_cast<float>(SectorExtensions::GetUnstableWormholeCount(sector));
    return {sector, weight};
}

Ref<Sector> UnstableWormholeSeeder::FindSectorForWormhole() {
    // Rebuilt on every call, because each new wormhole changes its sector's count and with it the
    // weight and the limit of two.
    scores.clear();
    for (const Ref<Sector>& sector : EngineKVO::Instance()->GetSectors()) {
        if (CanGenerateUnstableWormholeInSector(*sector)) scores.push_back(ScoreSector(*sector));
    }
    const int index = CollectionExtensions::GetRandomWeightedIndex(scores);
    return index >= 0 ? scores[index].sector : Ref<Sector>();
}

std::optional<Vector3> UnstableWormholeSeeder::GetLocalPositionForWormhole(Sector& sector,
                                                                           const WorldBase& world) const {
    // The sector's own multiplier can raise the lower end, and the upper end is never below the
    // lower. With the defaults 1.1 and 1.5, a sector at 1.2 gives 1.2 to 1.5, and one at 1.7 gives
    // exactly 1.7.
    const float lo = std::max(Settings->MinGateDistanceMultiplier, sector.GateDistanceMultiplier);
    const float hi = std::max(lo, Settings->MaxGateDistanceMultiplier);
    const float distance = Random::Range(lo, hi) * world.GateDistance;
    const Vector3 candidate = Maths::RandomXZDirection() * distance;
    // No second position is tried here; the caller's next attempt draws a sector afresh.
    if (WorldHelper::AnyOverlappingStationOrWormhole(sector, candidate,
                                                     Settings->MinDistanceFromOtherWormholesAndStations))
        return std::nullopt;
    return candidate;
}

Ref<Unit> UnstableWormholeSeeder::CreateWormhole(Sector& sector, Vector3 sectorPosition, UnitClass& unitClass) {
    if (!unitClass.UnitPrefab) return {};
    return WorldHelper::SpawnUnitAndInstallComponents(*unitClass.UnitPrefab, sector, sectorPosition, false, false);
}
