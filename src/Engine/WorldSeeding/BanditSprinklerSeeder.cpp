/*
 * Scatters small bandit factions over a new universe, at most one per sector in a run, with poorer
 * security making one likelier. SeedLayer gathers the usable warship classes once and rolls for
 * each sector; SeedInSector then creates the faction, places its ships and may put a bounty on
 * their pilots. SprinkleAtPosition spawns a single ship and gives it a fleet that guards the place
 * where it appeared. Ships are dropped one by one when no position or class fits, so a faction can
 * end up with fewer than were drawn.
 */
#include "Engine/WorldSeeding/BanditSprinklerSeeder.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineExtensions.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Bounty/FactionBountyItem.h"
#include "Engine/Factions/Bounty/FactionBountySeeder.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Engine/WorldSeeding/FactionSeeding.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Geometry.h"
#include "Math/Maths.h"
#include "Platform/Physics/PhysicsSpace.h"

// BanditsSpawnType is the one required entry, as SeedInSector dereferences it without a check.
DESCRIBE(BanditSprinklerSeederSettings) {
    schema.Fields(REQUIRED(BanditsSpawnType), FIELD(MinShipCombatRating), FIELD(MaxShipCombatRating),
                  FIELD(ShipCombatRatingPower), FIELD(MinShipCount), FIELD(MaxShipCount), FIELD(ShipCountPower),
                  FIELD(ProbabilityOfSpawnMultiplierMin), FIELD(ProbabilityOfSpawnMultiplierMax),
                  FIELD(ProbabilityOfBounty), FIELD(ProbabilityOfBountyKnownPosition), FIELD(ManualHostileWithAll),
                  FIELD(MinSectorDistanceMultiplier), FIELD(MaxSectorDistanceMultiplier));
}
DESCRIBE(BanditSprinklerSeeder) {}

void BanditSprinklerSeeder::SeedLayer(WorldBase& world) {
    const WorldSeedSettings& seedSettings = *world.Seeder->Settings;
    const Ref<FactionSeederSettings> factions = seedSettings.factionSeederSettings;
    // A universe seeded without bandit factions is a normal choice, so this returns silently,
    // while missing sprinkler settings below are logged as an error.
    if (!factions || !factions->SeedBanditFactions) return;
    Settings = seedSettings.banditSprinklerSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no bandit sprinkler settings", GetObject().GetName());

    EngineKVO& engine = *world.GetEngine();
    std::vector<Ref<UnitClass>> classes;
    // Keeps armed, usable ships of the normal type that are not barebones and that the engine
    // flags for the war strategy. The list does not depend on the sector, so it is built once and
    // shared.
    for (const Ref<UnitClass>& unitClass : engine.GetUnitClasses()) {
        if (!unitClass || !unitClass->IsArmed || !unitClass->IsUsable || unitClass->unitType != UnitType::Ship)
            continue;
        if (unitClass->shipType != ShipType::Normal || unitClass->IsBarebonesShip()) continue;
        if (HasAny(engine.GetUnitClassShipStrategyFlags(*unitClass), FactionStrategy::War))
            classes.push_back(unitClass);
    }
    // The bandit power, held to 0 to 1, slides the base chance between the two configured
    // multipliers.
    const float base = Lerp(Settings->ProbabilityOfSpawnMultiplierMin, Settings->ProbabilityOfSpawnMultiplierMax,
                            Clamp01(factions->BanditPower01));
    for (const Ref<Sector>& sector : std::vector(engine.GetSectors())) {
        // Security scales the base from 1.5 at level 0 down to 0.1 at level 1. A base of 0.4 gives
        // 0.6 in the least secure sector, 0.32 at security 0.5 and 0.04 in the most secure one.
        const float probability = base * (1.5f - 1.4f * Clamp01(sector->SecurityLevel));
        if (Random::Value() < probability) SeedInSector(*sector, classes);
    }
}

