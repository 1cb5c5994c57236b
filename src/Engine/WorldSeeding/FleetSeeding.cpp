/*
 * Gives the AI factions of a new universe their fleets, waiting passengers, bounties, first
 * orders, places along their routes and battle damage, one layer for each. Every layer enters
 * through SeedLayer, and most then loop over the factions and hand each one to a helper. The
 * layers pass nothing to each other directly: what one leaves on a fleet, such as its sector, home
 * base, order or navigation target, is what a later one reads. Spreading therefore needs fleets
 * that have been placed and, to do more than dock them, ordered. The order and spread layers leave
 * alone the fleets listed in world.FleetsBeforeSeed.
 */
#include "Engine/WorldSeeding/FleetSeeding.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Bounty/FactionBountySeeder.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Fleets/ActiveOrders/ActiveBountyHunterOrder.h"
#include "Engine/Fleets/ActiveOrders/ActivePatrolOrders.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetExtensions.h"
#include "Engine/Fleets/Patrols/AIPatrolPath.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Passengers/PassengerManager.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/FactionIntelSeeding.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Geometry.h"
#include "Math/Maths.h"
#include "Utils/LogWrapper.h"

DESCRIBE(CreateFleetsSeeder) {}
DESCRIBE(CreatePassengersSeeder) {}
DESCRIBE(BountySeeder) {}
DESCRIBE(OrderFleetsSeederSettings) { schema.Fields(FIELD(ProbabilityOfOrderingOnSeed)); }
DESCRIBE(OrderFleetsSeeder) {}
DESCRIBE(RandomizedFleetSeederSettings) { schema.Fields(FIELD(ProbabilityOfRandomGroupPositionWhenSeeding)); }
DESCRIBE(RandomizedFleetSeeder) { schema.Fields(FIELD(SpecificFactionTypes), FIELD(ExcludeSpecificFactionTypes)); }
DESCRIBE(RandomShipDamageSeederSettings) {
    schema.Fields(FIELD(SpawnedShipProbabilityOfDamage), FIELD(SpawnedShipDamageMinDamage),
                  FIELD(SpawnedShipDamageMaxDamage), FIELD(SpawnedShipDamagePower));
}
DESCRIBE(RandomShipDamageSeeder) {}

// Fleets

void CreateFleetsSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Creating fleets...");
    // The loop runs over a copy of the list, so a change to the engine's own list during the work
    // cannot upset it.
    for (const Ref<Faction>& faction : std::vector(world.GetEngine()->GetFactions())) {
        if (faction && faction->IsAIFactionType()) CreatePilotsAndFleets(*faction);
    }
}

// The faction AI forms the fleets: each piloted ship without a fleet joins the best one or starts its own.
void CreateFleetsSeeder::CreatePilotsAndFleets(Faction& faction) {
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    if (!ai) return;
    // Both prefabs are needed to make pilots and fleets. Without them the faction gets none here,
    // but the fleets it already has are still placed below.
    if (ai->GetFleetPrefab() && ai->GetPilotPrefab()) {
        ai->CreatePilotsAndHandleSurplusShips(true);
        ai->CreateFleets();
    }
    const LayerMask mask = GameController::Instance()->StaticNonOverlappingMask;
    // The list is read after CreateFleets, so it holds the new fleets as well as the older ones.
    for (const Ref<Fleet>& fleet : std::vector(faction.GetFleets())) {
        if (!fleet || fleet->ExcludeFromFactionAI) continue;
        fleet->GetObject().SetLocalRotation(Geometry::RandomYRotation());
        // The home base has to be set before the lines below ask for it, as they choose the
        // fleet's sector and position from it.
        fleet->SetHomeBase(ai->FindBestHomeBaseForFleet(*fleet));
        // This is the fallback: a fleet with no home, or whose home has no sector, is placed near
        // where it already stands.
        Vector3 target = fleet->GetSectorPosition();
        if (const Ref<Unit> home = fleet->GetHomeBaseUnit(); home && home->GetSector()) {
            fleet->SetSector(home->GetSector());
            const Vector3 direction = Geometry::RandomXZUnitVector();
            // With home at (1000, 0, 0), direction (0, 0, 1) and a draw of 500, the target is
            // (1000, 0, 500).
            target = home->GetSectorPosition() + direction * Random::Range(400.0f, 800.0f);
        }
        // Read after the possible move to the home's sector. A fleet that still has no sector is
        // skipped together with its ships.
        const Ref<Sector> sector = fleet->GetSector();
        if (!sector) continue;
        // The fleet moves before its ships, because each formation position below is asked of the
        // fleet.
        fleet->GetObject().SetLocalPosition(
            PhysicsNonOverlappingPositionFinder::FindSectorPosition(*sector, target, 250, mask, 4));
        for (const Ref<NpcPilot>& pilot : fleet->GetNpcPilots()) {
            const Ref<Unit> ship = pilot ? pilot->GetCurrentUnit() : Ref<Unit>();
            // Docked ships stay in their dock, and a pilot without a ship has nothing to move.
            if (!ship || ship->IsDocked()) continue;
            ship->SetSector(sector);
            ship->GetObject().SetLocalPosition(fleet->GetPilotFleetFormationSectorPosition(*pilot));
        }
    }
}

