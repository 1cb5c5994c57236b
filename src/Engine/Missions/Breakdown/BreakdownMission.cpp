/*
 * Runs ship recovery jobs from offer to clean-up. The generator picks a ship class and a place,
 * and stores both in a spec attached to the station. The spec prices and describes the job from
 * that data, and on acceptance spawns the disabled ship with a pilot and hands ship and station to
 * a mission. The mission then polls distances: first the player to the ship, then the ship to the
 * station. Losing the ship fails the mission, and finishing it either way removes the ship.
 */
#include "Engine/Missions/Breakdown/BreakdownMission.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Core/StationDistanceCalculator.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionSettings.h"
#include "Engine/Missions/MissionSpecSettings.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/SectorFinder.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/RigRichTextHelper.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Math/Scalar.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Utils/CollectionExtensions.h"

namespace {

constexpr float BoundsShare = 0.95f;
constexpr float FreePositionRadius = 50;
constexpr int OtherSectorAttempts = 5;
constexpr float RouteAllowance = 1.15f;  // a jump costs a little more than one gate distance

const BreakdownMissionSettings& MissionTuning() {
    return GameSettings::Current().missionSettings->breakdownMissionSettings;
}
const BreakdownMissionSpecSettings& OfferTuning() {
    return GameSettings::Current().missionSpecSettings->breakdownMissionSpecSettings;
}

// Treats a null reference like a destroyed unit, so callers need no null check of their own.
bool IsPresent(const Ref<Unit>& unit) { return unit && unit->IsValidAndNotDestroyed(); }

// Without a game controller there is no layer mask to test against, so the random position is
// returned unchecked. Otherwise the result can be empty when the finder has no free spot to give.
std::optional<Vector3> FreePositionIn(Sector& sector) {
    const Vector3 wanted = SectorExtensions::GetRandomSectorPositionWithinBounds(sector, BoundsShare);
    const Ref<GameController> game = GameController::Instance();
    if (!game) return wanted;
    return PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(sector, wanted, FreePositionRadius,
                                                                         game->NonOVerlappingUnitsMask, 4);
}

}  // namespace

DESCRIBE(BreakdownMissionGenerator) { schema.Fields(FIELD(MinFactionShips), REQUIRED(MissionSpecPrefab)); }
DESCRIBE(BreakdownMissionSpec) {
    schema.Fields(FIELD(BreakdownUnitClass), FIELD(BreakdownDestinationSector),
                  FIELD(BreakdownDestinationSectorPosition));
}
DESCRIBE(BreakdownMission) {
    schema.Fields(FIELD(FlyToShipObjective), FIELD(ReturnToBaseObjective), FIELD(BreakdownUnit), FIELD(BaseUnit));
}

// The comparison is strict: with MinFactionShips at 1 a faction needs two ships. The cast-free
// std::ssize keeps it signed, so a negative setting also compares correctly.
bool BreakdownMissionGenerator::CanGenerateMission(Unit&, Faction& faction) const {
    return faction.GetFactionAI() && std::ssize(faction.GetUnitsByType(UnitType::Ship)) > MinFactionShips;
}

// Draws from ships, not from distinct classes, so a class flown by three ships is in the list
// three times. Only classes flagged SeedInSandbox take part; if no ship qualifies, the result is
// null and the caller makes no offer.
Ref<UnitClass> BreakdownMissionGenerator::GetBreakdownUnitClass(const Faction& faction) {
    std::vector<Ref<Unit>> ships;
    for (const Ref<Unit>& ship : faction.GetUnitsByType(UnitType::Ship))
        if (ship && ship->GetUnitClass() && ship->GetUnitClass()->SeedInSandbox) ships.push_back(ship);
    const Ref<Unit> picked = CollectionExtensions::GetRandom(ships);
    return picked ? picked->GetUnitClass() : Ref<UnitClass>{};
}

std::optional<Vector3> BreakdownMissionGenerator::GetRandomBreakdownPositionInSector(Unit& station, Sector& sector) {
    if (station.GetSector() == sector) return FreePositionIn(sector);
    for (int attempt = 0; attempt < OtherSectorAttempts; ++attempt) {
        const std::optional<Vector3> position = FreePositionIn(sector);
        if (position && Length(*position - station.GetSectorPosition()) > MissionTuning().MinDistanceFromMissionUnit)
            return position;
    }
    return {};
}

