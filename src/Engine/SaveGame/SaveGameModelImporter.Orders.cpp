/*
 * Rebuilds fleet orders, their queues and the order each fleet is carrying out, and then repairs
 * values that depend on them. An order is created by type, initialised and filled by OrderRecords;
 * the running form is made from the finished order and gets its progress separately. Fleets must
 * already be in the engine, since records are matched to them by id. The trade quantity and
 * duration passes read the fleets' active orders, so they belong after ImportFleetOrders.
 */
#include "Engine/SaveGame/SaveGameModelImporter.h"

#include <algorithm>

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveTradeOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/AITradeRoute.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/SaveGame/OrderRecords.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"
#include "Math/Scalar.h"
#include "Platform/Text/Log.h"

using namespace SaveGameValues;

namespace {

// Saves from this version on skip the duration repair: 2.0.12 is repaired, 2.0.13 is not.
constexpr Version InfiniteDurationRepair{2, 0, 13};

}  // namespace

Ref<FleetOrder> SaveGameUtilities::CreateFleetOrderFromType(FleetOrderType type) { return OrderRecords::Create(type); }

// The route is returned even when a unit is missing; that end then has a null trader.
// CalculateEstimatedTradeRouteQuantity tests for this before it uses either end.
std::shared_ptr<AITradeRoute> SaveGameModelImporter170::ImportTradeRoute(const ModelCustomTradeRoute& record) const {
    auto route = std::make_shared<AITradeRoute>();
    route->cargoClass = engine->GetCargoClassById(static_cast<int>(record.CargoClass));
    const Ref<Unit> buy = FindUnit(record.BuyLocation), sell = FindUnit(record.SellLocation);
    route->BuyLocation = buy ? buy->GetCargoTrader() : Ref<CargoTrader>();
    route->SellLocation = sell ? sell->GetCargoTrader() : Ref<CargoTrader>();
    route->BuyPriceMultiplier = Finite(record.BuyPriceMultiplier);
    return route;
}

// Ids without a cargo class are left out, so the result can be shorter than the input and its
// positions need not match.
std::vector<Ref<CargoClass>> SaveGameModelImporter170::CargoClassesOf(const std::vector<ModelCargoClass>& ids) const {
    std::vector<Ref<CargoClass>> classes;
    for (const ModelCargoClass id : ids)
        if (const Ref<CargoClass> cargoClass = engine->GetCargoClassById(static_cast<int>(id)))
            classes.push_back(cargoClass);
    return classes;
}

// Returns null for a type that cannot be created and leaves the decision to the caller:
// ImportFleetOrders throws, while ImportFleetSpawners skips the order. The fleet may be null, as
// it is for orders that belong to a spawner.
Ref<FleetOrder> SaveGameModelImporter170::ImportFleetOrder(const ModelFleetOrder& record, Ref<Fleet> fleet) {
    const Ref<FleetOrder> order = SaveGameUtilities::CreateFleetOrderFromType(record.GetOrderType());
    if (!order) {
        Log::Error("Could not read fleet order of type: {0}", record.GetOrderType());
        return {};
    }
    order->UniqueId = record.Id;
    order->Init();
    OrderRecords::Load(*this, record, *order, fleet);
    return order;
}

// The running order gets its fleet before its progress is loaded, so LoadProgress can rely on it.
// The type is read from the order itself, because the progress record is passed along without one.
Ref<ActiveFleetOrder> SaveGameModelImporter170::ImportActiveFleetOrder(Fleet& fleet, FleetOrder& order,
                                                                       const ModelActiveFleetOrder& record) {
    const Ref<ActiveFleetOrder> running = order.CreateActiveFleetOrder();
    if (!running) throw std::runtime_error("Fleet order " + std::to_string(order.UniqueId) + " has no running form");
    running->SetFleet(fleet);
    OrderRecords::LoadProgress(*this, order.GetOrderType(), record, *running);
    return running;
}

void SaveGameModelImporter170::ImportFleetOrders() {
    for (const ModelFleet& record : savedGame->Fleets) {
        const Ref<Fleet> fleet = engine->GetFleetByid(record.Id);
        if (!fleet) {
            Log::Error("Unknown fleet. Id: {0}", record.Id);
            continue;
        }
        ImportFleetOrders(*fleet, record);
    }
}

// Works in three steps: all orders of the fleet are rebuilt, the queue is filled from them, and
// then the current one is started. Queue and current order share the same objects, as the saved
// collection points into its own Orders list.
void SaveGameModelImporter170::ImportFleetOrders(Fleet& fleet, const ModelFleet& record) {
    const ModelFleetOrderCollection& collection = record.OrdersCollection;
    std::vector<Ref<FleetOrder>> orders;
    for (const auto& saved : collection.Orders) {
        const Ref<FleetOrder> order = saved ? ImportFleetOrder(*saved, fleet) : Ref<FleetOrder>();
        // Skipping a failed order would shift all later ones. Throwing keeps orders[i] the
        // counterpart of collection.Orders[i], which the index lookups below depend on.
        if (!order) throw std::runtime_error("Failed to read fleet order");
        order->GetObject().SetParent(fleet.GetObject(), Keep::LocalPose);
        order->GetObject().SetLocalPosition({});
        orders.push_back(order);
        order->Init();
    }
    // Finds a saved order by its address, not by its id. An order that is not in the list gives
    // the list's size, for example 3 for three orders, and this fails the range checks of both
    // callers.
    const auto positionOf = [&](const ModelFleetOrder* saved) {
        const auto found =
            std::ranges::find_if(collection.Orders, [&](const auto& order) { return order.get() == saved; });
        return static_cast<size_t>(found - collection.Orders.begin());
    };
    for (const ModelFleetOrder* queued : collection.QueuedOrders) {
        const size_t index = positionOf(queued);
        if (index >= orders.size()) {
            Log::Error("Invalid Queued objective index {0} for Fleet {1}", static_cast<int>(index), fleet.UniqueId);
            continue;
        }
        fleet.OrderQueue.push_back(orders[index]);
    }
    // A fleet without a current order is finished here, with its queue already filled.
    if (!collection.CurrentOrder) return;
    const size_t index = positionOf(collection.CurrentOrder->Order);
    if (index >= orders.size()) {
        Log::Error("Invalid Current fleet order index {0} for Fleet ID {1}", static_cast<int>(index), fleet.UniqueId);
        return;
    }
    const Ref<ActiveFleetOrder> running = ImportActiveFleetOrder(fleet, *orders[index], *collection.CurrentOrder);
    fleet.SetActiveOrder(running);
    // Taking the order stamps it with the load's time; the saved start keeps its maximum duration running.
    running->SetStartTime(Finite(collection.CurrentOrder->StartTime));
    // The order is asked of the fleet again and tested, so nothing is reset if the fleet holds no
    // active order at this point.
    if (fleet.GetActiveOrder()) fleet.GetActiveOrder()->ResetTargetPosition();
}

