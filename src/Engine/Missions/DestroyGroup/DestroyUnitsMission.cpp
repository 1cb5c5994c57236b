/*
 * Offers, starts and runs jobs in which the player must destroy a group of ships. The generator
 * picks a hostile faction and warship classes priced against the player's net worth, and writes
 * them into a spec's spawn parameters, from which the spec works out its reward, title and brief.
 * The fleet is spawned when the spec creates the mission, which receives the ships, their faction
 * and the sector. The mission then polls its ships about once a second, first to set off hostility
 * when the player is near, then to complete its main objective once no ship is left. An abort
 * returns the fleet to its faction's AI.
 */
#include "Engine/Missions/DestroyGroup/DestroyUnitsMission.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionSpecSettings.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/UnitOutOfBoundsValidator.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/Text/RigRichTextHelper.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassListFormatter.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/ModdedUnitSeeder.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "Math/Geometry.h"
#include "Math/Random.h"
#include "Math/Scalar.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Utils/CollectionExtensions.h"

namespace {

constexpr float HostilityDistance = 1200;  // the group turns on a player this close
constexpr float FreePositionRadius = 1000;

const DestroyGroupMissionSpecSettings& Settings() {
    return GameSettings::Current().missionSpecSettings->destroyGroupMissionSpecSettings;
}

// Gives an empty string for a missing faction, so callers can format the result without a check.
// The colour depends on how the faction stands towards the local player's faction at the moment of
// the call.
std::string ColouredName(const Ref<Faction>& faction) {
    if (!faction) return "";
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    return RigRichTextHelper::Color(faction->GetShortNameElseLong(),
                                    FactionExtensions::GetFactionHostilityColor(faction, player));
}

// A target counts as gone both when its reference is empty and when the unit still exists but is
// marked destroyed. Waypoints, the hostility trigger and completion share this test, so they agree
// on which ships are left.
bool IsGone(const Ref<Unit>& unit) { return !unit || unit->IsDestroyed(); }

}  // namespace

DESCRIBE(DestroyShipsMissionGenerator) {
    schema.Fields(FIELD(MinGateDistanceMultiplier), FIELD(MaxGateDistanceMultiplier), REQUIRED(FleetPrefab),
                  FIELD(MaxUnitCount), REQUIRED(MissionSpecPrefab), REQUIRED(PilotPrefab));
}
DESCRIBE(DestroyGroupMissionSpec) { schema.Fields(FIELD(TargetGroupParams)); }
DESCRIBE(DestroyUnitsMission) {
    schema.Fields(FIELD(DestroyShipsObjective), FIELD(MainObjective), FIELD(TargetUnits),
                  FIELD(hasSetGroupHostileToPlayer), FIELD(targetFaction), FIELD(targetGroup), FIELD(targetSector));
}

// Hostility is asked of the offering faction, not of the enemy. Leaving out the player's faction
// keeps a job from sending the player against their own ships, and an enemy without a single
// station does not qualify.
bool DestroyShipsMissionGenerator::CanGenerateEnemiesForFaction(Faction& faction, Faction& enemy) {
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    const bool ownsStation = std::ranges::any_of(
        enemy.GetUnits(), [](const Ref<Unit>& unit) { return unit && UnitExtensions::IsStation(*unit); });
    return !enemy.IsFreelancer() && &enemy != &faction && ownsStation && enemy != player && faction.IsHostileTo(enemy);
}

// The player's cached net worth is raised to at least MinPlayerNetWorthBasis, which also stands in
// when there is no player faction, and then scaled by a random multiplier. With a net worth of
// 20000, a basis of 50000 and a drawn multiplier of 0.5, the budget is 25000.
float DestroyShipsMissionGenerator::GetRandomEnemyShipsPower(EngineKVO& engine) {
    const Ref<Faction> player = engine.GetLocalFaction();
    const double netWorth = std::max(player ? static_cast<double>(player->GetCachedNetWorth()) : 0.0,
                                     static_cast<double>(Settings().MinPlayerNetWorthBasis));
    return static_cast<float>(netWorth) *
           Random::Range(Settings().MinEnemyNetWorthMultiplier, Settings().MaxEnemyNetWorthMultiplier);
}