// Passengers

void CreatePassengersSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding passsengers...");
    Seed(world);
}

// The units are gathered first and given passengers afterwards, so no group is created while the
// engine is still enumerating.
void CreatePassengersSeeder::Seed(WorldBase& world) {
    std::vector<Ref<Unit>> units;
    world.GetEngine()->EnumerateUnitsWithPredicate(
        [&](Unit& unit) { units.push_back(unit); },
        [](Unit& unit) { return PassengerManager::ShouldCreatePassengersAtUnit(unit); });
    for (const Ref<Unit>& unit : units) {
        if (unit) SeedAtUnit(*unit);
    }
}

void CreatePassengersSeeder::SeedAtUnit(Unit& unit) {
    // A unit that can hold 10 groups gets 5 to 8 attempts: a draw of 0.62 gives 6.2, rounded up to
    // 7. Rounding up gives even a maximum of 1 its one attempt, while a maximum of 0 gives none.
    const int attempts = CeilToInt(Random::Range(0.5f, 0.75f) *
                                   static_cast<float>(PasssengerGroupHelper::GetMaxPassengerGroupCountAtUnit(unit)));
    for (int i = 0; i < attempts; ++i) {
        // An attempt that finds no destination is spent, not repeated, so the unit may end with
        // fewer groups than attempts.
        const Ref<Unit> destination = PassengerManager::GetInstantDestination(unit);
        if (destination) PassengerManager::CreatePassengerGroup(unit, *destination, true);
    }
}

// Bounties

void BountySeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding faction bounties...");
    for (const Ref<Faction>& faction : std::vector(world.GetEngine()->GetFactions())) {
        if (!faction || !faction->IsAIFactionType() || !faction->AISettings) continue;
        const Ref<FactionTypeInfo> info = faction->GetFactionTypeInfo();
        // A preference of 0.5 and a type probability of 0.4 give 0.2, which falls to 0.04 for a
        // faction that prefers single ships. Without type info the preference stands alone.
        float multiplier =
            faction->AISettings->PreferenceToPlaceBounty * (info ? info->ProbabilityOfSeedingBountyPlacedOnOthers : 1);
        if (faction->AISettings->PreferSingleShip()) multiplier *= 0.2f;
        FactionBountySeeder::Seed(*faction, multiplier);
    }
}

// Orders

void OrderFleetsSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Ordering fleets...");
    // OrderFleets reads this member, so it must be set before the loop.
    Settings = world.Seeder->Settings->orderFleetsSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no fleet order settings", GetObject().GetName());
    for (const Ref<Faction>& faction : std::vector(world.GetEngine()->GetFactions())) {
        if (!faction || !faction->GetFactionAI() || faction->IsPlayerFaction()) continue;
        // Two passes build the list: escort, patrol, escort, trader becomes patrol, trader,
        // escort, escort. Within each group the faction's own order is kept.
        std::vector<Ref<Fleet>> fleets;
        for (const Ref<Fleet>& fleet : faction->GetFleets()) {
            if (fleet && fleet->FleetStrategy != FactionStrategy::Escort) fleets.push_back(fleet);
        }
        for (const Ref<Fleet>& fleet : faction->GetFleets()) {
            if (fleet && fleet->FleetStrategy == FactionStrategy::Escort) fleets.push_back(fleet);
        }
        OrderFleets(world, *faction, fleets);
    }
}