// Works out how much a trade order is expected to carry. Before the purchase is complete this is
// the smallest of what fits, what the seller holds and what the credits allow, cut to a whole
// number. With 100 free space, a volume of 3 and 40 units in stock, 33.3 fit and the result is 33,
// if credits do not lower it. States outside buying and selling give 0.
int SaveGameModelImporter170::CalculateEstimatedTradeRouteQuantity(Fleet& fleet, const ActiveTradeOrder& order,
                                                                   const AITradeRoute& route) {
    if (!route.cargoClass) return 0;
    switch (order.GetCurrentState()) {
        case ActiveTradeOrderState::GoBuy:
        case ActiveTradeOrderState::Buying: {
            if (!route.BuyLocation || !route.BuyLocation->GetUnit()) return 0;
            const float fits = fleet.GetCachedFreeCargoSpace() / route.cargoClass->Volume;
            const float held =
                static_cast<float>(UnitExtensions::GetCargoCountOf(*route.BuyLocation->GetUnit(), *route.cargoClass));
            // A cargo volume of 0 makes fits infinite, or NaN when there is no free space either.
            // In both cases the comparison is false and the stock held is used.
            float quantity = fits < held ? fits : held;
            // The credit limit is left out when the fleet has no faction or the multiplier is not
            // positive, which also keeps the division away from 0.
            if (route.BuyPriceMultiplier > 0 && fleet.GetFaction()) {
                const float affordable =
                    static_cast<float>(fleet.GetFaction()->GetCredits()) / route.BuyPriceMultiplier;
                if (!(quantity < affordable)) quantity = affordable;
            }
            return ToInt(std::trunc(quantity));
        }
        case ActiveTradeOrderState::GoSell:
        // Once the fleet is selling, nothing is estimated: the count is the cargo already aboard.
        case ActiveTradeOrderState::Selling: return route.SellLocation ? fleet.GetCargoCount(*route.cargoClass) : 0;
        default: return 0;
    }
}

// Fills in EstimatedQuantity for fleets whose active order is a trade order with a route; other
// kinds of order come out of the cast as null and are passed over. The loop runs on a copy of the
// fleet list, so a change to the faction's own list cannot invalidate it.
void SaveGameModelImporter170::RepopulateTradeRouteEstimatedQuantities() {
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        if (!faction) continue;
        for (const Ref<Fleet>& fleet : std::vector(faction->GetFleets())) {
            const Ref<ActiveTradeOrder> trade =
                fleet ? fleet->GetActiveOrder().As<ActiveTradeOrder>() : Ref<ActiveTradeOrder>();
            if (trade && trade->GetTradeRoute())
                trade->GetTradeRoute()->EstimatedQuantity =
                    CalculateEstimatedTradeRouteQuantity(*fleet, *trade, *trade->GetTradeRoute());
        }
    }
}

// Gives AI orders with a MaxDuration of 0 a limit, if their type has a default above 0. The start
// times must be restored first, because a running order's limit is built on its elapsed time.
void SaveGameModelImporter170::FixUpAIOrdersWithInfiniteMaxDuration() {
    if (savedGame->Header.version >= InfiniteDurationRepair) return;
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        if (!faction || !faction->IsAIFactionType()) continue;
        for (const Ref<Fleet>& fleet : faction->GetFleets()) {
            if (!fleet) continue;
            if (const Ref<ActiveFleetOrder> running = fleet->GetActiveOrder(); running && running->GetFleetOrder()) {
                FleetOrder& order = *running->GetFleetOrder();
                // The elapsed time is added so that an old order does not expire at once. With 300
                // elapsed and a default of 600, the limit lands between 600 and 900, leaving 300
                // to 600 to run. The random share spreads the ends of orders loaded together.
                if (order.MaxDuration == 0 && order.GetAIDefaultMaxDuration() > 0)
                    order.MaxDuration = static_cast<float>(running->GetTimeElapsed()) +
                                        order.GetAIDefaultMaxDuration() * Random::Range(0.5f, 1.0f);
            }
            // Queued orders have not started, so they get the plain default with no elapsed time
            // and no random share.
            for (const Ref<FleetOrder>& order : fleet->OrderQueue)
                if (order && order->MaxDuration == 0 && order->GetAIDefaultMaxDuration() > 0)
                    order->MaxDuration = order->GetAIDefaultMaxDuration();
        }
    }
}
