/*
 * Stores the orders of fleets: their settings, the queue, the progress of the running order and
 * the credits set aside for orders. A table built from the list of order kinds maps each order
 * code to the functions that transfer its settings and its progress, and both directions go
 * through it. Queue and running order refer to orders by their place in the fleet's list, so that
 * list is transferred first. The credits form a section of their own, which finds its orders by
 * the same kind of place and so depends on the orders being loaded.
 */
#include <map>
#include <typeinfo>

#include "SavedGames/V2/BinarySerialization/Sections/Sections.h"

static void Transfer(SaveArchive& archive, ModelPatrolPathNode& node) { archive(node.Sector, node.SectorPosition); }

static void Transfer(SaveArchive& archive, ModelCustomTradeRoute& route) {
    archive(route.CargoClass, route.BuyLocation, route.SellLocation, route.BuyPriceMultiplier);
}

namespace {

// The fields of each kind of order, in file order, after those that every order has. A kind that derives from another
// has the fields of both; a kind with none of its own has no layout here.
void TransferSettings(SaveArchive& archive, ModelCollectCargoOrder& order) { archive(order.TargetUnit); }
void TransferSettings(SaveArchive& archive, ModelDockOrder& order) { archive(order.TargetDock); }
void TransferSettings(SaveArchive& archive, ModelPatrolOrder& order) {
    archive(order.PathDirection, order.IsLooping, order.Nodes, order.IsLoop);
}
void TransferSettings(SaveArchive& archive, ModelPatrolPathOrder& order) {
    archive(order.PathDirection, order.IsLooping, order.PatrolPath);
}
void TransferSettings(SaveArchive& archive, ModelScavengeOrder& order) {
    archive(order.TargetSector, order.CollectOwnerMode);
}
void TransferSettings(SaveArchive& archive, ModelWaitOrder& order) { archive(order.WaitTime); }
void TransferSettings(SaveArchive& archive, ModelAttackTargetOrder& order) {
    archive(order.TargetUnit, order.AttackPriority);
}
void TransferSettings(SaveArchive& archive, ModelAttackFleetOrder& order) {
    archive(order.Target, order.AttackPriority);
}
void TransferSettings(SaveArchive& archive, ModelTradeOrder& order) {
    archive(order.MinBuyQuantity, order.MinBuyCargoPercentage);
}
void TransferSettings(SaveArchive& archive, ModelUniverseTradeOrder& order) {
    // The cast picks the overload for the base order. Without it the call would choose this same
    // function again and never end. The base fields come first in the file.
    TransferSettings(archive, static_cast<ModelTradeOrder&>(order));
    archive(order.TradeOnlySpecificCargoClasses, order.TradeSpecificCargoClasses);
}
void TransferSettings(SaveArchive& archive, ModelManualTradeOrder& order) {
    TransferSettings(archive, static_cast<ModelTradeOrder&>(order));
    archive(order.CustomTradeRoute);
}
void TransferSettings(SaveArchive& archive, ModelMineOrder& order) {
    archive(order.TargetSector, order.CollectOwnerMode, order.ManualMineTarget);
}
// A kind that derives from this one and has no overload of its own lands here through the
// conversion to its base. Fields added to such a kind need their own overload, which then has to
// call this one.
void TransferSettings(SaveArchive& archive, ModelMoveToOrder& order) {  // a protect order's too
    archive(order.CompleteOnReachTarget, order.ArrivalThreshold, order.MatchTargetOrientation,
            order.PreferredRelativeVectorFromTarget, order.Target);
}
void TransferSettings(SaveArchive& archive, ModelSellCargoOrder& order) {
    archive(order.FreeUnitsCompleteThreshold, order.MinBuyPriceMultiplier, order.SellOnlyListedCargos,
            order.CompleteWhenNoBuyerFound, order.CompleteWhenNoCargoToSell, order.ManualBuyerUnit,
            order.CustomSellCargoTime, order.SellCargoClasses, order.SellEquipment);
}
void TransferSettings(SaveArchive& archive, ModelJoinFleetOrder& order) { archive(order.TargetFleet); }
void TransferSettings(SaveArchive& archive, ModelManualRepairFleetOrder& order) {
    archive(order.insufficientCreditsMode, order.RepairLocationUnit);
}
void TransferSettings(SaveArchive& archive, ModelRepairAtNearestStationOrder& order) {
    archive(order.insufficientCreditsMode);
}
void TransferSettings(SaveArchive& archive, ModelMoveToNearestFriendlyStationOrder& order) {
    archive(order.CompleteOnReachTarget);
}
void TransferSettings(SaveArchive& archive, ModelEnterWormholeOrder& order) { archive(order.TargetWormhole); }
void TransferSettings(SaveArchive& archive, ModelExploreSectorOrder& order) { archive(order.Sector); }
void TransferSettings(SaveArchive& archive, ModelMoveToSectorOrder& order) { archive(order.TargetSector); }
void TransferSettings(SaveArchive& archive, ModelWaitForAutoRepairOrder& order) {
    archive(order.HullConditionThreshold, order.ComponentsConditionThreshold, order.ShieldConditionThreshold);
}
void TransferSettings(SaveArchive& archive, ModelManualRearmFleetOrder& order) {
    archive(order.EquipmentCargoUsage, order.insufficientCreditsMode, order.RearmLocationUnit);
}
void TransferSettings(SaveArchive& archive, ModelRearmAtNearestFleetOrder& order) {
    archive(order.EquipmentCargoUsage, order.insufficientCreditsMode);
}
void TransferSettings(SaveArchive& archive, ModelBuildStationOrder& order) {
    archive(order.UnitClass, order.Sector, order.SectorPosition, order.insufficientCreditsMode);
}
void TransferSettings(SaveArchive& archive, ModelClaimUnitOrder& order) { archive(order.Unit); }

// How far a running order has got, after the two times that every one has. Its kind follows from its order's.
void TransferProgress(SaveArchive& archive, ModelActivePatrolOrder& running) {
    archive(running.PathDirection, running.NodeIndex, running.StartNodeIndex);
}
void TransferProgress(SaveArchive& archive, ModelActiveScavengeOrder& running) { archive(running.Position); }
void TransferProgress(SaveArchive& archive, ModelActiveWaitOrder& running) { archive(running.WaitExpiryTime); }
void TransferProgress(SaveArchive& archive, ModelActiveAttackTargetOrder& running) {
    archive(running.TargetUnit, running.OriginalTargetFaction);
}
void TransferProgress(SaveArchive& archive, ModelActiveAttackFleetOrder& running) { archive(running.TargetFleet); }
void TransferProgress(SaveArchive& archive, ModelActiveTradeOrder& running) {  // each kind of trader's
    archive(running.TradeRoute, running.EndBuySellTime, running.LastStateChangeTime, running.CurrentState);
    // A trade state means nothing without a route, so a route missing after reading puts the order
    // back to None. The state is still read first, to keep the archive in step.
    if (!running.TradeRoute) archive.Set(running.CurrentState, ActiveTradeOrderState::None);
}
void TransferProgress(SaveArchive& archive, ModelActiveMineOrder& running) {
    archive(running.MineTarget, running.State, running.AngleFromAsteroid, running.DistanceFromAsteroid);
}
void TransferProgress(SaveArchive& archive, ModelActiveSellCargoOrder& running) {
    archive(running.SellExpireTime, running.SellCargoClass, running.TraderTargetUnit, running.State);
}
void TransferProgress(SaveArchive& archive, ModelActiveUniversePassengerTransportOrder& running) {
    archive(running.PassengerGroup, running.EndBuySellTime, running.LastStateChangeTime, running.CurrentState);
    // The same reset as for trade, with the passenger group in place of the route.
    if (!running.PassengerGroup) archive.Set(running.CurrentState, ActiveTransportPassengerOrderState::None);
}
void TransferProgress(SaveArchive& archive, ModelActiveUniverseRoamOrder& running) {
    archive(running.CurrentTargetSector, running.CurrentTargetPosition);
}
void TransferProgress(SaveArchive& archive, ModelActiveUniverseBountyHunterOrder& running) {
    archive(running.TargetPerson);
}
void TransferProgress(SaveArchive& archive, ModelActiveRepairFleetOrder& running) {
    archive(running.RepairState, running.CurrentRepairLocationUnit);
}
void TransferProgress(SaveArchive& archive, ModelActiveExploreOrder& running) {
    archive(running.CurrentTargetSector, running.CurrentTargetWormhole, running.CurrentTargetSectorPosition);
}
void TransferProgress(SaveArchive& archive, ModelActiveMoveToNearestFriendlyStationOrder& running) {
    archive(running.TargetStationUnit);
}
void TransferProgress(SaveArchive& archive, ModelActiveEnterWormholeOrder& running) { archive(running.State); }
void TransferProgress(SaveArchive& archive, ModelActiveExploreSectorOrder& running) {
    archive(running.CurrentTargetSectorPosition);
}
void TransferProgress(SaveArchive& archive, ModelActiveRearmFleetOrder& running) {
    archive(running.State, running.CurrentRearmLocationUnit);
}

template <class Record>
concept HasOwnSettings = requires(SaveArchive& archive, Record& record) { TransferSettings(archive, record); };
// Also satisfied by an overload for a base class, which is how several kinds of running order can
// share one layout.
template <class Record>
concept HasOwnProgress = requires(SaveArchive& archive, Record& record) { TransferProgress(archive, record); };

// The layouts of one kind of order, found by its code.
struct OrderLayout {
    // Takes the base type so that all kinds fit one table; the function behind it casts to the
    // real kind.
    void (*Settings)(SaveArchive&, ModelFleetOrder&);
    void (*Progress)(SaveArchive&, ModelActiveFleetOrder&);
    // The exact class that the running record must have. TransferRunningOrder compares it before
    // calling Progress, whose cast is unchecked. It is a pointer because type_info cannot be
    // copied.
    const std::type_info* Running;
};

template <class Record>
OrderLayout LayoutOf() {
    using Running = typename Record::Running;
    // A kind that has fields and no layout would lose them without a sound.
    static_assert(HasOwnSettings<Record> || sizeof(Record) == sizeof(ModelFleetOrder));
    // The same guard for the running record: one no larger than ModelActiveFleetOrder counts as
    // having no fields.
    static_assert(HasOwnProgress<Running> || sizeof(Running) == sizeof(ModelActiveFleetOrder));
    // Both functions start out doing nothing, so callers need no null check for a kind without
    // fields of its own.
    OrderLayout layout{[](SaveArchive&, ModelFleetOrder&) {}, [](SaveArchive&, ModelActiveFleetOrder&) {},
                       &typeid(Running)};
    if constexpr (HasOwnSettings<Record>)
        layout.Settings = [](SaveArchive& archive, ModelFleetOrder& order) {
            // Nothing is checked at this point: the cast holds only while the class of an order is
            // the one listed under the code it reports.
            TransferSettings(archive, static_cast<Record&>(order));
        };
    if constexpr (HasOwnProgress<Running>)
        layout.Progress = [](SaveArchive& archive, ModelActiveFleetOrder& running) {
            TransferProgress(archive, static_cast<Running&>(running));
        };
    return layout;
}

template <class... Records>
std::map<FleetOrderType, OrderLayout> Layouts(ModelKindList<Records...>) {
    // The map keeps one layout per code, so two kinds sharing a code could not both be found.
    return {{Records::Code, LayoutOf<Records>()}...};
}

// The record of an order is made from its code, so its kind is the one the code names.
const OrderLayout& LayoutFor(FleetOrderType code) {
    // Built on the first call and not changed afterwards, which is why a reference into it can be
    // handed out.
    static const std::map<FleetOrderType, OrderLayout> layouts = Layouts(ModelFleetOrderKinds());
    const auto found = layouts.find(code);
    // An unknown code has to stop the transfer, because the length of its fields is unknown and
    // they could not be skipped.
    if (found == layouts.end())
        throw BinaryFormatError(
            fmt::format("Unable to read data for objective of type {0}. Unknown type", EnumName(code)));
    return found->second;
}

// An order is referred to by its place among the fleet's orders. Gives the complaint for a place that holds none.
std::optional<std::string> TransferOrderIndex(SaveArchive& archive, ModelFleet& fleet, ModelFleetOrder*& order) {
    // Writing looks the order up by address. With three orders, the last is stored as 2, and an
    // order that is not in the list as -1. Reading skips the search, and the value passed to Value
    // gives way to the stored one.
    const auto& orders = fleet.OrdersCollection.Orders;
    const auto found =
        archive.IsWriting() ? std::ranges::find(orders, order, &std::unique_ptr<ModelFleetOrder>::get) : orders.end();
    const int index = archive.Value(found == orders.end() ? -1 : static_cast<int>(found - orders.begin()));
    // Applies in both directions, and after the index has been transferred, so a caller that goes
    // on despite the complaint is still at the right place. With three orders, 2 is accepted while
    // 3 and -1 are not.
    if (index < 0 || index >= std::ssize(orders))
        return fmt::format("Fleet {0} contains an invalid order index {1}", fleet.Id, index);
    archive.Set(order, orders[index].get());
    return std::nullopt;
}

void TransferRunningOrder(SaveArchive& archive, ModelFleet& fleet) {
    auto& running = fleet.OrdersCollection.CurrentOrder;
    // A running record without an order gives null, which is not found in the list and so ends in
    // the exception below.
    ModelFleetOrder* order = running ? running->Order : nullptr;
    if (const auto complaint = TransferOrderIndex(archive, fleet, order)) throw BinaryFormatError(*complaint);

    // The order's own code selects the layout; no separate code is stored for the running record.
    // This is why the index has to be resolved first.
    const OrderLayout& layout = LayoutFor(order->GetOrderType());
    if (archive.IsReading()) {
        running = CreateActiveFleetOrderFromType::Create(order->GetOrderType());
        // The running record points to an order that the fleet's list owns, so it must not outlive
        // that order.
        running->Order = order;
    }
    ModelActiveFleetOrder& progress = *running;
    // Guards the cast inside Progress in both directions: against a record in memory that does not
    // match its order, and against a factory that makes another class than the layout names.
    if (typeid(progress) != *layout.Running)
        throw BinaryFormatError(fmt::format("The running order of fleet {0} is of the wrong kind", fleet.Id));
    archive(progress.TimeoutTime, progress.StartTime);
    layout.Progress(archive, progress);
}

void TransferOrderCollection(SaveArchive& archive, ModelFleet& fleet) {
    ModelFleetOrderCollection& collection = fleet.OrdersCollection;
    // Clears the old orders, queue and running order together when reading, so no pointer to a
    // replaced order is left behind.
    archive.Set(collection, ModelFleetOrderCollection());
    // Must come before the queue and the running order, whose indexes are resolved against this
    // list.
    archive(collection.Orders);
    archive.List(collection.QueuedOrders, [&](ModelFleetOrder*& queued) {
        const auto complaint = TransferOrderIndex(archive, fleet, queued);
        // When writing, a queued order missing from the list has been stored as -1 and the queue
        // in memory stays as it is. When reading, a bad index costs only that entry: with two
        // orders, a queue of 0, 5, 1 comes back as 0, 1. The pop_back counts on the entry just
        // read being the last.
        if (!complaint || archive.IsWriting()) return;
        Logging::Warning(*complaint);
        collection.QueuedOrders.pop_back();
    });
    // Unlike a bad queue entry, a bad index for the running order fails the whole transfer.
    if (archive.Value(collection.CurrentOrder != nullptr)) TransferRunningOrder(archive, fleet);
}

}  // namespace

