/*
 * Copies a template of world objects into one sector and initialises the copy kind by kind.
 * SeedLayer measures the template's radius, asks the sector params for a sector and a free
 * position of that size, and passes both to InitObjectsInSector. The sector is chosen once, by
 * security band and score, and only the position is retried, so a crowded sector means that the
 * template is not placed at all. Initialisation depends on its order: factions, fleets, units and
 * people come first, and the steps that link them follow.
 */
#include "Engine/WorldSeeding/WorldObjectTemplates.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/WorldSeeding/FactionSeeding.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Geometry.h"
#include "Math/Random.h"

DESCRIBE(WorldObjectTemplateSeedParams) {
    schema.Fields(FIELD(DontSpawnWhenFactionSeedingDisabled), FIELD(DiscoverOtherFactions),
                  FIELD(SeedOpinionsWithOtherFactions));
}
DESCRIBE(WorldObjectTemplateSeederSectorParams) {
    schema.Fields(FIELD(MinDistanceMultiplier), FIELD(MaxDistanceMultiplier), FIELD(DistanceType),
                  FIELD(MinSectorSecurity), FIELD(MaxSectorSecurity), FIELD(SecurityTypePreference),
                  FIELD(SecurityTypePreferenceMultiplier), FIELD(BorderSectorPreference),
                  FIELD(RequiredDeploymentRadius));
}
DESCRIBE(WorldObjectTemplateSeeder) { schema.Fields(FIELD(Template), FIELD(SeedParams), FIELD(SectorParams)); }

namespace {

constexpr float MinTemplateRadius = 100;
// Applied twice on the way to a position: to each unit's radius in GetRadius, and to the whole
// template in SeedLayer.
constexpr float TemplateRadiusMargin = 1.2f;
constexpr float BorderSectorScore = 70;

}  // namespace

// Placing a template

WorldObjectTemplateInitializerResult WorldObjectTemplateInitializer::InitObjectsInSector(
    const SceneObject& objectTemplate, Sector& sector, Vector3 sectorPosition, Quaternion rotation) {
    const Ref<SceneObject> copy = Instantiate(objectTemplate, sector.GetObject());
    copy->SetPosition(sector.GetObject().GetPosition() + sectorPosition);
    copy->SetRotation(sector.GetObject().GetRotation() * rotation);

    WorldObjectTemplateInitializerResult result;
    // An inactive faction is neither initialised nor returned, while the other kinds are taken
    // even when inactive. All the lists are gathered before the first Init, so objects that
    // initialisation adds under the copy don't pass through the loops below.
    result.Factions = copy->GetComponentsInChildren<Faction>(Inactive::Skip);
    const std::vector<Ref<Fleet>> fleets = copy->GetComponentsInChildren<Fleet>(Inactive::Include);
    const std::vector<Ref<Unit>> units = copy->GetComponentsInChildren<Unit>(Inactive::Include);
    const std::vector<Ref<Person>> people = copy->GetComponentsInChildren<Person>(Inactive::Include);
    const std::vector<Ref<NpcPilot>> pilots = copy->GetComponentsInChildren<NpcPilot>(Inactive::Include);
    const std::vector<Ref<FleetOrder>> orders = copy->GetComponentsInChildren<FleetOrder>(Inactive::Include);

    for (const Ref<Faction>& faction : result.Factions) {
        faction->Init();
        faction->CreateOrInitFactionAIIfNeeded();
    }
    for (const Ref<Fleet>& fleet : fleets) {
        // The sector is set before Init, so that the fleet already knows where it is when it
        // starts up.
        fleet->SetSector(sector);
        fleet->Init();
        if (fleet->ShouldZeroPositionY()) fleet->ZeroPositionY();
    }
    for (const Ref<Unit>& unit : units) WorldBase::InitNewGameUnit(*unit);
    const Ref<WorldBase> world = EngineKVO::Instance()->GetWorld();
    for (const Ref<Person>& person : people) {
        person->Init();
        person->RefreshName();
        person->FindCurrentUnit();
        if (world) world->OnInitNewGamePerson(*person);
    }
    // Waits for the loop over people, so that a pilot announced here has been initialised, named
    // and matched to a unit.
    for (const Ref<Unit>& unit : units) {
        const Ref<UnitComponentHolder> components = unit->GetComponents();
        if (components && components->GetPilotPerson()) components->OnPilotChanged({});
    }
    for (const Ref<NpcPilot>& pilot : pilots) pilot->Init();
    for (const Ref<FleetOrder>& order : orders) order->Init();
    // Needs the units in their final state, so it can't be merged into the first loop over fleets.
    for (const Ref<Fleet>& fleet : fleets) fleet->SetPositionToLeaderShipPosition();
    // A ship without a faction takes its pilot's. Ships that already have one keep it, and units
    // of other types are left as they are.
    for (const Ref<Unit>& unit : units) {
        if (unit->GetFaction() || unit->GetUnitType() != UnitType::Ship || !unit->GetComponents()) continue;
        const Ref<Person> pilot = unit->GetComponents()->GetPilotPerson();
        if (pilot && pilot->GetFaction()) unit->SetFaction(pilot->GetFaction());
    }
    return result;
}