// The two output arguments count only when this returns true: sector may already be set when the
// search for a position fails.
bool BreakdownMissionGenerator::GetBreakdownSectorAndPosition(Unit& station, Ref<Sector>& sector,
                                                              Vector3& sectorPosition) {
    if (!station.GetSector()) return false;
    // This draw is the upper limit of the search, not the exact number of jumps, so a nearer
    // sector can still be picked.
    const int maxJumps = Maths::RandomIntWithPower(0, MissionTuning().MaxJumpDistanceFromMissionGiver,
                                                   MissionTuning().MaxJumpDistancePower);
    const std::vector<SectorResult> sectors =
        SectorFinder::FindSectorsWithinJumpDistanceOfSimple(*station.GetSector(), maxJumps, false);
    // The sector is tested after the draw, which covers a search that found nothing.
    sector = CollectionExtensions::GetRandom(sectors).sector;
    if (!sector) return false;
    // If no position is found the whole offer is dropped; no second sector is tried.
    const std::optional<Vector3> position = GetRandomBreakdownPositionInSector(station, *sector);
    if (!position) return false;
    sectorPosition = *position;
    return true;
}

// The class is drawn from the ships of the unit's own faction, so a unit without an owner yields
// no offer. Class and place are both settled before anything is instantiated, so a failed attempt
// leaves no object behind.
Ref<MissionSpec> BreakdownMissionGenerator::generateMissionSpec(Unit& unit, Faction& faction, EngineKVO&) {
    const Ref<Faction> owner = unit.GetFaction();
    const Ref<UnitClass> unitClass = owner ? GetBreakdownUnitClass(*owner) : Ref<UnitClass>{};
    // The prefab is required as well as the class, because the reward reads its mass and
    // createMission spawns it.
    if (!unitClass || !unitClass->UnitPrefab) {
        Log::Warning("Cannot generate courier mission for faction: {0}. No breakdown unitClasses found.",
                     faction.GetDebugName());
        return {};
    }
    Ref<Sector> sector;
    Vector3 position;
    if (!GetBreakdownSectorAndPosition(unit, sector, position)) {
        Log::Warning("Cannot generate courier mission for faction: {0}. Failed to find sector position.",
                     faction.GetDebugName());
        return {};
    }
    const Ref<BreakdownMissionSpec> job = Instantiate(*MissionSpecPrefab, &unit.GetObject());
    // The offer is created under the station's object, so a zero local position puts it at the
    // station itself.
    job->GetObject().SetLocalPosition({});
    job->BreakdownUnitClass = unitClass;
    job->BreakdownDestinationSector = sector;
    job->BreakdownDestinationSectorPosition = position;
    return job;
}

// Estimates the trip for the reward. In the station's own sector it is the straight line;
// elsewhere it prefers the distance calculator, and falls back to counting jumps. Returns 0 when
// the station, its sector or the destination is missing, which leaves only the base reward.
float BreakdownMissionSpec::CalculateDistanceToBreakdownUnit() const {
    const Ref<Unit> station = GetUnit();
    if (!station || !station->GetSector() || !BreakdownDestinationSector) return 0;
    const float straight = Length(BreakdownDestinationSectorPosition - station->GetSectorPosition());
    if (BreakdownDestinationSector == station->GetSector()) return straight;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // The calculator measures between units, so the station or wormhole nearest to the ship stands
    // in for the ship's position.
    const Ref<Unit> nearest =
        WorldHelper::FindNearestStationOrWormhole(*BreakdownDestinationSector, BreakdownDestinationSectorPosition);
    if (nearest && engine->DistanceCalculator)
        if (const std::optional<float> distance = engine->DistanceCalculator->GetDistance(nearest, station))
            return *distance;
    // A negative jump count is treated as zero, so it can't shrink the distance. With a straight
    // part of 2000, a gate distance of 10000 and 2 jumps, the result is 2000 + 10000 * 2 * 1.15 =
    // 25000.
    const int jumps = std::max(0, engine->GetSectorJumpCount(*station->GetSector(), *BreakdownDestinationSector));
    return straight + station->GetSector()->GetActualGateDistance() * static_cast<float>(jumps) * RouteAllowance;
}