// Not static, unlike the other Transfer functions here, so it can be linked from elsewhere.
void Transfer(SaveArchive& archive, std::unique_ptr<ModelFleetOrder>& order) {
    // Creates the order when reading, so it precedes every use of the pointer. The code it returns
    // also picks the layout for the fields at the end.
    const FleetOrderType code = archive.Kind(order, &ModelFleetOrder::GetOrderType, CreateFleetOrderFromType::Create);
    archive(order->Id, order->CompletionMode, order->AllowCombatInterception, order->CloakPreference,
            order->MaxJumpDistance, order->AllowTimeout, order->TimeoutTime, order->MaxDuration, order->Priority);
    // Sits between the common fields and those of the kind. Without Towing, nothing is read and
    // the notifications stay as the new order had them.
    if (archive.Has(FormatVersions::Towing)) archive(order->Notifications);
    LayoutFor(code).Settings(archive, *order);
}

void Sections::FleetOrders(SaveArchive& archive, SavedGame& game) {
    // A fleet with an empty order list gets no entry, whatever its queue or running order holds.
    archive.SideTable(
        game.Fleets, [](const ModelFleet& fleet) { return !fleet.OrdersCollection.Orders.empty(); },
        [&](ModelFleet& fleet) { TransferOrderCollection(archive, fleet); },
        [&](int id) { RefuseUnknownOwner(archive, "fleet", id); });
}