void BanditSprinklerSeeder::SeedInSector(Sector& sector, const std::vector<Ref<UnitClass>>& possibleShipClasses) {
    // The faction is created before any ship is tried, so it exists even if none can be placed.
    const Ref<Faction> faction = FactionSpawner::CreateFactionAndAI(*Settings->BanditsSpawnType);
    if (!faction) return;
    faction->Name = sector.Name + " Bandits";
    faction->ShortName = "Bandits";
    faction->ChangeHomeSector(sector);
    if (const Ref<FactionAIBase> ai = faction->GetFactionAI()) ai->AssignStrategyIfNull();
    faction->AISettings->HostileWithAll = Settings->ManualHostileWithAll;

    const int count =
        Maths::RandomIntWithPower(Settings->MinShipCount, Settings->MaxShipCount, Settings->ShipCountPower);
    // Looked up once per sector, since it is the same for all ships. It may be null, in which case
    // the ships are still placed but carry no bounty.
    const Ref<FactionBountyBoard> board = EngineExtensions::GetNearestBountyBoardToSector(sector);
    const LayerMask stations = GameController::Instance()->StationsMask;
    for (int i = 0; i < count; ++i) {
        std::optional<Vector3> position;
        // Up to three tries to find a place with no station within 1500. The physics query works
        // in world space, so the sector position is converted for the test, while the unconverted
        // one is kept for spawning.
        for (int attempt = 0; attempt < 3 && !position; ++attempt) {
            const Vector3 candidate = SectorExtensions::GetRandomSectorPositionOutsideGateDistance(sector, 1.1f);
            if (!sector.GetPhysicsSpace().CheckSphere(sector.ToWorldPosition(candidate), 1500, stations))
                position = candidate;
        }
        // The ceiling is drawn anew for each ship, which varies the strength within a group. The
        // comparison is strict: with a ceiling of 5, ratings of 3, 5 and 8 leave only the first.
        // If nothing is weak enough, this ship is skipped.
        const float ceiling = Maths::RandomFloatWithPower(Settings->MinShipCombatRating, Settings->MaxShipCombatRating,
                                                          Settings->ShipCombatRatingPower);
        std::vector<Ref<UnitClass>> fitting;
        for (const Ref<UnitClass>& unitClass : possibleShipClasses) {
            if (unitClass->CombatRating < ceiling) fitting.push_back(unitClass);
        }
        if (fitting.empty() || !position) continue;
        const Ref<Unit> unit = SprinkleAtPosition(sector, *faction, *position,
                                                  *fitting[Random::Range(0, static_cast<int>(fitting.size()))]);
        if (!unit) continue;

        const Ref<Faction> boardFaction = board ? board->GetFaction() : Ref<Faction>();
        const Ref<Person> pilot = unit->GetComponents() ? unit->GetComponents()->GetPilotPerson() : Ref<Person>();
        // Besides the chance, a bounty needs a board with an owning faction, and a pilot to name.
        // Boards owned by this faction or by any bandit faction are ruled out, so bandits do not
        // post bounties on their own kind.
        if (!(Random::Value() < Settings->ProbabilityOfBounty) || !board || !boardFaction || boardFaction == faction ||
            boardFaction->factionType == FactionType::Bandit || !pilot)
            continue;
        const int value = FactionBountySeeder::GetBountyValueToPlaceOnUnit(*unit);
        // Sighting times are negative, which puts them before time zero.
        const double sighting = -Random::Range(20.0f, 300.0f);
        const auto bounty =
            BountyHelper::AddBountyWithRounding(boardFaction, board, pilot, static_cast<float>(value), sighting, false);
        if (!bounty) continue;
        // The sector is recorded for every bounty, but a position only by chance. That position is
        // deliberately inexact, 300 to 1500 away from the ship in a horizontal direction, and
        // comes with a newly drawn sighting time.
        bounty->LastKnownSector = sector;
        if (Random::Value() < Settings->ProbabilityOfBountyKnownPosition) {
            const Vector3 direction = Geometry::RandomXZUnitVector();
            bounty->LastKnownSectorPosition = unit->GetSectorPosition() + direction * Random::Range(300.0f, 1500.0f);
            bounty->TimeOfLastSighting = -Random::Range(50.0f, 500.0f);
        }
    }
}

// Returns null only when the class has no prefab or the spawn fails. A ship for which no fleet
// could be made is still returned, with its faction set but without orders.
Ref<Unit> BanditSprinklerSeeder::SprinkleAtPosition(Sector& sector, Faction& faction, Vector3 position,
                                                    UnitClass& shipClass) {
    if (!shipClass.UnitPrefab) return {};
    const Ref<Unit> unit =
        WorldHelper::SpawnUnitAndInstallComponents(*shipClass.UnitPrefab, sector, position, true, false);
    if (!unit) return {};
    unit->GetObject().SetLocalRotation(Geometry::RandomYRotation());
    unit->SetFaction(faction);
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    // A fleet can only come from an existing AI, so once the fleet is known to be non-null, ai can
    // be used below without another check.
    const Ref<Fleet> fleet = ai ? ai->CreateFleetAndNpcForUnit(*unit) : Ref<Fleet>();
    if (!fleet) return unit;
    fleet->FleetStrategy = FactionStrategy::War;
    // About nine in ten fleets are ordered to guard their spawn point; the rest get the war
    // strategy without this order. The order is held by reference, so the change to its duration
    // reaches the fleet's actual order.
    if (Random::Value() < 0.9f) {
        ProtectOrder& order =
            ai->OrderFleetToProtectSectorTarget(*fleet, SectorTarget::FromSectorPosition(sector, position));
        order.MaxDuration = 0;
    }
    if (fleet->Settings) {
        fleet->Settings->TargetInterceptionLowerDistance = 1500;
        fleet->Settings->TargetInterceptionUpperDistance = 1800;
    }
    fleet->ExcludeFromFactionAI = true;
    // The home base is the spawn position, the same point the protect order uses, so both tie the
    // fleet to one place.
    fleet->SetHomeBaseToSectorPosition(sector, position);
    return unit;
}