// Adds a distance bonus to the base, then scales by mass and by the random factor, and rounds up.
// With a base of 1000, 20000 m at 0.05 per metre, a mass of 500 at 0.001 and a factor of 1, it is
// (1000 + 1000) * 1.5 = 3000.
int BreakdownMissionSpec::CalculateReward(float profitability) const {
    const BreakdownMissionSpecSettings& tuning = OfferTuning();
    // A missing class or prefab counts as mass 0, which makes the mass factor 1 rather than wiping
    // out the reward.
    const float mass = BreakdownUnitClass && BreakdownUnitClass->UnitPrefab ? BreakdownUnitClass->UnitPrefab->Mass : 0;
    const double reward =
        (tuning.BaseReward + static_cast<double>(CalculateDistanceToBreakdownUnit()) * tuning.RewardPerMetreTravelled) *
        (1 + static_cast<double>(tuning.RewardMultiplierPerMass) * mass) * RewardRandomness(profitability);
    return CeilToInt(reward);
}

// The distance shown with the sector is relative to the active sector, not to the station that
// offers the job. Without a destination that line is left out.
std::string BreakdownMissionSpec::CalculateBrief() const {
    std::string text;
    if (BreakdownDestinationSector)
        text += Format("One of our ships has broken down in the {0} sector.\n",
                       TextFormattingHelper::GetColouredSceneNameAndDistance(*BreakdownDestinationSector,
                                                                             EngineKVO::Instance()->GetActiveSector()));
    text += Format("Head to the {0} class ship and tractor it back to this station.\n\n",
                   BreakdownUnitClass ? BreakdownUnitClass->GetClassAndSeriesName() : "");
    text += "A ship with a Tractor Beam is required for this mission.\n";
    return text;
}

// Builds the mission first and the ship second, then crews the ship, excludes it in its owner's AI
// settings and tells the player's faction where it is. The checks at the top come before any
// instantiation, so a refused job creates nothing.
Ref<Mission> BreakdownMissionSpec::createMission() {
    const Ref<Unit> station = GetUnit();
    if (!MissionPrefab || !station || !BreakdownUnitClass || !BreakdownUnitClass->UnitPrefab ||
        !BreakdownDestinationSector)
        return {};
    const Ref<BreakdownMission> mission = Instantiate(*MissionPrefab)->GetObject().GetComponent<BreakdownMission>();
    if (!mission) return {};
    mission->BaseUnit = station;

    const Ref<Unit> ship = WorldHelper::SpawnUnitAndInstallComponents(
        *BreakdownUnitClass->UnitPrefab, *BreakdownDestinationSector, BreakdownDestinationSectorPosition, true, false);
    // The mission is returned even without a ship. UpdateMission then finds BreakdownUnit null and
    // finishes the mission as failed.
    if (!ship) return mission;
    ship->GetObject().SetRotation(Maths::RandomYRotation());
    ship->SetFaction(station->GetFaction());
    mission->BreakdownUnit = ship;

    const Ref<Faction> faction = station->GetFaction();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // The generic pilot is used only when the station has no faction or its faction has no AI. If
    // the AI returns no prefab, the ship stays without a pilot.
    const Ref<Person> prefab =
        faction && faction->GetFactionAI() ? faction->GetFactionAI()->GetPilotPrefab() : engine->GenericPilotPrefab;
    if (prefab) {
        if (const Ref<Person> pilot = WorldHelper::SpawnRandomizedPerson(*prefab)) {
            // The pilot joins the station's faction before being put aboard, so ship and pilot
            // share an owner.
            pilot->SetFaction(faction);
            WorldHelper::SpawnNpcFromForPerson(*pilot, ship->GetComponents());
        }
    }
    if (faction) {
        // This must come first, because the next line dereferences AISettings. The ship now
        // belongs to the faction, and its id goes into the set of units the AI settings exclude.
        faction->CreateAISettingsIfNull();
        faction->AISettings->ExcludedUnitIds.insert(ship->GetUniqueId());
    }

    const Ref<Faction> player = engine->GetLocalFaction();
    if (player && player->Intel) {
        // A path is needed only when the ship lies in another sector. It comes from the station's
        // faction, so nothing is shared if that faction has no intel; the ship itself is still
        // revealed to the player.
        if (faction && faction->Intel && station->GetSector() != BreakdownDestinationSector)
            faction->Intel->TrySharePathWithFaction(station->GetSector(), BreakdownDestinationSector, *player);
        player->Intel->DiscoverUnit(ship);
    }
    return mission;
}