// Draws a fresh budget, hands it back through enemyShipsPower and lists the classes that fit it.
// The caller must spend that same budget, since the price limit was derived from it. The result
// depends on the draw and not on any faction.
std::vector<Ref<UnitClass>> DestroyShipsMissionGenerator::GetTargetShipsForFaction(EngineKVO& engine,
                                                                                   float& enemyShipsPower) {
    enemyShipsPower = GetRandomEnemyShipsPower(engine);
    std::vector<Ref<UnitClass>> classes;
    for (const Ref<UnitClass>& unitClass : engine.GetUnitClasses()) {
        if (!unitClass || !unitClass->IsUsable || !unitClass->SeedInSandbox || unitClass->unitType != UnitType::Ship)
            continue;
        if (!HasAny(unitClass->GetPurposes(), UnitPurpose::Warship)) continue;
        // The price limit is strict and is a share of the whole budget. With a budget of 100000
        // and a multiplier of 0.5, a class costing 49999 is kept and one costing 50000 is not.
        if (static_cast<float>(unitClass->SaleCost) < enemyShipsPower * Settings().EnemyShipTypeMultiplier)
            classes.push_back(unitClass);
    }
    return classes;
}

void DestroyShipsMissionGenerator::GenerateTargetShips(FleetSpawnParams& params, float value,
                                                       const std::vector<Ref<UnitClass>>& classes) const {
    // Picking from an empty list must be avoided, and the negated comparison also turns away a
    // budget that is not a number.
    if (classes.empty() || !(value > 0)) return;
    // Ships are bought until the budget is used up, so the last one may overspend it. With a
    // budget of 100 and a class costing 40, the remainder runs 60, 20, -20 and three ships are
    // added. MaxUnitCount ends the loop when ships are cheap compared with the budget.
    while (value > 0 && std::ssize(params.Ships) < MaxUnitCount) {
        FleetSpawnShipParams ship;
        ship.unitClass = CollectionExtensions::GetRandom(classes);
        ship.PilotPrefab = PilotPrefab;
        value -= static_cast<float>(ship.unitClass->SaleCost);
        params.Ships.push_back(ship);
    }
}

// A wide sector's gate distance times the multipliers can reach past the sector's edge, where no ship may fly and the
// player would be turned back short of the group: the point is drawn in to the edge that placement keeps to, and a free
// place found round it counts only inside the sector.
Vector3 DestroyShipsMissionGenerator::GetTargetSectorPosition(Sector& sector) const {
    const Vector3 direction = Geometry::RandomXZUnitVector();
    const float multiplier = Random::Range(MinGateDistanceMultiplier, MaxGateDistanceMultiplier);
    Vector3 wanted = direction * sector.GetActualGateDistance() * multiplier;
    const float edge = GameSettings::Current().universeBoundsSettings->MaxUnitDistanceFromOriginLowerBound;
    // The bound is a square, so the larger of the two axis distances is what must fit. Scaling the
    // whole vector keeps its direction: with an edge of 10000, the point (9600, 12800) is
    // multiplied by 0.78125 and becomes (7500, 10000).
    if (const float reach = std::max(std::abs(wanted.x), std::abs(wanted.z)); reach > edge) wanted *= edge / reach;
    const Ref<GameController> game = GameController::Instance();
    // The overlap mask comes from the game controller, so without one the drawn-in point is used
    // with no search for free space.
    if (!game) return wanted;
    const Vector3 found = PhysicsNonOverlappingPositionFinder::FindSectorPosition(sector, wanted, FreePositionRadius,
                                                                                  game->StaticNonOverlappingMask, 4);
    return UnitOutOfBoundsValidator::IsLocalPositionWithinBounds(found) ? found : wanted;
}