// The faction must have an AI, since it is dereferenced without a test; SeedLayer filters out
// those that have none.
void OrderFleetsSeeder::OrderFleets(WorldBase& world, Faction& faction, const std::vector<Ref<Fleet>>& fleets) {
    FactionAIBase& ai = *faction.GetFactionAI();
    for (const Ref<Fleet>& fleet : fleets) {
        if (!fleet || world.FleetsBeforeSeed.contains(fleet->UniqueId)) continue;
        // The draw is made for each fleet by itself. At 0.9 about one fleet in ten stays without
        // an order from this layer, and at 0 none gets one.
        if (!(Random::Value() < Settings->ProbabilityOfOrderingOnSeed)) continue;
        // All three tests must pass, so a fleet with a queued or active order keeps it.
        if (!fleet->IsIdleAndNoObjectives() || !fleet->OrderQueue.empty() || fleet->GetActiveOrder()) continue;
        if (!FactionAIBase::CanOrderFleet(*fleet)) continue;
        ai.AssignOrdersToIdleFleet(*fleet);
    }
}

// Spread

void RandomizedFleetSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding fleet randomness...");
    RandomFleetSeederSettings = world.Seeder->Settings->randomizedFleetSeederSettings;
    if (!RandomFleetSeederSettings)
        return Log::Error("{0}: the seed settings have no fleet spread settings", GetObject().GetName());
    for (const Ref<Faction>& faction : std::vector(world.GetEngine()->GetFactions())) {
        if (!faction || !faction->GetFactionAI() || faction->IsPlayerFaction()) continue;
        if (!PassesFactionTypeLists(faction->factionType, SpecificFactionTypes, ExcludeSpecificFactionTypes)) continue;
        RandomizeFactionFleets(world, *faction, world.FleetsBeforeSeed);
    }
}

void RandomizedFleetSeeder::RandomizeFactionFleets(WorldBase& /*world*/, Faction& faction,
                                                   const std::set<int>& fleetsToIgnore) {
    const Ref<FactionTypeInfo> info = faction.GetFactionTypeInfo();
    const float multiplier = info ? info->ProbabilityOfRandomGroupStartPositionMultiplier : 1;
    for (const Ref<Fleet>& fleet : std::vector(faction.GetFleets())) {
        if (!fleet || fleetsToIgnore.contains(fleet->UniqueId)) continue;
        // This comes first because RandomizeFleet chooses what to do from the active order and the
        // navigation target.
        fleet->AssignNextOrderIfNoCurrentOrder();
        // A bounty hunter looks for its target now, before the move below reads where the fleet is
        // heading.
        if (const Ref<ActiveBountyHunterOrder> hunt = fleet->GetActiveOrder().As<ActiveBountyHunterOrder>())
            hunt->SearchForTargetImmediate();
        // A type multiplier of 0.5 with the setting at 0.95 moves about 47.5% of the fleets. A
        // multiplier of 2 gives 1.9, which every draw passes.
        if (Random::Value() <= multiplier * RandomFleetSeederSettings->ProbabilityOfRandomGroupPositionWhenSeeding)
            RandomizeFleet(*fleet);
        // Cloaking does not depend on the draw above. It is all or nothing: one ship that cannot
        // cloak leaves the whole fleet visible.
        if (fleet->GetPrefersCloak() && FleetExtensions::CanAllUnitsCloak(*fleet))
            FleetExtensions::CloakAllUnitsImmediate(*fleet);
    }
}

// Three cases are tried in order: a patrol is placed along its path, a fleet with no active target
// docks at home, and any other is placed on the way to its target.
void RandomizedFleetSeeder::RandomizeFleet(Fleet& fleet) {
    if (const Ref<ActivePatrolOrder> patrol = fleet.GetActiveOrder().As<ActivePatrolOrder>();
        patrol && patrol->PatrolObjective) {
        const PatrolOrderBase& path = *patrol->PatrolObjective;
        // A path of fewer than two nodes has no stretch to be placed on, so the fleet stays where
        // it is.
        if (path.GetNodeCount() < 2) return;
        const IPatrolPathNode& first = path.GetNodeAtIndex(0);
        const IPatrolPathNode& last = path.GetNodeAtIndex(path.GetNodeCount() - 1);
        // The stretch runs from the first node to the last, wherever the fleet now stands. A
        // patrol that cannot be placed does not fall through to the docking case.
        if (first.GetSector() && last.GetSector())
            TryLerpFleet(fleet, *first.GetSector(), first.GetSectorPosition(), *last.GetSector(),
                         last.GetSectorPosition());
        return;
    }
    if (!fleet.GetNavTarget().IsActive) {
        const Ref<Unit> home = fleet.GetHomeBaseUnit();
        // Docking happens only if the home can take the whole fleet; otherwise the fleet keeps its
        // position.
        if (home && fleet.CanDockAllAtUnit(*home)) fleet.DockAllAtHomeBase();
        return;
    }
    const Ref<Sector> targetSector = fleet.GetNavTarget().GetTargetSector();
    // A fleet that finds no path to its target is not moved.
    if (!targetSector || !fleet.FindPathToTargetWrapper()) return;
    TryLerpFleet(fleet, *targetSector, fleet.GetNavTarget().GetTargetSectorPosition());
}

