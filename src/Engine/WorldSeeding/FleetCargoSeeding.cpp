/*
 * Gives AI fleets of a new universe a running start, so that traders can begin with goods aboard
 * and miners with cargo or a chosen asteroid. Both layers share one walk over the fleets and pass
 * over those whose active order is not of their kind. A search run to its end on the spot finds
 * the route or the asteroid, and a random roll decides how far along the job the fleet starts.
 * Loads are worked out from the free space of each ship, and orders are moved on to match.
 */
#include "Engine/WorldSeeding/FleetCargoSeeding.h"

#include <cmath>

#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Asteroids/AsteroidClass.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveAutonomousTradeOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"
#include "Engine/Fleets/CollectCargoHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/AITradeRoute.h"
#include "Engine/Fleets/FleetOrders/CargoOrders.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/Fleets/Searches/CompositeTradeSearchOperation.h"
#include "Engine/Fleets/Searches/MineSearchOperation.h"
#include "Engine/Fleets/Searches/TradeSearchOperation.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Utils/LogWrapper.h"

DESCRIBE(TraderCargoSeederSettings) { schema.Fields(FIELD(RemoveCargoFromSource)); }
DESCRIBE(TraderCargoSeeder) {}
DESCRIBE(MineOrderSeederSettings) {
    schema.Fields(FIELD(ProbabilityOfSellingCargo), FIELD(MinFreeCargoSpaceUsage), FIELD(MaxFreeCargoSpaceUsage));
}
DESCRIBE(MineOrderSeeder) {}

namespace {

// Every fleet that a faction AI runs, of every faction that has an AI.
template <class Visit>
void ForEachAIFleet(WorldBase& world, Visit visit) {
    // Both lists are copied, so a visit that changes the engine's factions or a faction's fleets
    // cannot upset the iteration.
    for (const Ref<Faction>& faction : std::vector(world.GetEngine()->GetFactions())) {
        if (!faction || !faction->IsAIFactionType()) continue;
        for (const Ref<Fleet>& fleet : std::vector(faction->GetFleets()))
            if (fleet && !fleet->ExcludeFromFactionAI) visit(*fleet);
    }
}

}  // namespace

void TraderCargoSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Spawning fleet cargo...");
    ShipCargoSeederSettings = world.Seeder->Settings->shipCargoSeederSettings;
    if (!ShipCargoSeederSettings)
        return Log::Error("{0}: the seed settings have no ship cargo settings", GetObject().GetName());
    const float probability = world.GetEngine()->EconomySettings->TraderInitWithCargoProbability;
    ForEachAIFleet(world, [&](Fleet& fleet) { TrySpawnFleetWithRandomCargoOnNewGame(fleet, probability); });
    LogWrapper::Trace("Completed spawning fleet cargo");
}