Ref<MissionSpec> DestroyShipsMissionGenerator::generateMissionSpec(Unit& unit, Faction& faction, EngineKVO& engine) {
    std::vector<Ref<Faction>> candidates;
    for (const Ref<Faction>& other : engine.GetFactions())
        if (other && CanGenerateEnemiesForFaction(faction, *other)) candidates.push_back(other);
    std::vector<Ref<Faction>> shuffled;
    // Moves the candidates one by one, in random order, into a new list. Each pick is erased from
    // the source, so no faction is tried twice for being drawn twice. The upper bound passed to
    // Range has to be exclusive, as the result is used directly as an index.
    while (!candidates.empty()) {
        const int index = Random::Range(0, static_cast<int>(candidates.size()));
        shuffled.push_back(candidates[index]);
        candidates.erase(candidates.begin() + index);
    }
    Ref<Faction> enemy;
    float value = 0;
    std::vector<Ref<UnitClass>> classes;
    for (const Ref<Faction>& candidate : shuffled) {
        // Each try redraws the budget, so a later candidate can succeed where an earlier one found
        // no class cheap enough. The loop stops at the first success, which leaves value and
        // classes belonging to the chosen enemy.
        classes = GetTargetShipsForFaction(engine, value);
        if (!classes.empty()) {
            enemy = candidate;
            break;
        }
    }
    // A unit outside any sector ends here too, because the target group is placed in the offering
    // unit's own sector.
    if (!enemy || !unit.GetSector()) {
        Log::Info("Cannot generate destroy ships mission as faction \"{0}\" doesn't seem to have any relevant enemies",
                  faction.GetDebugName());
        return {};
    }
    const Ref<DestroyGroupMissionSpec> job = Instantiate(*MissionSpecPrefab, &unit.GetObject());
    job->GetObject().SetLocalPosition({});
    FleetSpawnParams& params = job->TargetGroupParams;
    // Clears whatever the prefab carried, so that the ship list starts empty. GenerateTargetShips
    // appends to it and counts existing entries towards MaxUnitCount.
    params = {};
    params.faction = enemy;
    params.FleetPrefab = FleetPrefab;
    params.TargetSector = unit.GetSector();
    params.TargetSectorPosition = GetTargetSectorPosition(*unit.GetSector());
    GenerateTargetShips(params, value, classes);
    // Classes were found, but the list can still be empty, for instance when MaxUnitCount is zero.
    // The job object already hangs under the unit by now, so it has to be destroyed before giving
    // up.
    if (params.Ships.empty()) {
        Log::Info("Cannot generate destroy ships mission as unable to find target ships for enemy faction \"{0}\"",
                  enemy->GetDebugName());
        Destroy(job->GetObject());
        return {};
    }
    return job;
}

// The offer lapses when the target faction is no longer valid in the game.
bool DestroyGroupMissionSpec::IsValid() const {
    return !TargetGroupParams.Ships.empty() && TargetGroupParams.faction && TargetGroupParams.faction->IsValidInGame();
}

float DestroyGroupMissionSpec::GetCombatRatingOfTargetShips() const {
    float rating = 0;
    for (const FleetSpawnShipParams& ship : TargetGroupParams.Ships)
        if (ship.unitClass) rating += ship.unitClass->CombatRating;
    return rating;
}

// The summed combat rating sets the pay above a fixed minimum, a random factor varies it, and
// fractions are rounded up. With a minimum of 1000, a rating of 50.5, a multiplier of 10 and a
// factor of 1.25, the sum is 1505 * 1.25 = 1881.25, which pays 1882.
int DestroyGroupMissionSpec::CalculateRewardCredits(float profitability) const {
    const double base = Settings().MinReward +
                        static_cast<double>(GetCombatRatingOfTargetShips()) * Settings().RewardCombatRatingMultiplier;
    return CeilToInt(base * RewardRandomness(profitability));
}

