/*
 * Turns the orders of each fleet, its queue and the order it is running into save records. The
 * overload without arguments hands the fleets to several threads, and the one that takes a fleet
 * builds the records through ExportFleetOrder and ExportActiveFleetOrder. The queue and the
 * running order refer to those records by plain pointer, while the fleet's collection owns them.
 * Units, fleets and passenger groups are looked up in tables, so the passes that fill these have
 * to run first.
 */
#include "Engine/SaveGame/SaveGameModelExporter.h"

#include <algorithm>
#include <exception>

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/AITradeRoute.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/SaveGame/OrderRecords.h"
#include "Engine/Units/Unit.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Utils/ParallelFor.h"

// Without a route or a cargo class there is no record at all, whereas a missing buy or sell
// location keeps the route and leaves that unit null.
std::optional<ModelCustomTradeRoute> SaveGameModelExporter::GetModelCustomTradeRoute(
    const std::shared_ptr<AITradeRoute>& route) const {
    if (!route || !route->cargoClass) return std::nullopt;
    ModelCustomTradeRoute record;
    record.CargoClass = ModelCargoClass{route->cargoClass->UniqueId};
    record.BuyLocation = GetModelUnit(route->BuyLocation ? route->BuyLocation->GetUnit() : Ref<Unit>());
    record.SellLocation = GetModelUnit(route->SellLocation ? route->SellLocation->GetUnit() : Ref<Unit>());
    record.BuyPriceMultiplier = route->BuyPriceMultiplier;
    return record;
}

namespace {

// Logs the line at once, or keeps it for the caller to log when it is its turn.
template <class... Args>
void Tell(SaveGameModelExporter::LogLines* deferred, Log::Level level, std::string_view pattern,
          const Args&... arguments) {
    // Formatted before the choice, so a kept line is finished text and does not refer back to the
    // fleet or order it tells of.
    std::string text = Format(pattern, arguments...);
    if (deferred)
        deferred->push_back({level, std::move(text)});
    else
        Log::Write(level, text);
}

}  // namespace

// The order's type picks the record's class, and OrderRecords::Save fills in what is special to
// it. When that returns false an error is told, but the record is still returned, so a caller gets
// one record for each order it passes in.
std::unique_ptr<ModelFleetOrder> SaveGameModelExporter::ExportFleetOrder(FleetOrder& order, LogLines* deferred) const {
    if (order.GetOrderType() == FleetOrderType::None)
        Tell(deferred, Log::Level::Warning, "Unknown objective type: {0}", order.GetObject().GetName());
    std::unique_ptr<ModelFleetOrder> record = CreateFleetOrderFromType::Create(order.GetOrderType());
    record->Id = order.UniqueId;
    // Patrol paths are found among the model's own records, which only a mutable exporter hands out.
    if (!OrderRecords::Save(const_cast<SaveGameModelExporter&>(*this), order, *record))
        Tell(deferred, Log::Level::Error, "Unable to save data for objective of type {0}. Does it have any data",
             record->GetOrderType());
    return record;
}

std::unique_ptr<ModelActiveFleetOrder> SaveGameModelExporter::ExportActiveFleetOrder(ActiveFleetOrder& running,
                                                                                     ModelFleetOrder& order) const {
    std::unique_ptr<ModelActiveFleetOrder> record = CreateActiveFleetOrderFromType::Create(order.GetOrderType());
    // Not owned: the order's record must outlive this one, as it does in the fleet's collection.
    record->Order = &order;
    OrderRecords::SaveProgress(const_cast<SaveGameModelExporter&>(*this), order.GetOrderType(), running, *record);
    return record;
}

// Gives null until ExportPassengerGroups has filled the table, and later for a group whose carrier
// has no record.
ModelPassengerGroup* SaveGameModelExporter::FindPassengerGroupRecord(int id) const {
    ModelPassengerGroup* const* found = passengerGroupsById.Find(id);
    return found ? *found : nullptr;
}

