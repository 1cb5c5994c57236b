/*
 * Samples fleets at random and keeps a bounded list of places where valuable cargo was seen away
 * from stations. Update works as a timer: when it is due, one random ship of one random sector is
 * drawn, its fleet is looked up, and ConsiderFleet filters and scores it. Entries are snapshots
 * and are not refreshed when the fleet moves on.
 */
#include "Engine/Heatmaps/TraderHeatmapModule.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Heatmaps/HeatmapSettings.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Utils/CollectionExtensions.h"

namespace {

constexpr float MinRaidableValue = 1000;
constexpr float RichHoldValue = 50000;
constexpr float StationShelterRadius = 1500;
constexpr float SectorsForFastestSampling = 256;

float ScoreRaidTarget(const Sector& sector, float cargoValue) {
    float score = Clamp01(cargoValue / RichHoldValue) - 0.8f * sector.SecurityLevel;
    if (sector.GetControllingFaction()) score -= 0.4f;
    if (sector.HasGasClouds()) score += 0.3f;
    return score;
}

}  // namespace

void TraderHeatmapModule::Update() {
    if (Time::Now() >= nextFindRandomFleetTime) ConsiderFleetRandomly();
}

void TraderHeatmapModule::ConsiderFleetRandomly() {
    const std::vector<Ref<Sector>>& sectors = EngineKVO::Instance()->GetSectors();
    // The more sectors there are, the shorter the wait: 128 sectors give 128 / 256 = 0.5, so 0.55
    // seconds.
    nextFindRandomFleetTime =
        Time::Now() + Lerp(1.0f, 0.1f, static_cast<float>(sectors.size()) / SectorsForFastestSampling);
    const Ref<Sector> sector = CollectionExtensions::GetRandom(sectors);
    if (!sector) return;
    if (const Ref<Unit> ship = CollectionExtensions::GetRandom(sector->GetUnitsByType(UnitType::Ship)))
        ConsiderShip(*ship);
}

void TraderHeatmapModule::ConsiderShip(Unit& ship) {
    if (const Ref<Fleet> fleet = UnitExtensions::GetFleet(ship)) ConsiderFleet(*fleet);
}

void TraderHeatmapModule::ConsiderFleet(Fleet& fleet) {
    const Ref<Sector> sector = fleet.GetSector();
    if (!sector || !fleet.GetFaction() || FactionExtensions::IsBanditOrOutlaw(*fleet.GetFaction())) return;
    const float cargoValue = fleet.GetCachedTradableCargoValue();
    if (cargoValue <= MinRaidableValue) return;
    if (sector->GetPhysicsSpace().CheckSphere(sector->ToWorldPosition(fleet.GetSectorPosition()), StationShelterRadius,
                                              GameController::Instance()->StationsMask))
        return;

    potentialTargets.push_back(
        {sector, fleet.GetSectorPosition(), ScoreRaidTarget(*sector, cargoValue), fleet.GetFaction()});
    const auto capacity = GameSettings::Current().traderHeatmapSettings->MaxTargetsPerSector *
                          std::ssize(EngineKVO::Instance()->GetSectors());
    // Dropping the older half at once keeps trimming rare: with 10 sectors and 4 targets each, the
    // 41st entry removes the first 20 and leaves 21.
    if (std::ssize(potentialTargets) > capacity)
        potentialTargets.erase(potentialTargets.begin(), potentialTargets.begin() + std::ssize(potentialTargets) / 2);
}