void TraderCargoSeeder::TrySpawnFleetWithRandomCargoOnNewGame(Fleet& fleet, float probabilityOfCargo) {
    const Ref<ActiveAutonomousTradeOrder> order = fleet.GetActiveOrder().As<ActiveAutonomousTradeOrder>();
    if (!order) return;
    // The route is looked for before the probability is rolled, so a fleet that ends up without
    // cargo still starts with a route if one is found. An existing route is kept.
    if (!order->GetTradeRoute()) {
        CompositeTradeSearchOperation search;
        search.Options.IgnoreDistanceCost = true;
        search.Options.IgnoreProfitability = false;
        search.Initialise(*order);
        search.ProcessUntilCompletion();
        if (search.GetResult()) order->SetTradeRoute(search.GetResult());
    }
    const std::shared_ptr<AITradeRoute> route = order->GetTradeRoute();
    if (!route || Random::Value() >= probabilityOfCargo) return;
    if (!route->cargoClass || !route->BuyLocation) return;
    CargoClass& cargo = *route->cargoClass;
    const Ref<Unit> sellerUnit = route->BuyLocation->GetUnit();
    const Ref<CargoBayComponent> sellerHold =
        sellerUnit ? sellerUnit->GetCargoBayComponent() : Ref<CargoBayComponent>();
    const float free = fleet.GetFreeCargoSpace();
    const int max =
        TradeSearchOperation::GetMaxPurchasable(cargo, sellerHold ? sellerHold->GetCountOf(cargo) : 0, free);
    const EngineEconomySettings& economy = *EngineKVO::Instance()->EconomySettings;
    // The volume settings act as fractions of what the fleet could buy: a drawn 0.5 with a maximum
    // of 40 gives 20 units.
    const int quantity = RoundToInt(static_cast<double>(Lerp(economy.TraderInitWithCargoMinVolume,
                                                             economy.TraderInitWithCargoMaxVolume, Random::Value())) *
                                    max);
    // The test on free also protects the division by it below.
    if (quantity < 1 || free <= 0) return;
    for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots()) {
        const Ref<Unit> ship = pilot ? pilot->GetCurrentUnit() : Ref<Unit>();
        const Ref<CargoBayComponent> hold = ship ? ship->GetCargoBayComponent() : Ref<CargoBayComponent>();
        if (!hold) continue;
        // Each ship's part follows its share of the fleet's free space, which was measured before
        // any loading. For 10 units and free spaces of 30 and 70, the ships get 3 and 7. Fractions
        // are cut off, so no ship is given more than its part.
        const auto share = static_cast<int>(std::trunc(static_cast<double>(quantity) * hold->GetFreeSpace() / free));
        if (share > 0) hold->AddToCargoIfFits(cargo, share);
    }
    // With goods aboard the buying leg is over, so the order continues at the selling stage.
    order->SetCurrentState(ActiveTradeOrderState::GoSell);
    if (ShipCargoSeederSettings && ShipCargoSeederSettings->RemoveCargoFromSource && sellerHold)
        sellerHold->AddToCargo(cargo, -quantity);
}

void MineOrderSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Randomizing miners...");
    Settings = world.Seeder->Settings->mineOrderSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no mining order settings", GetObject().GetName());
    ForEachAIFleet(world, [&](Fleet& fleet) {
        TrySpawnFleetWithRandomCargoOnNewGame(fleet, Settings->ProbabilityOfSellingCargo);
    });
}

// Rolls against the probability in Settings, so SeedLayer must have set it. Fleets without a
// mining objective, already at their full-cargo threshold or with no asteroid in reach are left as
// they are.
void MineOrderSeeder::TrySpawnFleetWithRandomCargoOnNewGame(Fleet& fleet, float) {
    const Ref<ActiveMineOrder> order = fleet.GetActiveOrder().As<ActiveMineOrder>();
    if (!order || !order->MineObjective) return;
    if (CollectCargoHelper::CheckFullCargoBay(fleet, order->MineObjective->FullCargoThreshold)) return;
    MineSearchOperation search;
    const std::optional<SectorTarget>& home = fleet.GetHomeBase();
    // The search starts from a valid home base if there is one, otherwise from where the fleet is
    // now. Both use the order's own jump limit.
    if (home && home->IsValid())
        search.InitialiseAndStartSearch(home->GetTargetSector(), home->GetTargetSectorPosition(), fleet.GetFaction(),
                                        order->GetActualMaxJumpDist());
    else
        search.InitialiseAndStartSearch(fleet.GetSector(), fleet.GetSectorPosition(), fleet.GetFaction(),
                                        order->GetActualMaxJumpDist());
    search.ProcessUntilCompletion();
    const Ref<Unit> asteroid = search.GetResult();
    if (!asteroid) return;
    if (Random::Value() < Settings->ProbabilityOfSellingCargo)
        SpawnFleetWithMinedCargo(*order, fleet, *asteroid);
    else
        SpawnFleetTargettingAsteroid(*order, fleet, *asteroid);
}

