/*
 * Turns each kind of command into order objects and hands them to the fleets concerned. Recipients
 * resolves the addressee, a single fleet or a NewOrderTarget, into a list of fleets. Issue then
 * creates an order for each, lets a setup function fill it in and passes it to SetFleetOrder,
 * which replaces or extends the fleet's queue. Attack, mining and station building take a path of
 * their own, since they need the fleet itself or more than one step.
 */
#include "Engine/Fleets/Command/OrdersHelper.h"

#include <algorithm>

#include "Common/Factions/FactionTransactionType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Fleets/FleetOrders/CargoOrders.h"
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"
#include "Engine/Fleets/FleetOrders/PropertyOrders.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

namespace OrdersHelper {

namespace {

// A named type, so that it cannot be mixed up with the stack flag beside it in the calls below.
enum class IdleTimeout { Allowed, Never };

template <class Order>
Order& NewOrder(IdleTimeout timeout) {
    Order& order = *NewSceneObject<Order>();
    order.AllowTimeout = timeout == IdleTimeout::Allowed;
    return order;
}

// Every fleet gets an order of its own.
template <class Order>
void Issue(const std::vector<Ref<Fleet>>& fleets, bool stack, IdleTimeout timeout,
           const OrderSetup<Order>& setup = {}) {
    for (const Ref<Fleet>& fleet : fleets) {
        Order& order = NewOrder<Order>(timeout);
        // The fields must be filled before SetFleetOrder, which may start the order at once. Setup
        // runs again for each fleet and finishes within this call, so the lambdas below can
        // capture their arguments by reference.
        if (setup) setup(order);
        SetFleetOrder(*fleet, order, stack);
    }
}

bool CanMine(const Fleet& fleet) { return fleet.HasMiningEquipment(); }

bool CanTractor(const Fleet& fleet) { return fleet.HasAnyShipGotATractorTurret(); }

bool CanCarryPassengers(const Fleet& fleet) {
    // One ship with room for passengers is enough for the whole fleet to qualify.
    return std::ranges::any_of(fleet.GetUnits(), [](const Ref<Unit>& unit) {
        return unit && UnitExtensions::UnitHasPassengerCapacity(*unit);
    });
}

}  // namespace

// Leaves target unset, which is how GetFleets recognises a single fleet.
Recipients::Recipients(Fleet& fleet) : single(fleet) {}

std::vector<Ref<Fleet>> Recipients::GetFleets(bool (*isFit)(const Fleet&)) const {
    // A single fleet is returned without the fitness test, so a caller that names one fleet
    // directly must check it beforehand.
    if (!target) return {single};
    // Has a side effect: loose ships are given fleets here. This happens before the filter, so an
    // unfit ship gets a fleet too, but no order.
    std::vector<Ref<Fleet>> fleets = target->CreateAndReturnFleets();
    if (isFit) std::erase_if(fleets, [&](const Ref<Fleet>& fleet) { return !isFit(*fleet); });
    return fleets;
}

void SetFleetOrder(Fleet& fleet, FleetOrder& order, bool stack) {
    // Clearing has to come before enqueuing, or the new order would go with the old ones.
    if (!stack) fleet.ClearOrders();
    fleet.EnqueueOrder(order, true);
    // A stacked order just waits in the queue behind the others. Otherwise the fleet is told to
    // take up the new order right away.
    if (!stack) fleet.AssignNextOrder();
    fleet.DiscoverOwnUnits();
}

void StopGroupOrderFromTimingOut(const Unit& unit) {
    const Ref<Fleet> fleet = FindFleetFromUnit(unit);
    if (!fleet) return;
    // The active order may already have left the queue, so it is handled apart from the loop.
    // Orders given later are not affected.
    if (fleet->GetActiveOrder()) fleet->GetActiveOrder()->GetFleetOrder()->AllowTimeout = false;
    for (const Ref<FleetOrder>& order : fleet->OrderQueue)
        if (order) order->AllowTimeout = false;
}

void OrderMoveToSector(Recipients fleets, Ref<Sector> sector, bool stack) {
    Issue<MoveToSectorOrder>(fleets.GetFleets(), stack, IdleTimeout::Never,
                             [&](auto& order) { order.TargetSector = sector; });
}

void OrderMoveToSectorTarget(Recipients fleets, SectorTarget target, bool stack) {
    // The marker may be moved or removed while the fleet is on its way.
    if (const Ref<Unit> marker = target.TargetUnit; marker && marker->GetUnitType() == UnitType::Waypoint)
        target = SectorTarget::FromSectorPosition(marker->GetSector(), marker->GetSectorPosition());
    // Uses the local copy of the target, which for a waypoint is by now a fixed position.
    Issue<MoveToOrder>(fleets.GetFleets(), stack, IdleTimeout::Allowed, [&](MoveToOrder& order) {
        order.Target = target;
        order.MatchTargetOrientation = true;
        // A moving target keeps the order open after arrival, so the fleet goes on staying with
        // it. A fixed one ends it.
        order.CompleteOnReachTarget = !target.IsMovingTarget();
    });
}

void OrderFollowTarget(Recipients fleets, Unit& target, bool stack) {
    Issue<MoveToOrder>(fleets.GetFleets(), stack, IdleTimeout::Allowed, [&](MoveToOrder& order) {
        order.Target = SectorTarget::FromUnit(target);
        order.MatchTargetOrientation = true;
        // Opposite to the forward axis, so the fleet prefers a place behind its target.
        order.PreferredRelativeVectorFromTarget = -Axis::Forward;
        // Reaching the target does not end the order, or the fleet would stop following at the
        // first contact.
        order.CompleteOnReachTarget = false;
    });
}

void OrderEnterWormhole(Recipients fleets, Ref<Wormhole> wormhole, bool stack) {
    Issue<EnterWormholeOrder>(fleets.GetFleets(), stack, IdleTimeout::Allowed,
                              [&](auto& order) { order.TargetWormhole = wormhole; });
}

void OrderDockAtTarget(Recipients fleets, Ref<Unit> target, bool stack) {
    Issue<DockOrder>(fleets.GetFleets(), stack, IdleTimeout::Allowed, [&](auto& order) { order.TargetDock = target; });
}

void OrderUndock(Recipients fleets, bool stack) { Issue<UndockOrder>(fleets.GetFleets(), stack, IdleTimeout::Never); }

// The braces make a list of one fleet, so Recipients is not needed here.
void OrderReturnToBase(Fleet& fleet, bool stack) { Issue<ReturnToBaseOrder>({fleet}, stack, IdleTimeout::Never); }

void OrderReturnToBase(const NewOrderTarget& ordered, bool stack) {
    // Uses the ordered fleets and not CreateAndReturnFleets: loose ships get neither a fleet nor
    // an order. Fleets without a valid home base are skipped, as they have nowhere to return to.
    for (const Ref<Fleet>& fleet : ordered.GetOrderedFleets())
        if (fleet->IsHomeBaseValid()) OrderReturnToBase(*fleet, stack);
}

void OrderMergeWithFleet(Recipients fleets, Ref<Fleet> targetFleet, bool stack) {
    Issue<JoinFleetOrder>(fleets.GetFleets(), stack, IdleTimeout::Allowed,
                          [&](auto& order) { order.TargetFleet = targetFleet; });
}

void OrderExplore(Recipients fleets, bool stack) { Issue<ExploreOrder>(fleets.GetFleets(), stack, IdleTimeout::Never); }

void OrderExploreSector(Recipients fleets, Ref<Sector> sector, bool stack) {
    Issue<ExploreSectorOrder>(fleets.GetFleets(), stack, IdleTimeout::Never,
                              [&](auto& order) { order.sector = sector; });
}

void OrderPatrol(Recipients fleets, const std::vector<SectorTarget>& route, bool isLoop, bool repeat, bool stack) {
    Issue<PatrolOrder>(fleets.GetFleets(), stack, IdleTimeout::Allowed, [&](PatrolOrder& order) {
        // Takes the sector and position of each stop and no unit, so a patrol point stays put even
        // if it was picked on a ship that later moves.
        for (const SectorTarget& stop : route) order.Nodes.emplace_back(stop.sector, stop.SectorPosition);
        // IsLoop and IsLooping are separate settings with nearly the same name, fed from isLoop
        // and repeat in that order. Swapping them would still compile.
        order.IsLoop = isLoop;
        order.IsLooping = repeat;
    });
}

void OrderAttackUnit(Recipients fleets, Unit& target, bool stack) {
    // Written out instead of using Issue, because the setup function is not told which fleet it is
    // filling the order for.
    for (const Ref<Fleet>& fleet : fleets.GetFleets()) {
        auto& order = NewOrder<AttackTargetOrder>(IdleTimeout::Never);
        order.TargetUnit = target;
        // Set only if the target is hostile when the order is given. On a target that is not
        // hostile, the condition would be met from the start and the attack could end before it
        // began.
        order.CompleteWhenNotHostile = fleet->GetFaction()->IsHostileTo(target);
        SetFleetOrder(*fleet, order, stack);
    }
}

void OrderProtectTarget(Recipients fleets, const SectorTarget& target, bool stack) {
    Issue<ProtectOrder>(fleets.GetFleets(), stack, IdleTimeout::Allowed, [&](ProtectOrder& order) {
        order.Target = target;
        order.MatchTargetOrientation = true;
    });
}

// Both orders go to the back of the queue when done, so the fleet mines and sells in turn.
void OrderMineAsteroids(Fleet& fleet, bool stack, Ref<Asteroid> manualTarget, Ref<Sector> targetSector) {
    auto& mine = NewOrder<MineOrder>(IdleTimeout::Never);
    mine.TargetSector = targetSector;
    mine.ManualMineTarget = manualTarget;
    mine.SetCompletionMode(FleetOrderCompletionMode::Requeue);
    // Mining goes in first, and with stack false this is the step that clears the old queue.
    SetFleetOrder(fleet, mine, stack);

    auto& sell = NewOrder<SellCargoOrder>(IdleTimeout::Never);
    sell.MinBuyPriceMultiplier = 0.05f;
    sell.SetCompletionMode(FleetOrderCompletionMode::Requeue);
    // Enqueued directly, whatever stack says: SetFleetOrder with stack false would clear the
    // mining order just given. The queue reads mine, sell, and after the first mining run sell,
    // mine.
    fleet.EnqueueOrder(sell, true);
}

void OrderMineAsteroids(const NewOrderTarget& ordered, bool stack, Ref<Sector> targetSector) {
    // Fleets without mining equipment are dropped. The empty manual target leaves the choice of
    // asteroid open within the given sector.
    for (const Ref<Fleet>& fleet : Recipients(ordered).GetFleets(CanMine))
        OrderMineAsteroids(*fleet, stack, {}, targetSector);
}

void OrderMineAsteroid(const NewOrderTarget& ordered, Unit& asteroid, bool stack) {
    for (const Ref<Fleet>& fleet : Recipients(ordered).GetFleets(CanMine))
        OrderMineAsteroids(*fleet, stack, asteroid.GetAsteroid(), {});
}

void OrderScavenge(Recipients fleets, Ref<Sector> sector, bool stack) {
    // The tractor beam test applies to fleets from a NewOrderTarget. A fleet passed on its own
    // gets the order regardless.
    Issue<ScavengeOrder>(fleets.GetFleets(CanTractor), stack, IdleTimeout::Allowed,
                         [&](auto& order) { order.TargetSector = sector; });
}

void OrderCollectCargo(Recipients fleets, Ref<Unit> cargo, bool stack) {
    Issue<CollectCargoOrder>(fleets.GetFleets(CanTractor), stack, IdleTimeout::Allowed,
                             [&](auto& order) { order.TargetUnit = cargo; });
}

void OrderManualTrade(Recipients fleets, Unit& buyLocation, Unit& sellLocation, Ref<CargoClass> cargoClass,
                      bool stack) {
    // The traders of both places are looked up once, and the orders below are filled from this one
    // route.
    const AITradeRoute route{.BuyLocation = buyLocation.GetCargoTrader(),
                             .cargoClass = cargoClass,
                             .SellLocation = sellLocation.GetCargoTrader()};
    // Each order gets its own copy of the route, so changing the route of one fleet leaves the
    // others alone.
    Issue<ManualTradeOrder>(fleets.GetFleets(), stack, IdleTimeout::Allowed,
                            [&](auto& order) { order.CustomTradeRoute = std::make_shared<AITradeRoute>(route); });
}

void OrderAutonomousTrade(Recipients fleets, bool stack, const OrderSetup<AutonomousTradeOrder>& setup) {
    // The order type follows from the type of setup, so it is not named in the call. An empty
    // setup is allowed and keeps the order's own values.
    Issue(fleets.GetFleets(), stack, IdleTimeout::Never, setup);
}

void OrderSellCargo(Recipients fleets, bool stack, const OrderSetup<SellCargoOrder>& setup) {
    Issue(fleets.GetFleets(), stack, IdleTimeout::Never, setup);
}

void OrderTransportPassengers(Recipients fleets, bool stack) {
    // Several fleets may get this order at once. Each receives a separate order object and so
    // keeps its own trip.
    Issue<AutonomousTransportPassengersOrder>(fleets.GetFleets(CanCarryPassengers), stack, IdleTimeout::Never);
}

void OrderClaimUnit(Recipients fleets, Ref<Unit> unit, bool stack) {
    Issue<ClaimUnitOrder>(fleets.GetFleets(), stack, IdleTimeout::Allowed,
                          [&](auto& order) { order.TargetUnit = unit; });
}

void OrderBuildStation(Fleet& fleet, UnitClass& unitClass, Ref<Sector> sector, Vector3 sectorPosition, bool stack) {
    auto& order = NewOrder<BuildStationOrder>(IdleTimeout::Allowed);
    order.unitClass = unitClass;
    order.sector = sector;
    order.SectorPosition = sectorPosition;
    order.insufficientCreditsMode = InsufficientCreditsMode::Abort;
    // The price travels with the order as credits set aside for this purpose, matching the amount
    // charged to the faction next.
    order.SetCreditsAndSetAsRestrictedSpend(fleet, unitClass.SaleCost);
    // Charged when the order is given, even if it is only stacked behind others. A SaleCost of
    // 50000 is booked as -50000, with the fleet's leader as the unit concerned.
    fleet.GetFaction()->ApplyTransaction(-unitClass.SaleCost, FactionTransactionType::FleetTransfer, {},
                                         fleet.GetLeaderUnit());
    // Comes last, because the order may start at once and must already hold its credits, class and
    // position.
    SetFleetOrder(fleet, order, stack);
}

void OrderRepairAtNearest(Recipients fleets, bool stack) {
    Issue<RepairAtNearestStationOrder>(fleets.GetFleets(), stack, IdleTimeout::Never);
}

void OrderRepairAt(Recipients fleets, Ref<Unit> location, bool stack) {
    // Differs from OrderRepairAtNearest in the order type and in carrying the chosen place.
    Issue<ManualRepairFleetOrder>(fleets.GetFleets(), stack, IdleTimeout::Never,
                                  [&](auto& order) { order.SpecificRepairLocation = location; });
}

void OrderWaitForAutoRepair(Recipients fleets, bool stack) {
    Issue<WaitForAutoRepairOrder>(fleets.GetFleets(), stack, IdleTimeout::Allowed, [](auto& order) {
        // The chained assignment holds hull, components and shields to the same threshold of 1 in
        // place of the order's own values.
        order.HullConditionThreshold = order.ComponentsConditionThreshold = order.ShieldConditionThreshold = 1;
    });
}

void OrderRearmAtNearest(Recipients fleets, float equipmentUsage, bool stack) {
    // The usage value is handed through unchanged and is the same for each fleet.
    Issue<RearmAtNearestOrder>(fleets.GetFleets(), stack, IdleTimeout::Never,
                               [&](auto& order) { order.EquipmentUsage = equipmentUsage; });
}

void OrderRearmAt(Recipients fleets, Ref<Unit> location, float equipmentUsage, bool stack) {
    // Needs both fields: the place to go to and the usage value that the order for the nearest
    // station also takes.
    Issue<ManualRearmOrder>(fleets.GetFleets(), stack, IdleTimeout::Never, [&](ManualRearmOrder& order) {
        order.SpecificRearmLocation = location;
        order.EquipmentUsage = equipmentUsage;
    });
}

}  // namespace OrdersHelper