bool RandomizedFleetSeeder::TryLerpFleet(Fleet& fleet, Sector& startSector, Vector3 startPosition, Sector& targetSector,
                                         Vector3 targetPosition) {
    // The fraction runs from 0.05 to 0.95, so a draw of 0.5 gives 0.5 and the fleet is not put at
    // either end of the route.
    const std::optional<SectorLocation> place = WorldHelper::Lerp(
        startSector, startPosition, targetSector, targetPosition, *fleet.GetFaction(), 0.05f + 0.9f * Random::Value());
    // Nothing has been changed yet, so a failure leaves the fleet and its ships as they were.
    if (!place || !place->sector) {
        Log::Error("Could not lerp fleet {0} to target", fleet.GetObject().GetName());
        return false;
    }
    fleet.SetSector(place->sector);
    fleet.GetObject().SetLocalPosition(place->SectorPosition);
    for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots()) {
        const Ref<Unit> ship = pilot ? pilot->GetCurrentUnit() : Ref<Unit>();
        if (!ship) continue;
        // Unlike in CreatePilotsAndFleets, docked ships come along, so they have to leave the dock
        // before they change sector.
        UnitExtensions::UndockIfDocked(*ship);
        ship->SetSector(place->sector);
        ship->GetObject().SetLocalPosition(fleet.GetPilotFleetFormationSectorPosition(*pilot));
    }
    // The path is sought again because the starting point has changed. The returned true means
    // only that the fleet was moved.
    fleet.FindPathToTargetWrapper();
    return true;
}

// Starts from the fleet's present position, and gives false for a fleet that is in no sector.
bool RandomizedFleetSeeder::TryLerpFleet(Fleet& fleet, Sector& targetSector, Vector3 targetPosition) {
    const Ref<Sector> sector = fleet.GetSector();
    return sector && TryLerpFleet(fleet, *sector, fleet.GetSectorPosition(), targetSector, targetPosition);
}

// Damage

void RandomShipDamageSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding random ship damage...");
    Settings = world.Seeder->Settings->randomShipDamageSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no ship damage settings", GetObject().GetName());
    for (const Ref<Faction>& faction : std::vector(world.GetEngine()->GetFactions())) {
        if (faction && faction->GetFactionAI() && !faction->IsPlayerFaction()) FactionSeedDamageToShips(*faction);
    }
}

void RandomShipDamageSeeder::FactionSeedDamageToShips(Faction& faction) {
    for (const Ref<Fleet>& fleet : faction.GetFleets()) {
        if (!fleet) continue;
        for (const Ref<NpcPilot>& pilot : fleet->GetNpcPilots()) {
            const Ref<Unit> ship = pilot ? pilot->GetCurrentUnit() : Ref<Unit>();
            // Each ship has its own draw, so ships of one fleet can differ.
            if (!ship || !ship->GetDestructable() || !(Random::Value() <= Settings->SpawnedShipProbabilityOfDamage))
                continue;
            // With the defaults of 0.05, 0.3 and power 8, a draw of 0.5 gives about 0.051 damage,
            // 0.9 gives about 0.158 and 1 gives 0.3. The clamp keeps the result between the two
            // bounds.
            const float damage = Settings->SpawnedShipDamageMinDamage +
                                 (Settings->SpawnedShipDamageMaxDamage - Settings->SpawnedShipDamageMinDamage) *
                                     Clamp01(std::pow(Random::Value(), Settings->SpawnedShipDamagePower));
            // Health is set as the share that is left, so damage of 0.158 leaves 0.842. It
            // replaces the ship's present health and is not taken off it.
            ship->GetDestructable()->SetHealthNormalized(1 - damage);
        }
    }
}