// Fills the holds as if the asteroid had been mined, then, if selling is next in the queue, moves
// the ships beside it and ends the mining order. An asteroid without a class or yield items
// changes nothing.
void MineOrderSeeder::SpawnFleetWithMinedCargo(ActiveMineOrder& order, Fleet& fleet, Unit& asteroid) {
    const Ref<Asteroid> rock = asteroid.GetAsteroid();
    const Ref<AsteroidClass> asteroidClass = rock ? rock->asteroidClass : Ref<AsteroidClass>();
    if (!asteroidClass || asteroidClass->AsteroidYieldItems.empty()) return;
    float totalWeight = 0;
    // The total includes items that the loading loop skips for lack of a cargo class or volume;
    // their part of the room stays empty.
    for (const AsteroidYieldItem& item : asteroidClass->AsteroidYieldItems) totalWeight += item.Weight;
    const std::vector<Ref<NpcPilot>> pilots = fleet.GetNpcPilots();
    for (const Ref<NpcPilot>& pilot : pilots) {
        const Ref<Unit> ship = pilot ? pilot->GetCurrentUnit() : Ref<Unit>();
        const Ref<CargoBayComponent> hold = ship ? ship->GetCargoBayComponent() : Ref<CargoBayComponent>();
        if (!hold) continue;
        const float usage = Random::Range(Settings->MinFreeCargoSpaceUsage, Settings->MaxFreeCargoSpaceUsage);
        const float room = usage * hold->GetFreeSpace();
        if (room < 2 || totalWeight <= 0) continue;
        for (const AsteroidYieldItem& item : asteroidClass->AsteroidYieldItems) {
            if (!item.cargoClass || item.cargoClass->Volume <= 0) continue;
            // Weight divides the room and volume turns it into units. With a room of 50 and
            // weights of 3 and 1, the first item gets 37.5, which at volume 1 is 37 units; the
            // second gets 12.5, which at volume 2.5 is 5 units.
            const auto units =
                static_cast<int>(std::trunc(room * (item.Weight / totalWeight) / item.cargoClass->Volume));
            if (units > 0) hold->AddToCargo(*item.cargoClass, units, true);
        }
    }
    // Unless a sell order heads the queue, the fleet keeps its mining order and its place, with
    // the cargo already aboard.
    if (fleet.OrderQueue.empty() || !fleet.OrderQueue.front().Is<SellCargoOrder>()) return;
    for (const Ref<NpcPilot>& pilot : pilots) {
        const Ref<Unit> ship = pilot ? pilot->GetCurrentUnit() : Ref<Unit>();
        if (!ship) continue;
        // Undocking comes before the move, so that a ship is not taken to another sector while
        // still docked. The sector is set before the position, which is worked out from the
        // asteroid's place in that sector.
        if (const Ref<UnitComponentHolder> components = ship->GetComponents()) components->UndockIfDocked();
        ship->SetSector(asteroid.GetSector());
        // Each ship draws its own distance and direction, and its formation place is added on top.
        const auto distance = static_cast<float>(Random::Range(100, 300));
        const Vector3 offset = Maths::RandomXZDirection() * distance;
        ship->GetObject().SetLocalPosition(asteroid.GetSectorPosition() + offset +
                                           fleet.GetLocalFormationPositionForPilot(*pilot));
    }
    // The mining order has to be completed first, since the next one is assigned only to a fleet
    // without a current order. The sell order at the head of the queue can then take over.
    order.OnComplete(true);
    fleet.AssignNextOrderIfNoCurrentOrder();
}

// The fleet keeps its order, cargo and position; the order is merely pointed at the asteroid that
// the search found.
void MineOrderSeeder::SpawnFleetTargettingAsteroid(ActiveMineOrder& order, Fleet&, Unit& asteroid) {
    order.ChangeMineTarget(asteroid);
}
