#include "Engine/WorldSeeding/FleetCargoSeeding.h"

#include <cmath>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveAutonomousTradeOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/AITradeRoute.h"
#include "Engine/Fleets/Searches/CompositeTradeSearchOperation.h"
#include "Engine/Fleets/Searches/TradeSearchOperation.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Random.h"
#include "Utils/LogWrapper.h"

DESCRIBE(TraderCargoSeederSettings) { schema.Fields(FIELD(RemoveCargoFromSource)); }
DESCRIBE(TraderCargoSeeder) {}

namespace {

// Every fleet that a faction AI runs, of every faction that has an AI.
template <class Visit>
void ForEachAIFleet(WorldBase& world, Visit visit) {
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
    if (!ShipCargoSeederSettings) return Log::Error("{0}: the seed settings have no ship cargo settings", GetObject().GetName());
    const float probability = world.GetEngine()->EconomySettings->TraderInitWithCargoProbability;
    ForEachAIFleet(world, [&](Fleet& fleet) { TrySpawnFleetWithRandomCargoOnNewGame(fleet, probability); });
    LogWrapper::Trace("Completed spawning fleet cargo");
}

void TraderCargoSeeder::TrySpawnFleetWithRandomCargoOnNewGame(Fleet& fleet, float probabilityOfCargo) {
    const Ref<ActiveAutonomousTradeOrder> order = fleet.GetActiveOrder().As<ActiveAutonomousTradeOrder>();
    if (!order) return;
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
    const Ref<CargoBayComponent> sellerHold = sellerUnit ? sellerUnit->GetCargoBayComponent() : Ref<CargoBayComponent>();
    const float free = fleet.GetFreeCargoSpace();
    const int max = TradeSearchOperation::GetMaxPurchasable(cargo, sellerHold ? sellerHold->GetCountOf(cargo) : 0, free);
    const EngineEconomySettings& economy = *EngineKVO::Instance()->EconomySettings;
    const int quantity = RoundToInt(static_cast<double>(Lerp(economy.TraderInitWithCargoMinVolume, economy.TraderInitWithCargoMaxVolume, Random::Value())) * max);
    if (quantity < 1 || free <= 0) return;
    for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots()) {
        const Ref<Unit> ship = pilot ? pilot->GetCurrentUnit() : Ref<Unit>();
        const Ref<CargoBayComponent> hold = ship ? ship->GetCargoBayComponent() : Ref<CargoBayComponent>();
        if (!hold) continue;
        const auto share = static_cast<int>(std::trunc(static_cast<double>(quantity) * hold->GetFreeSpace() / free));
        if (share > 0) hold->AddToCargoIfFits(cargo, share);
    }
    order->SetCurrentState(ActiveTradeOrderState::GoSell);
    if (ShipCargoSeederSettings && ShipCargoSeederSettings->RemoveCargoFromSource && sellerHold) sellerHold->AddToCargo(cargo, -quantity);
}