// Where it goes

bool WorldObjectTemplateSeederSectorParams::GetSectorAndPosition(float templateRadius, Ref<Sector>& sector,
                                                                 Vector3& sectorPosition) const {
    // On failure the sector may already be set, while sectorPosition is written only on success;
    // callers must go by the return value.
    sector = GetSector();
    if (!sector) return false;
    const std::optional<Vector3> position = GetSectorPositionOrNull(templateRadius, *sector);
    if (!position) return false;
    sectorPosition = *position;
    return true;
}

// The first sector of the band, unless a later one scores strictly higher.
Ref<Sector> WorldObjectTemplateSeederSectorParams::GetSector() const {
    Ref<Sector> best;
    float bestScore = 0;
    for (const Ref<Sector>& sector : EngineKVO::Instance()->GetSectors()) {
        sector->RefreshSecurityLevel();
        if (sector->SecurityLevel < MinSectorSecurity || sector->SecurityLevel > MaxSectorSecurity) continue;
        const float score = GetSectorScore(*sector);
        // The test for an empty best lets a negative first score count. With Insecure, a
        // multiplier of 0.2 and adjusted levels of 0.6 and 0.2, the scores are -0.12 and -0.04, so
        // the second sector wins. Equal scores keep the earlier sector.
        if (!best || score > bestScore) {
            best = sector;
            bestScore = score;
        }
    }
    return best;
}

float WorldObjectTemplateSeederSectorParams::GetSectorScore(const Sector& sector) const {
    // This return also switches off the security preference: all sectors tie at 0, and GetSector
    // keeps the first one in the band.
    if (BorderSectorPreference <= 0) return 0;
    // A preference of 0.5 gives a border sector 35 points, against 0.16 from a security level of
    // 0.8 at the default multiplier, so there security does little more than break ties.
    const float border =
        sector.IsSectorAnUncontrolledBorderSector(false) ? BorderSectorScore * BorderSectorPreference : 0;
    return border + GetScoreBasedOnAdjustedSecurityType(sector);
}

float WorldObjectTemplateSeederSectorParams::GetScoreBasedOnAdjustedSecurityType(const Sector& sector) const {
    switch (SecurityTypePreference) {
        case ::SecurityTypePreference::Secure:
            return sector.GetAdjustedSecurityLevel() * SecurityTypePreferenceMultiplier;
        case ::SecurityTypePreference::Insecure:
            return -sector.GetAdjustedSecurityLevel() * SecurityTypePreferenceMultiplier;
        default: return 0;
    }
}

