/*
 * Builds courier jobs for a station. It draws a destination first, then a load, and instantiates
 * the job only once both exist, so a failed draw leaves no half-filled job behind. Each step
 * reports failure by returning an empty value, which generateMissionSpec passes on as "no job".
 * The spread of loads depends on the local player's cached net worth, read afresh for each load.
 */
#include "Engine/Missions/Courier/CourierMissionGenerator.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/StationDistanceCalculator.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Missions/Courier/CourierMissionSpec.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorFinder.h"
#include "Engine/Units/Unit.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Math/Scalar.h"
#include "Platform/Text/Log.h"
#include "Utils/CollectionExtensions.h"

namespace {

constexpr double WealthyNetWorth = 2'500'000;  // from here on loads are drawn with the smallest power

}  // namespace

DESCRIBE(CourierMissionGenerator) {
    schema.Fields(FIELD(CargoAmountMinPower), FIELD(CargoAmountMaxPower), FIELD(CargoClasses), FIELD(MaxCargoLoad),
                  FIELD(MaxJumpDistance), FIELD(MaxJumpDistancePower), FIELD(MinCargoLoad),
                  REQUIRED(MissionSpecPrefab));
}

Ref<MissionSpec> CourierMissionGenerator::generateMissionSpec(Unit& unit, Faction& faction, EngineKVO& engine) {
    const Ref<Unit> destination = FindRandomTargetStation(faction, unit);
    if (!destination) return {};
    // The pay depends on the distance, so stations without a route between them make no job.
    if (engine.DistanceCalculator && !engine.DistanceCalculator->GetDistance(unit, destination)) return {};
    const std::optional<CargoBayItem> cargo = GetDeliverableCargoType();
    if (!cargo) {
        Log::Warning("Cannot generate courier mission for faction: {0}. No delivered cargo types found.",
                     faction.GetDebugName());
        return {};
    }
    // The job is created under the offering unit's object, and its local position is then zeroed
    // so that it sits exactly on that unit.
    const Ref<CourierMissionSpec> job = Instantiate(*MissionSpecPrefab, &unit.GetObject());
    job->GetObject().SetLocalPosition({});
    job->PickupUnit = unit;
    job->DestinationUnit = destination;
    job->CargoItem = *cargo;
    return job;
}

// The jump limit is drawn first, then one sector within it, then one station in that sector. A
// sector without a suitable station therefore ends the attempt, as no second sector is tried. The
// sector search goes by missionGiverFaction, while stations are judged by the faction of
// currentUnit.
Ref<Unit> CourierMissionGenerator::FindRandomTargetStation(Faction& missionGiverFaction, Unit& currentUnit) const {
    const int maxJumps = Maths::RandomIntWithPower(0, MaxJumpDistance, MaxJumpDistancePower);
    const Ref<Sector> startSector = currentUnit.GetSector();
    if (!startSector) return {};
    const std::vector<SectorResult> sectors = SectorFinder::FindNavigableDiscoveredSectorsWithinJumpDistanceOf(
        *startSector, maxJumps, missionGiverFaction, false);
    if (sectors.empty()) return {};
    const Ref<Sector> sector = CollectionExtensions::GetRandom(sectors).sector;
    if (!sector) return {};

    const Ref<Faction> giver = currentUnit.GetFaction();
    EngineKVO& engine = *EngineKVO::Instance();
    std::vector<Ref<Unit>> candidates;
    for (const Ref<Unit>& station : sector->GetUnitsByType(UnitType::Station)) {
        if (!station || station == currentUnit || !station->IsDockable()) continue;
        const Ref<Faction> owner = station->GetFaction();
        if (!owner || !owner->HasAttitudeToFaction(giver)) continue;
        if (station->IsHostileToOrAlwaysHostileToTwoWay(giver)) continue;
        // A negative count is turned down here along with one above the drawn limit, which can be
        // lower than MaxJumpDistance.
        const int jumps = engine.GetSectorJumpCount(*startSector, *sector);
        if (jumps < 0 || jumps > maxJumps) continue;
        candidates.push_back(station);
    }
    return CollectionExtensions::GetRandom(candidates);
}

std::optional<CargoBayItem> CourierMissionGenerator::GetDeliverableCargoType() const {
    const Ref<CargoClass> cargoClass = CollectionExtensions::GetRandom(CargoClasses);
    if (!cargoClass) return {};
    const int quantity = DetermineCargoQuantity(*cargoClass);
    if (quantity <= 0) return {};
    return CargoBayItem{cargoClass, quantity};
}

int CourierMissionGenerator::DetermineCargoQuantity(const CargoClass& cargoClass) const {
    // Written as a negated comparison so that a NaN volume is rejected too, before it reaches the
    // division below.
    if (!(cargoClass.Volume > 0)) {
        Log::Error("Cannot determine cargo quantity. Cargo volume is not greater than zero");
        return 0;
    }
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    const double netWorth = player ? static_cast<double>(player->GetCachedNetWorth()) : 0;
    const float wealth = Clamp01(static_cast<float>(netWorth / WealthyNetWorth));
    // Wealth runs from 0 to 1, and a missing player counts as worth nothing. With the default
    // powers, a net worth of 1,250,000 gives wealth 0.5 and power 0.5 + 2.5 * 0.5 = 1.75.
    const float power = CargoAmountMinPower + (CargoAmountMaxPower - CargoAmountMinPower) * (1 - wealth);
    // A higher power pushes a draw between 0 and 1 towards 0. With the defaults, a draw of 0.5
    // gives a load of about 19 at power 3, but about 86 at power 0.5.
    const float load = MinCargoLoad + (MaxCargoLoad - MinCargoLoad) * Clamp01(std::pow(Random::Value(), power));
    // Rounding up gives at least one item for a positive load, but the total may pass
    // MaxCargoLoad: a load of 120 with volume 50 gives 3 items, or 150.
    return CeilToInt(load / cargoClass.Volume);
}