void Sections::FleetOrderAvailableCredits(SaveArchive& archive, SavedGame& game) {
    struct Budget {
        ModelFleet* Fleet = nullptr;
        int OrderIndex = 0;
        int Credits = 0;
    };
    std::vector<Budget> budgets;
    for (ModelFleet& fleet : game.Fleets)
        for (int index = 0; const auto& order : fleet.OrdersCollection.Orders) {
            // A negative amount means there is nothing to store, while 0 is a real budget and is
            // kept.
            if (order->AvailableCredits >= 0) budgets.push_back({&fleet, index, order->AvailableCredits});
            // Counts the orders without a budget too, so the index matches the place in the full
            // list. Amounts of -1 and 500 give one entry, with index 1 and 500 credits.
            ++index;
        }

    archive.List(budgets, [&](Budget& budget) {
        archive(budget.Fleet, budget.OrderIndex, budget.Credits);
        // An entry whose fleet is unknown or whose index is out of range is passed over without a
        // message. Its three values have been read by then, so the next entry is not affected.
        if (budget.Fleet && budget.OrderIndex >= 0 &&
            budget.OrderIndex < std::ssize(budget.Fleet->OrdersCollection.Orders))
            archive.Set(budget.Fleet->OrdersCollection.Orders[budget.OrderIndex]->AvailableCredits, budget.Credits);
    });
}