std::string DestroyGroupMissionSpec::CalculateMissionSpecTitle() const {
    if (!GetEngine() || !TargetGroupParams.faction) return {};
    return Format("Destroy {0} ships", ColouredName(TargetGroupParams.faction));
}

std::string DestroyGroupMissionSpec::CalculateBrief() const {
    const GameSettings& settings = GameSettings::Current();
    const Ref<Sector> sector = TargetGroupParams.TargetSector;
    std::string text = Format(
        "We have discovered the location of a group of {0} ships that need eliminating. Head to {1} and destroy the "
        "following ships:",
        ColouredName(TargetGroupParams.faction),
        RigRichTextHelper::Color(sector ? sector->Name : "", settings.TextSceneColor));
    text += "\n\n";
    std::vector<Ref<UnitClass>> classes;
    for (const FleetSpawnShipParams& ship : TargetGroupParams.Ships) classes.push_back(ship.unitClass);
    UnitClassListFormatter::FormatList(text, classes, 0, false, true);
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Unit> current = engine->GetPlayerUnit();
    // The warning compares the player's one ship with the whole group added together. A ship rated
    // 40 facing three rated 15 is warned, since 40 is below 45, while one rated exactly 45 is not.
    // It is left out when the player is in a station or in a unit they do not own.
    if (current && engine->IsPlayerUnitOwnedByPlayer() && UnitExtensions::IsShip(*current) && current->GetUnitClass() &&
        current->GetUnitClass()->CombatRating < GetCombatRatingOfTargetShips())
        text +=
            "\n\n" + TextFormattingHelper::WarningColor(
                         "We suggest that your current vessel is not powerful enough alone for this mission", *engine);
    return text;
}

Ref<Mission> DestroyGroupMissionSpec::createMission() {
    if (!MissionPrefab) return {};
    // The mission component is looked up before the fleet is spawned, so a prefab without one
    // returns early and puts no ships into the world.
    const Ref<DestroyUnitsMission> mission =
        Instantiate(*MissionPrefab)->GetObject().GetComponent<DestroyUnitsMission>();
    if (!mission) return {};
    const Ref<Fleet> fleet = FleetSpawn::SpawnGroupFromParams(TargetGroupParams);
    if (fleet) {
        // Walks a copy of the pilot list, so a change to the fleet's own list during the loop
        // cannot invalidate the iteration. Pilots without a current unit add no target.
        for (const Ref<NpcPilot>& pilot : std::vector(fleet->GetNpcPilots())) {
            if (!pilot) continue;
            if (pilot->GetSettings()) pilot->GetSettings()->AllowDitchShip = false;
            const Ref<Unit> ship = pilot->GetCurrentUnit();
            if (!ship) continue;
            mission->TargetUnits.push_back(ship);
            const Ref<ModdedUnitSeederSettings> modding = Settings().ModdedUnitSettings;
            if (modding && ModdedUnitSeeder::ShouldModUnitRandomly(*ship, *modding))
                ModdedUnitSeeder::ModUnit(*ship, *modding);
        }
        // Held for as long as the job runs; OnAbortedMission clears it again.
        fleet->ExcludeFromFactionAI = true;
    }
    mission->SetTargetFaction(TargetGroupParams.faction);
    mission->SetTargetSector(TargetGroupParams.TargetSector);
    mission->SetTargetGroup(fleet);

    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    if (player && player->Intel) {
        const Ref<Faction> giver = GetFaction();
        const Ref<Sector> from = GetUnit() ? GetUnit()->GetSector() : Ref<Sector>{};
        // The giver shares a route only when the target lies in another sector than the offering
        // unit. The ships are made known to the player's faction in either case.
        if (giver && giver->Intel && from && TargetGroupParams.TargetSector && from != TargetGroupParams.TargetSector)
            giver->Intel->TrySharePathWithFaction(from, TargetGroupParams.TargetSector, *player);
        for (const Ref<Unit>& ship : mission->TargetUnits) player->Intel->DiscoverUnit(ship);
    }
    return mission;
}