std::optional<Vector3> WorldObjectTemplateSeederSectorParams::GetSectorPositionOrNull(float templateRadius,
                                                                                      Sector& sector) const {
    // RequiredDeploymentRadius can only enlarge the space asked for. Calls from SeedLayer pass at
    // least about 120, the minimum radius with its margin, so the zero check matters only to other
    // callers.
    const float radius = std::max(RequiredDeploymentRadius, templateRadius);
    if (radius <= 0) return std::nullopt;
    const LayerMask mask = GameController::Instance()->StaticNonOverlappingMask;
    for (int attempt = 0; attempt < MaxSectorPositionFindIterations; ++attempt) {
        // Each round draws a new direction and distance, so a blocked candidate doesn't doom the
        // next one.
        const Vector3 candidate = GetSectorPositionFromParams(sector);
        if (const auto position =
                PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(sector, candidate, radius, mask, 4))
            return position;
    }
    return std::nullopt;
}

Vector3 WorldObjectTemplateSeederSectorParams::GetSectorPositionFromParams(const Sector& sector) const {
    const float multiplier = Random::Range(MinDistanceMultiplier, MaxDistanceMultiplier);
    switch (DistanceType) {
        case WorldObjectTemplateSeederSectorParams_PositionType::Gate:
            return SectorExtensions::GetRandomSectorPositionWithinGateDistance(sector, multiplier);
        case WorldObjectTemplateSeederSectorParams_PositionType::Bounds:
            return SectorExtensions::GetRandomSectorPositionWithinBounds(sector, multiplier);
        case WorldObjectTemplateSeederSectorParams_PositionType::Gutter: {
            const Vector3 direction = Geometry::RandomXZUnitVector();
            const float bounds = GameSettings::Current().universeBoundsSettings->MaxUnitDistanceFromOriginLowerBound;
            // Runs from the gate distance at 0 to the bound at 1, and the clamp stops larger
            // multipliers from going past it. With gates at 5000, a bound of 9000 and a multiplier
            // of 0.25, the position lies 6000 out.
            return direction * Lerp(sector.GetActualGateDistance(), bounds, Clamp01(multiplier));
        }
    }
    return {};
}

// The layer

float WorldObjectTemplateSeeder::GetRadius(const SceneObject& objectTemplate) {
    float radius = MinTemplateRadius;
    for (const Ref<Unit>& unit : objectTemplate.GetComponentsInChildren<Unit>(Inactive::Include)) {
        // A unit 400 out with a radius of 50 and a build blocker radius of 30 reaches 400 + 60 +
        // 30 = 490. The largest reach counts, not the sum.
        float reach = Length(unit->GetObject().GetLocalPosition()) + TemplateRadiusMargin * unit->Radius;
        if (const Ref<UnitClass> unitClass = unit->GetUnitClass(); unitClass && unitClass->DisplayData)
            reach += unitClass->DisplayData->BuildBlockerRadius;
        radius = std::max(radius, reach);
    }
    return radius;
}

void WorldObjectTemplateSeeder::SeedLayer(WorldBase& world) {
    const Ref<FactionSeederSettings> factionSettings = world.Seeder->Settings->factionSeederSettings;
    // Skips the template only when its flag is set, faction settings exist and they turn
    // non-bandit factions off. If the faction settings are absent, the template is still placed.
    if (SeedParams && SeedParams->DontSpawnWhenFactionSeedingDisabled && factionSettings &&
        !factionSettings->SeedNonBanditFactions)
        return;
    if (!Template || !SectorParams) return;
    const float radius = TemplateRadiusMargin * GetRadius(*Template);
    Ref<Sector> sector;
    Vector3 position;
    // The same warning covers both causes: no sector within the security band, and no free
    // position in the chosen one.
    if (!SectorParams->GetSectorAndPosition(radius, sector, position))
        return Log::Warning("The world object template will not be spawned as no safe position can be found: {0}",
                            GetObject().GetName());
    // The radius is measured around the template's origin, so a turn about the vertical axis keeps
    // the units within the space that was found.
    WorldObjectTemplateInitializer::InitObjectsInSector(*Template, *sector, position, Geometry::RandomYRotation());
    if (SeedParams && SeedParams->DiscoverOtherFactions) Log::Error("Not implemented");
    if (SeedParams && SeedParams->SeedOpinionsWithOtherFactions) Log::Error("Not implemented");
}