// Each fleet's orders on their own, over a few threads: a fleet's orders are read, its queue loses only its own dead
// entries, and what they would log is logged afterwards, fleet by fleet in the engine's order, up to the first failure.
void SaveGameModelExporter::ExportFleetOrders() {
    // One slot for each fleet. A worker writes only to the slot of its own index, so no lock is
    // needed.
    struct Orders {
        Ref<Fleet> fleet;
        ModelFleet* record = nullptr;
        LogLines lines;
        std::exception_ptr failure;
    };
    std::vector<Orders> fleets;
    // The list is complete before the threads start, since growing it would move the slots they
    // refer to.
    for (const Ref<Fleet>& fleet : engine->GetFleets())
        if (ModelFleet* record = GetModelFleet(fleet)) fleets.push_back({fleet, record, {}, {}});
    ParallelFor::Run(fleets.size(), 16, [&](size_t index) {
        Orders& orders = fleets[index];
        try {
            ExportFleetOrders(*orders.fleet, orders.record->OrdersCollection, orders.lines);
        } catch (...) {
            // Kept in the slot, so that the other fleets are still worked through and the loop
            // below chooses which failure is told.
            orders.failure = std::current_exception();
        }
    });
    // If the fleets at 3 and 7 fail, the lines of 0 to 3 are logged and the failure of 3 is
    // thrown; the lines of 7 are dropped.
    for (const Orders& orders : fleets) {
        for (const LogLine& line : orders.lines) Log::Write(line.level, line.text);
        if (orders.failure) std::rethrow_exception(orders.failure);
    }
}

// The local list of orders and collection.Orders run in parallel: the record at an index belongs
// to the order at that index. This needs a collection that is empty on entry and one record pushed
// for each order, in order.
void SaveGameModelExporter::ExportFleetOrders(Fleet& fleet, ModelFleetOrderCollection& collection, LogLines& deferred) {
    std::vector<Ref<FleetOrder>> orders;
    for (const Ref<FleetOrder>& order : fleet.GetComponentsInChildren<FleetOrder>(Inactive::Include))
        if (order && order->IsValid()) orders.push_back(order);
    // A running order that another fleet's object holds (a script can hand one over) is still this fleet's.
    const Ref<ActiveFleetOrder> running = fleet.GetActiveOrder();
    // Added only if the search does not find it, or the order would be saved twice.
    if (running && running->GetFleetOrder() && std::ranges::find(orders, running->GetFleetOrder()) == orders.end())
        orders.push_back(running->GetFleetOrder());
    for (const Ref<FleetOrder>& order : orders) collection.Orders.push_back(ExportFleetOrder(*order, &deferred));

    // The loop below dereferences each entry unchecked, so empty ones must go first. This changes
    // the live fleet, not just the save.
    std::erase_if(fleet.OrderQueue, [](const Ref<FleetOrder>& order) { return !order; });
    for (const Ref<FleetOrder>& queued : fleet.OrderQueue) {
        // A bad entry costs only itself: a queue of A, an invalid order and C is saved as A, C.
        if (!queued->IsValid()) {
            Tell(&deferred, Log::Level::Error,
                 "Fleet {0} has an order that is invalid. Ensure orders are cleaned up properly when destroying",
                 fleet);
            continue;
        }
        const auto found = std::ranges::find(orders, queued);
        if (found == orders.end()) {
            Tell(&deferred, Log::Level::Error, "Fleet {0} has an order in the queue that isn't a child of the fleet",
                 fleet);
            continue;
        }
        // An order found at position 2 is queued as a pointer to the record at
        // collection.Orders[2], so no second record is made.
        collection.QueuedOrders.push_back(collection.Orders[found - orders.begin()].get());
    }
    if (running) {
        const auto found = std::ranges::find(orders, running->GetFleetOrder());
        // Reached when the running order has no fleet order behind it, as the others were added
        // above. Unlike a bad queue entry this throws, which ends the whole export.
        if (found == orders.end())
            throw std::runtime_error("The running order of fleet " + std::to_string(fleet.UniqueId) +
                                     " is not among its orders");
        collection.CurrentOrder = ExportActiveFleetOrder(*running, *collection.Orders[found - orders.begin()]);
    }
}