std::string DestroyUnitsMission::CalculateTitle() const {
    return Format("Destroy {0} ships", targetFaction ? targetFaction->GetShortNameElseLong() : "");
}

std::string DestroyUnitsMission::GetMissionObjectiveText(const MissionObjective& objective) const {
    // Only the ship objective gets generated wording; any other objective keeps the text it was
    // authored with.
    if (DestroyShipsObjective != objective) return Mission::GetMissionObjectiveText(objective);
    return Format(
        "Destroy {0} ships in the {1} sector", ColouredName(targetFaction),
        RigRichTextHelper::Color(targetSector ? targetSector->Name : "", GameSettings::Current().TextSceneColor));
}

// Replaces the base behaviour instead of adding to it: guidance comes from the surviving ships,
// and targets attached to the objectives are not used.
void DestroyUnitsMission::AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const {
    for (const Ref<Unit>& unit : TargetUnits)
        if (!IsGone(unit)) waypoints.push_back(PlayerWaypoint::FromUnit(unit));
}

void DestroyUnitsMission::UpdateMission() {
    // nextUpdateTime starts at 0, so the first check runs as soon as engine time is above zero.
    // The finished test is needed because the base class goes on calling this after the mission
    // has ended.
    if (IsFinished() || !(Time::Now() > nextUpdateTime)) return;
    SetGroupHostileToPlayerWhenNeeded();
    nextUpdateTime = Time::Now() + 1;
    if (EvaluateComplete() && MainObjective) MainObjective->Complete(true);
}

// Works once per mission. The first ship in the list stands for the whole group, and nothing is
// triggered while it is gone or in another sector than the player.
void DestroyUnitsMission::SetGroupHostileToPlayerWhenNeeded() {
    if (hasSetGroupHostileToPlayer || TargetUnits.empty()) return;
    const Ref<Unit> first = TargetUnits.front();
    const Ref<EngineKVO> engine = GetEngine();
    const Ref<Unit> player = engine ? engine->GetPlayerUnit() : Ref<Unit>{};
    // A missing engine gives an empty player, so this test covers both cases and engine can be
    // used below. Sectors are compared first because sector positions mean something only within
    // one sector.
    if (IsGone(first) || !player || player->GetSector() != first->GetSector()) return;
    if (!(Length(player->GetSectorPosition() - first->GetSectorPosition()) < HostilityDistance)) return;
    const Ref<Faction> theirs = first->GetFaction();
    const Ref<Faction> ours = engine->GetLocalFaction();
    // It is the ship's whole faction that turns hostile, not just this group. A faction already
    // hostile is left as it is.
    if (theirs && ours && !theirs->IsHostileTo(ours)) theirs->SetAsHostileTo(ours, false, false);
    if (const Ref<NpcPilot> pilot = first->GetNpcPilot(); pilot && pilot->GetPerson() && engine->DialogEvents)
        pilot->GetPerson()->RaiseDialogEventRandomly(engine->DialogEvents->PlayerStartDestroyMission, 0);
    // Set even when the factions were already hostile, so the pilot's dialog event is not raised
    // again at each later check.
    hasSetGroupHostileToPlayer = true;
}

// An empty list also counts as complete, because all_of is true when there is nothing to test.
bool DestroyUnitsMission::EvaluateComplete() const { return std::ranges::all_of(TargetUnits, IsGone); }

// Called for an abort but not for a mission that merely fails. Hostility set off earlier is not
// undone here.
void DestroyUnitsMission::OnAbortedMission() {
    if (!targetGroup) return;
    targetGroup->ClearOrders();
    targetGroup->ExcludeFromFactionAI = false;
}