// Reveals both units to the faction that owns the mission. Each is tested on its own, since the
// ship can be missing after a failed spawn.
void BreakdownMission::OnInit() {
    if (!OwnerFaction || !OwnerFaction->Intel) return;
    if (BreakdownUnit) OwnerFaction->Intel->DiscoverUnit(BreakdownUnit);
    if (BaseUnit) OwnerFaction->Intel->DiscoverUnit(BaseUnit);
}

std::string BreakdownMission::CalculateTitle() const {
    return Format("Recover the {0}", BreakdownUnit ? BreakdownUnit->GetClassAndSeriesName() : "");
}

// Checks only the station. The loss of the ship is left to UpdateMission, which finishes the
// mission as failed.
bool BreakdownMission::IsValid() const { return Mission::IsValid() && IsPresent(BaseUnit); }

// Moves through two stages, using the first objective's completion as the only stage marker.
// Finish is called here only for a lost ship; progress is reported by completing objectives.
void BreakdownMission::UpdateMission() {
    // OnFinishing destroys the ship, so without this test a later call would take a completed
    // mission for a lost one.
    if (IsFinished()) return;
    if (!BreakdownUnit || BreakdownUnit->IsDestroyed()) {
        Finish(false);
        return;
    }
    // Once the ship has been reached, only its own distance to the station counts, not the
    // player's position or how it was moved. Both must be in the same sector, because positions
    // are relative to a sector.
    if (FlyToShipObjective && FlyToShipObjective->IsComplete) {
        if (BaseUnit && BreakdownUnit->GetSector() == BaseUnit->GetSector() &&
            UnitExtensions::IsWithinDistanceOf(*BreakdownUnit, *BaseUnit, MissionTuning().RequiredDistanceFromBase) &&
            ReturnToBaseObjective)
            ReturnToBaseObjective->Complete(true);
        return;
    }
    const Ref<EngineKVO> engine = GetEngine();
    const Ref<Unit> player = engine ? engine->GetPlayerUnit() : Ref<Unit>{};
    // The player must be piloting; merely being aboard a unit near the ship does not complete the
    // objective.
    if (player && engine->IsPlayerPilot() && player->GetSector() == BreakdownUnit->GetSector() &&
        UnitExtensions::IsWithinDistanceOf(*player, *BreakdownUnit,
                                           MissionTuning().RequiredDistanceFromBreakdownUnit) &&
        FlyToShipObjective)
        FlyToShipObjective->Complete(true);
}

// Removes the ship on success and on failure alike. The test is needed because the mission may be
// finishing precisely because the ship was destroyed.
void BreakdownMission::OnFinishing(bool) {
    if (BreakdownUnit && !BreakdownUnit->IsDestroyed()) BreakdownUnit->SafeDestroy();
}

// The ship stays marked in both stages, and the station joins it, second in the list, once the
// ship has been reached.
void BreakdownMission::AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const {
    if (IsPresent(BreakdownUnit)) waypoints.push_back(PlayerWaypoint::FromUnit(BreakdownUnit));
    if (FlyToShipObjective && FlyToShipObjective->IsComplete && IsPresent(BaseUnit))
        waypoints.push_back(PlayerWaypoint::FromUnit(BaseUnit));
}

std::string BreakdownMission::GetFormattedUnitNameAndFaction(const Unit& unit) {
    const std::string name =
        RigRichTextHelper::Color(UnitExtensions::GetFriendlyName(unit), GameSettings::Current().TextUnitNameColor);
    return unit.GetFaction() ? Format("{0} ({1})", name, unit.GetFaction()->GetShortNameElseLong()) : name;
}

// An objective whose unit is gone, or which is neither of the two, gets the base class's text.
std::string BreakdownMission::GetMissionObjectiveText(const MissionObjective& objective) const {
    if (FlyToShipObjective == objective && BreakdownUnit)
        return Format("Fly to the ship in the {0} sector",
                      TextFormattingHelper::GetColouredSceneName(BreakdownUnit->GetSector()));
    if (ReturnToBaseObjective == objective && BaseUnit)
        return Format("Return to {0} in the {1} sector", GetFormattedUnitNameAndFaction(*BaseUnit),
                      TextFormattingHelper::GetColouredSceneName(BaseUnit->GetSector()));
    return Mission::GetMissionObjectiveText(objective);
}
