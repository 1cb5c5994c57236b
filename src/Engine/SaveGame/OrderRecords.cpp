/*
 * Carries fleet orders and their running forms between the engine and the records of a save, with
 * one list of fields serving both directions. The public functions first run DescribeCommon for
 * what the kinds share, then look the order's code up in a static table and call that entry's
 * Settings or Progress. Those turn the base references into the concrete kinds and pass them to
 * the matching Describe overload. The RecordConversion handed along decides whether a line reads
 * the order or fills it, so a description asks for the direction only where restoring takes an
 * extra step. Create makes the empty order that Load then fills.
 */
#include "Engine/SaveGame/OrderRecords.h"

#include <map>

#include "Engine/Fleets/ActiveOrders/ActiveAttackOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveBountyHunterOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveCargoOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveDockingOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveMovementOrders.h"
#include "Engine/Fleets/ActiveOrders/ActivePatrolOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveRearmOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveRepairOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveSellCargoOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveTradeOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveTransportPassengersOrder.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Fleets/FleetOrders/CargoOrders.h"
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"
#include "Engine/Fleets/FleetOrders/PropertyOrders.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/SaveGame/RecordConversion.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Units/Unit.h"
#include "Platform/Text/Format.h"

using namespace SaveGameValues;

namespace {

// What every order has, apart from its id.
void DescribeCommon(RecordConversion& c, FleetOrder& o, ModelFleetOrder& r) {
    // The mode is reached through a getter and a setter, so it goes through Property: saving reads
    // it with the first, loading hands the saved value to the second. Members that are open are
    // bound directly, as in the lines below.
    c.Property(o, &FleetOrder::GetCompletionMode, &FleetOrder::SetCompletionMode, r.CompletionMode);
    c(o.AllowCombatInterception, r.AllowCombatInterception);
    c(o.PreferCloak, r.CloakPreference);
    c(o.MaxJumpDistance, r.MaxJumpDistance);
    c(o.AllowTimeout, r.AllowTimeout);
    // A time that is no finite number leaves the value that the order already has, and the same
    // goes for the priority below. A fresh order with its defaults in place is therefore the right
    // thing to load into.
    c.KeepIfBroken(o.TimeoutTime, r.TimeoutTime);
    c.AtLeastZero(o.MaxDuration, r.MaxDuration);
    c.KeepIfBroken(o.Priority, r.Priority);
    c(o.Notifications, r.Notifications);
    // One number in the record covers two things in the order, its credits and its unlimited flag:
    // -1 stands for unlimited spending, 250 for a limit of 250. Loading also uses the fleet that
    // the conversion was given, if there is one.
    c.Budget(o, r.AvailableCredits);
}

// The settings of each kind of order that has some of its own. What is not named here is not saved, and a loaded
// order keeps the engine's default of it.
void Describe(RecordConversion& c, CollectCargoOrder& o, ModelCollectCargoOrder& r) { c(o.TargetUnit, r.TargetUnit); }
void Describe(RecordConversion& c, DockOrder& o, ModelDockOrder& r) { c(o.TargetDock, r.TargetDock); }
// The nodes are written into the record itself, each as a position and a sector. Loading adds them
// to the order's list and does not clear it first, so the order must come with an empty list.
void Describe(RecordConversion& c, PatrolOrder& o, ModelPatrolOrder& r) {
    c(o.PathDirection, r.PathDirection);
    c(o.IsLooping, r.IsLooping);
    c(o.IsLoop, r.IsLoop);
    c(o.Nodes, r.Nodes);
}
// Unlike a plain patrol, this order keeps no nodes of its own in the save. The record points to a
// path, which loading looks up in the engine by its id, so the path has to be there before the
// order is loaded.
void Describe(RecordConversion& c, PatrolPathOrder& o, ModelPatrolPathOrder& r) {
    c(o.PathDirection, r.PathDirection);
    c(o.IsLooping, r.IsLooping);
    c(o.PatrolPath, r.PatrolPath);
}
void Describe(RecordConversion& c, ScavengeOrder& o, ModelScavengeOrder& r) {
    c(o.CollectOwnerMode, r.CollectOwnerMode);
    c(o.TargetSector, r.TargetSector);
}
// A negative wait in the file is raised to 0: -5 loads as 0, while 30 stays 30.
void Describe(RecordConversion& c, WaitOrder& o, ModelWaitOrder& r) { c.AtLeastZero(o.WaitTime, r.WaitTime); }
void Describe(RecordConversion& c, AttackTargetOrder& o, ModelAttackTargetOrder& r) {
    c(o.TargetUnit, r.TargetUnit);
    c.KeepIfBroken(o.AttackPriority, r.AttackPriority);
}
void Describe(RecordConversion& c, AttackFleetOrder& o, ModelAttackFleetOrder& r) {
    c(o.Target, r.Target);
    c.KeepIfBroken(o.AttackPriority, r.AttackPriority);
}
// The plain kind only comes from older saves; its thresholds are all that it has.
void Describe(RecordConversion& c, TradeOrder& o, ModelTradeOrder& r) {
    c(o.MinBuyQuantity, r.MinBuyQuantity);
    c(o.MinBuyCargoPercentage, r.MinBuyCargoPercentage);
}
void Describe(RecordConversion& c, AutonomousTradeOrder& o, ModelUniverseTradeOrder& r) {
    // The casts choose the overload for the shared thresholds. Without them the call would match
    // this very function again and never return. A field added to the plain trade description thus
    // reaches this kind and the manual one as well.
    Describe(c, static_cast<TradeOrder&>(o), static_cast<ModelTradeOrder&>(r));
    c(o.TradeOnlySpecificCargoTypes, r.TradeOnlySpecificCargoClasses);
    c(o.TradeSpecificCargoTypes, r.TradeSpecificCargoClasses);
}
void Describe(RecordConversion& c, ManualTradeOrder& o, ModelManualTradeOrder& r) {
    Describe(c, static_cast<TradeOrder&>(o), static_cast<ModelTradeOrder&>(r));
    // A record without a route leaves the order's own pointer as it was, which for a new order is
    // its default.
    c(o.CustomTradeRoute, r.CustomTradeRoute);
}
void Describe(RecordConversion& c, MineOrder& o, ModelMineOrder& r) {
    c(o.TargetSector, r.TargetSector);
    c(o.CollectOwnerMode, r.CollectOwnerMode);
    c(o.ManualMineTarget, r.ManualMineTarget);
}
void Describe(RecordConversion& c, MoveToOrder& o, ModelMoveToOrder& r) {  // a protect order's too
    c(o.CompleteOnReachTarget, r.CompleteOnReachTarget);
    c(o.ArrivalThreshold, r.ArrivalThreshold);
    c(o.MatchTargetOrientation, r.MatchTargetOrientation);
    c(o.PreferredRelativeVectorFromTarget, r.PreferredRelativeVectorFromTarget);
    c(o.Target, r.Target);
}
void Describe(RecordConversion& c, SellCargoOrder& o, ModelSellCargoOrder& r) {
    c(o.FreeUnitsCompleteThreshold, r.FreeUnitsCompleteThreshold);
    c(o.MinBuyPriceMultiplier, r.MinBuyPriceMultiplier);
    c(o.SellOnlyListedCargos, r.SellOnlyListedCargos);
    c(o.CompleteWhenNoBuyerFound, r.CompleteWhenNoBuyerFound);
    c(o.CompleteWhenNoCargoToSell, r.CompleteWhenNoCargoToSell);
    c.AtLeastZero(o.CustomSellCargoTime, r.CustomSellCargoTime);
    c(o.SellEquipment, r.SellEquipment);
    c(o.ManualBuyer, r.ManualBuyerUnit);
    c(o.SellCargoClasses, r.SellCargoClasses);
}
void Describe(RecordConversion& c, JoinFleetOrder& o, ModelJoinFleetOrder& r) { c(o.TargetFleet, r.TargetFleet); }
void Describe(RecordConversion& c, ManualRepairFleetOrder& o, ModelManualRepairFleetOrder& r) {
    c(o.insufficientCreditsMode, r.insufficientCreditsMode);
    c(o.SpecificRepairLocation, r.RepairLocationUnit);
}
// Written for the base class, because the table entry of the nearest-station repair names
// RepairFleetOrder as the kind to describe. An order that is only the base class but answers the
// same code can then be described too.
void Describe(RecordConversion& c, RepairFleetOrder& o, ModelRepairAtNearestStationOrder& r) {
    c(o.insufficientCreditsMode, r.insufficientCreditsMode);
}
void Describe(RecordConversion& c, MoveToNearestFriendlyStationOrder& o, ModelMoveToNearestFriendlyStationOrder& r) {
    c(o.CompleteOnReachTarget, r.CompleteOnReachTarget);
}
void Describe(RecordConversion& c, EnterWormholeOrder& o, ModelEnterWormholeOrder& r) {
    c(o.TargetWormhole, r.TargetWormhole);
}
void Describe(RecordConversion& c, ExploreSectorOrder& o, ModelExploreSectorOrder& r) { c(o.sector, r.Sector); }
void Describe(RecordConversion& c, MoveToSectorOrder& o, ModelMoveToSectorOrder& r) {
    c(o.TargetSector, r.TargetSector);
}
void Describe(RecordConversion& c, WaitForAutoRepairOrder& o, ModelWaitForAutoRepairOrder& r) {
    // Each threshold falls back by itself: if only the shield value is broken, the hull and
    // components values are still taken from the record and the shield keeps the order's default.
    c.KeepIfBroken(o.HullConditionThreshold, r.HullConditionThreshold);
    c.KeepIfBroken(o.ShieldConditionThreshold, r.ShieldConditionThreshold);
    c.KeepIfBroken(o.ComponentsConditionThreshold, r.ComponentsConditionThreshold);
}
void Describe(RecordConversion& c, ManualRearmOrder& o, ModelManualRearmFleetOrder& r) {
    c(o.insufficientCreditsMode, r.insufficientCreditsMode);
    c.KeepIfBroken(o.EquipmentUsage, r.EquipmentCargoUsage);
    c(o.SpecificRearmLocation, r.RearmLocationUnit);
}
void Describe(RecordConversion& c, RearmOrder& o, ModelRearmAtNearestFleetOrder& r) {
    c(o.insufficientCreditsMode, r.insufficientCreditsMode);
    c.KeepIfBroken(o.EquipmentUsage, r.EquipmentCargoUsage);
}
void Describe(RecordConversion& c, BuildStationOrder& o, ModelBuildStationOrder& r) {
    c(o.unitClass, r.UnitClass);
    c(o.sector, r.Sector);
    c(o.SectorPosition, r.SectorPosition);
    c(o.insufficientCreditsMode, r.insufficientCreditsMode);
}
void Describe(RecordConversion& c, ClaimUnitOrder& o, ModelClaimUnitOrder& r) { c(o.TargetUnit, r.Unit); }

// What every running order has.
void DescribeCommon(RecordConversion& c, ActiveFleetOrder& o, ModelActiveFleetOrder& r) {
    // These go first, before the progress of the kind. Setters that run later can move the
    // timeout, which is why LoadProgress sets it once more at its end; a start time has no such
    // second pass.
    c.Property(o, &ActiveFleetOrder::GetTimeoutTime, &ActiveFleetOrder::SetTimeoutTime, r.TimeoutTime);
    c.Property(o, &ActiveFleetOrder::GetStartTime, &ActiveFleetOrder::SetStartTime, r.StartTime);
}

// How far each kind of running order has got. Searches under way, cool-downs and the like are not saved: they start
// afresh after loading. Setters run in the order given, and a value given after a setter wins over what it stamped.
void Describe(RecordConversion& c, ActivePatrolOrder& o, ModelActivePatrolOrder& r) {
    // Both patrol kinds, with nodes of their own or with a shared path, run as this one type, so
    // this description serves two entries of the table.
    c(o.PathDirection, r.PathDirection);
    c(o.NodeIndex, r.NodeIndex);
    c(o.StartNodeIndex, r.StartNodeIndex);
}
void Describe(RecordConversion& c, ActiveScavengeOrder& o, ModelActiveScavengeOrder& r) {
    c.Property(o, &ActiveScavengeOrder::GetRoamSectorLocalPosition, &ActiveScavengeOrder::SetRoamSectorLocalPosition,
               r.Position);
}
void Describe(RecordConversion& c, ActiveExploreSectorOrder& o, ModelActiveExploreSectorOrder& r) {
    c.Property(o, &ActiveExploreSectorOrder::GetCurrentTargetSectorPosition,
               &ActiveExploreSectorOrder::SetCurrentTargetSectorPosition, r.CurrentTargetSectorPosition);
}
void Describe(RecordConversion& c, ActiveWaitOrder& o, ModelActiveWaitOrder& r) {
    c(o.WaitExpiryTime, r.WaitExpiryTime);
}
void Describe(RecordConversion& c, ActiveAttackTargetOrder& o, ModelActiveAttackTargetOrder& r) {
    // The target is restored before the faction, so the saved original faction is the last word
    // even if setting the target records one of its own.
    c.Property(o, &ActiveAttackTargetOrder::GetTarget, &ActiveAttackTargetOrder::SetTarget, r.TargetUnit);
    c.Property(o, &ActiveAttackTargetOrder::GetOriginalTargetFaction,
               &ActiveAttackTargetOrder::SetOriginalTargetFaction, r.OriginalTargetFaction);
}
void Describe(RecordConversion& c, ActiveAttackFleetOrder& o, ModelActiveAttackFleetOrder& r) {
    c.Property(o, &ActiveAttackFleetOrder::GetTarget, &ActiveAttackFleetOrder::SetTarget, r.TargetFleet);
}
void Describe(RecordConversion& c, ActiveTradeOrder& o, ModelActiveTradeOrder& r) {
    // Kept as a lambda because loading may need it twice: once for the plain values, and again
    // after the state setter has overwritten them.
    const auto times = [&] {
        c.Property(o, &ActiveTradeOrder::GetEndBuySellTime, &ActiveTradeOrder::SetEndBuySellTime, r.EndBuySellTime);
        c.Property(o, &ActiveTradeOrder::GetLastStateChangeTime, &ActiveTradeOrder::SetLastStateChangeTime,
                   r.LastStateChangeTime);
    };
    // A trader starts without a route, and one that was saved without a route is on no leg of one.
    if (c.IsSaving() || r.TradeRoute)
        c.Property(o, &ActiveTradeOrder::GetTradeRoute, &ActiveTradeOrder::SetTradeRoute, r.TradeRoute);
    // This first pass does the saving, and on loading it covers a trader without a route, for whom
    // the second pass below is skipped.
    times();
    // On saving, the route has already been put into the record above, so the same test on the
    // record works in both directions. The route also has to be in the order before its state is
    // entered, since the state is a leg of that route.
    c.PropertyWhile(r.TradeRoute.has_value(), o, &ActiveTradeOrder::GetCurrentState, &ActiveTradeOrder::SetCurrentState,
                    r.CurrentState);
    // Entering the saved state stamps both times afresh; a trader that is where it was keeps its own.
    if (c.IsLoading() && r.TradeRoute && o.GetCurrentState() == r.CurrentState) times();
}
void Describe(RecordConversion& c, ActiveMineOrder& o, ModelActiveMineOrder& r) {
    // The target comes first so that the check below can look at it, and so that the state is
    // entered with the target in place. If the check clears it, the remaining fields are still
    // restored.
    c.Property(o, &ActiveMineOrder::GetMineTarget, &ActiveMineOrder::SetMineTarget, r.MineTarget);
    // Only a rock can be mined: a target of another kind, which only a broken file names, leaves the order to find one.
    if (c.IsLoading() && o.GetMineTarget() && !o.GetMineTarget()->GetAsteroid()) o.SetMineTarget({});
    c.Property(o, &ActiveMineOrder::GetState, &ActiveMineOrder::SetState, r.State);
    // Angle and distance follow the state, so the saved values replace anything that entering the
    // state chose for them.
    c.Property(o, &ActiveMineOrder::GetAngleFromAsteroid, &ActiveMineOrder::SetAngleFromAsteroid, r.AngleFromAsteroid);
    c.Property(o, &ActiveMineOrder::GetDistanceFromAsteroid, &ActiveMineOrder::SetDistanceFromAsteroid,
               r.DistanceFromAsteroid);
    if (c.IsLoading()) o.ResetTargetPosition();  // the fleet heads for its place by the asteroid at once
}
void Describe(RecordConversion& c, ActiveSellCargoOrder& o, ModelActiveSellCargoOrder& r) {
    // Shared by two passes, since the state setter further down may restart the clock that the
    // first pass has just restored.
    const auto expiry = [&] {
        c.Property(o, &ActiveSellCargoOrder::GetSellExpireTime, &ActiveSellCargoOrder::SetSellExpireTime,
                   r.SellExpireTime);
    };
    // On saving this is the only pass. On loading it gives the order its expiry time even when the
    // state it ends up in differs from the saved one, in which case the second pass does not run.
    expiry();
    c.Property(o, &ActiveSellCargoOrder::GetSellCargoClass, &ActiveSellCargoOrder::SetSellCargoClass, r.SellCargoClass);
    c.Property(o, &ActiveSellCargoOrder::GetTraderTarget, &ActiveSellCargoOrder::SetTraderTarget, r.TraderTargetUnit);
    // The state is set last of the three so that the cargo class and the trader are known when it
    // is entered. With a saved expiry of 900, entering the sale may stamp a later time, and the
    // pass below puts 900 back.
    c.Property(o, &ActiveSellCargoOrder::GetState, &ActiveSellCargoOrder::SetState, r.State);
    // Entering the sale starts its clock afresh; a sale that was under way ends when it would have.
    if (c.IsLoading() && o.GetState() == r.State) expiry();
}
void Describe(RecordConversion& c, ActiveTransportPassengersOrder& o, ModelActiveUniversePassengerTransportOrder& r) {
    // The two times are restored up to twice, for the same reason as a trader's: the state setter
    // stamps them.
    const auto times = [&] {
        c.Property(o, &ActiveTransportPassengersOrder::GetEndBuySellTime,
                   &ActiveTransportPassengersOrder::SetEndBuySellTime, r.EndBuySellTime);
        c.Property(o, &ActiveTransportPassengersOrder::GetLastStateChangeTime,
                   &ActiveTransportPassengersOrder::SetLastStateChangeTime, r.LastStateChangeTime);
    };
    // The group has to be converted before anything else here, because the test for carrying reads
    // both the order and the record after this line has filled one of them from the other.
    c.Property(o, &ActiveTransportPassengersOrder::GetPassengerGroup,
               &ActiveTransportPassengersOrder::SetPassengerGroup, r.PassengerGroup);
    times();
    // Without its passengers a transport is at no stage of carrying them.
    const bool carrying = o.GetPassengerGroup() && r.PassengerGroup;
    // Both sides must have the group. On saving, the order may hold a group for which the exporter
    // finds no record; on loading, the record may name a group that the engine does not find.
    // Either way the stage is not carried over.
    c.PropertyWhile(carrying, o, &ActiveTransportPassengersOrder::GetCurrentState,
                    &ActiveTransportPassengersOrder::SetCurrentState, r.CurrentState);
    // Loading sets the stage outright here, so that a stage saved with a group that could not be
    // found does not survive. With a group of id 12 in the record but not in the engine, the order
    // starts again from None.
    if (c.IsLoading() && !carrying) o.SetCurrentState(ActiveTransportPassengerOrderState::None);
    // Only a transport that really reached its saved stage gets its saved times back; if the
    // setter ended in another stage, the fresh stamps belong to that stage and stay.
    if (c.IsLoading() && carrying && o.GetCurrentState() == r.CurrentState) times();
}
void Describe(RecordConversion& c, ActiveWanderingOrder& o, ModelActiveUniverseRoamOrder& r) {
    // The sector goes before the position, which is a place within it, so a position chosen by the
    // first setter would be replaced by the saved one.
    c.Property(o, &ActiveWanderingOrder::GetCurrentTargetSector, &ActiveWanderingOrder::SetCurrentTargetSector,
               r.CurrentTargetSector);
    c.Property(o, &ActiveWanderingOrder::GetCurrentTargetSectorPosition,
               &ActiveWanderingOrder::SetCurrentTargetSectorPosition, r.CurrentTargetPosition);
}
void Describe(RecordConversion& c, ActiveBountyHunterOrder& o, ModelActiveUniverseBountyHunterOrder& r) {
    c.Property(o, &ActiveBountyHunterOrder::GetTargetPilot, &ActiveBountyHunterOrder::SetTargetPilot, r.TargetPerson);
}
void Describe(RecordConversion& c, ActiveRepairFleetOrder& o, ModelActiveRepairFleetOrder& r) {
    // State first, then location: whatever entering the state does to the location, the saved one
    // is set afterwards. The rearm description keeps the same order.
    c.Property(o, &ActiveRepairFleetOrder::GetRepairState, &ActiveRepairFleetOrder::SetRepairState, r.RepairState);
    c.Property(o, &ActiveRepairFleetOrder::GetCurrentRepairLocation, &ActiveRepairFleetOrder::SetCurrentRepairLocation,
               r.CurrentRepairLocationUnit);
}
void Describe(RecordConversion& c, ActiveExploreOrder& o, ModelActiveExploreOrder& r) {
    // Restored from the outside in, the sector, then the wormhole, then the position. Keep new
    // setters in an order where a later one does not undo an earlier one.
    c.Property(o, &ActiveExploreOrder::GetCurrentTargetSector, &ActiveExploreOrder::SetCurrentTargetSector,
               r.CurrentTargetSector);
    c.Property(o, &ActiveExploreOrder::GetCurrentTargetWormhole, &ActiveExploreOrder::SetCurrentTargetWormhole,
               r.CurrentTargetWormhole);
    c.Property(o, &ActiveExploreOrder::GetCurrentTargetSectorPosition,
               &ActiveExploreOrder::SetCurrentTargetSectorPosition, r.CurrentTargetSectorPosition);
}
void Describe(RecordConversion& c, ActiveMoveToNearestFriendlyStationOrder& o,
              ModelActiveMoveToNearestFriendlyStationOrder& r) {
    c.Property(o, &ActiveMoveToNearestFriendlyStationOrder::GetTargetStation,
               &ActiveMoveToNearestFriendlyStationOrder::SetTargetStation, r.TargetStationUnit);
}
void Describe(RecordConversion& c, ActiveEnterWormholeOrder& o, ModelActiveEnterWormholeOrder& r) {
    c(o.State, r.State);
}
void Describe(RecordConversion& c, ActiveRearmOrder& o, ModelActiveRearmFleetOrder& r) {
    c.Property(o, &ActiveRearmOrder::GetState, &ActiveRearmOrder::SetState, r.State);
    c.Property(o, &ActiveRearmOrder::GetCurrentRearmLocation, &ActiveRearmOrder::SetCurrentRearmLocation,
               r.CurrentRearmLocationUnit);
}

// True when some Describe above accepts the pair, also by way of base classes, which is how a
// protect order gets the move order's description. An overload declared below this point would not
// be found, so new descriptions belong above it.
template <class World, class Record>
concept DescribedOrder = requires(RecordConversion& c, World& world, Record& record) { Describe(c, world, record); };

// One kind of order: how to make it, and its description and its running form's.
struct OrderEntry {
    // Makes an empty order of the exact kind; its settings are filled in separately.
    Ref<FleetOrder> (*Make)() = nullptr;
    // Takes base references so that entries of every kind fit one table. Entry fills all three
    // pointers, so callers test only whether the entry exists.
    void (*Settings)(RecordConversion&, FleetOrder&, ModelFleetOrder&) = nullptr;
    void (*Progress)(RecordConversion&, ActiveFleetOrder&, ModelActiveFleetOrder&) = nullptr;
    // Read on saving only. When false, a running order still gets its common times saved, but not
    // the progress of its kind.
    bool SavesProgress = true;
};

// `Order` is made on loading, `Running` is what its running form is described as, and `Kind` is what any order of
// the code is described as, where an engine base class answers the code as well.
template <class Order, class Record, class Running = ActiveFleetOrder, class Kind = Order>
std::pair<const FleetOrderType, OrderEntry> Entry() {
    using RunningRecord = typename Record::Running;
    // Stops the build when a record is larger than the common one and has no description, since
    // its fields would otherwise be dropped from saves without a word.
    static_assert(DescribedOrder<Kind, Record> || sizeof(Record) == sizeof(ModelFleetOrder),
                  "a record with fields needs a description");
    static_assert(DescribedOrder<Running, RunningRecord> || sizeof(RunningRecord) == sizeof(ModelActiveFleetOrder),
                  "a running record with fields needs a description");
    OrderEntry entry;
    entry.Make = [] { return Ref<FleetOrder>(NewSceneObject<Order>()); };
    // The lambdas capture nothing, so they convert to the plain function pointers of the entry.
    // For a kind without a description the body is empty and calling it does nothing.
    entry.Settings = [](RecordConversion& c, FleetOrder& order, ModelFleetOrder& record) {
        if constexpr (DescribedOrder<Kind, Record>)
            Describe(c, RecordKinds::KindOf<Kind>(order, Record::Code),
                     RecordKinds::KindOf<Record>(record, Record::Code));
    };
    entry.Progress = [](RecordConversion& c, ActiveFleetOrder& running, ModelActiveFleetOrder& record) {
        // With the default Running there is no description to match, so orders that only have the
        // common times compile to an empty step here.
        if constexpr (DescribedOrder<Running, RunningRecord>)
            Describe(c, RecordKinds::KindOf<Running>(running, Record::Code),
                     RecordKinds::KindOf<RunningRecord>(record, Record::Code));
    };
    // The key comes from the record type, so an entry cannot be filed under a code other than that
    // of its record.
    return {Record::Code, entry};
}

// Saves have never kept where a plain trader stood, only its times; loading still takes in what a record holds.
std::pair<const FleetOrderType, OrderEntry> ProgressNotSaved(std::pair<const FleetOrderType, OrderEntry> entry) {
    // The entry is taken by value, so only this copy is changed before it goes into the table.
    entry.second.SavesProgress = false;
    return entry;
}

// Every kind of order that a save can hold. The rearm base (31) is never made on its own, and has no record.
const std::map<FleetOrderType, OrderEntry>& Entries() {
    // Built on the first call and constant from then on, so it does not depend on the order in
    // which globals are set up. Codes must be unique: of two entries with the same code the map
    // would keep just one, without an error.
    static const std::map<FleetOrderType, OrderEntry> entries = {
        Entry<CollectCargoOrder, ModelCollectCargoOrder>(),
        Entry<DockOrder, ModelDockOrder>(),
        Entry<PatrolOrder, ModelPatrolOrder, ActivePatrolOrder>(),
        Entry<PatrolPathOrder, ModelPatrolPathOrder, ActivePatrolOrder>(),
        Entry<ReturnToBaseOrder, ModelReturnToBaseOrder>(),
        Entry<ScavengeOrder, ModelScavengeOrder, ActiveScavengeOrder>(),
        Entry<WaitOrder, ModelWaitOrder, ActiveWaitOrder>(),
        Entry<AttackTargetOrder, ModelAttackTargetOrder, ActiveAttackTargetOrder>(),
        Entry<AttackFleetOrder, ModelAttackFleetOrder, ActiveAttackFleetOrder>(),
        Entry<AutonomousTradeOrder, ModelUniverseTradeOrder, ActiveTradeOrder>(),
        Entry<ManualTradeOrder, ModelManualTradeOrder, ActiveTradeOrder>(),
        Entry<MineOrder, ModelMineOrder, ActiveMineOrder>(),
        Entry<MoveToOrder, ModelMoveToOrder>(),
        Entry<SellCargoOrder, ModelSellCargoOrder, ActiveSellCargoOrder>(),
        ProgressNotSaved(Entry<TradeOrder, ModelTradeOrder, ActiveTradeOrder>()),
        Entry<JoinFleetOrder, ModelJoinFleetOrder>(),
        Entry<DisposeCargoOrder, ModelDisposeCargoOrder>(),
        Entry<ProtectOrder, ModelProtectOrder>(),
        Entry<AutonomousTransportPassengersOrder, ModelUniversePassengerTransportOrder,
              ActiveTransportPassengersOrder>(),
        Entry<AutonomousRoamLocationsOrder, ModelUniverseRoamOrder, ActiveWanderingOrder>(),
        Entry<AutonomousBountyHunterOrder, ModelUniverseBountyHunterOrder, ActiveBountyHunterOrder>(),
        Entry<ManualRepairFleetOrder, ModelManualRepairFleetOrder, ActiveRepairFleetOrder>(),
        Entry<ExploreOrder, ModelExploreOrder, ActiveExploreOrder>(),
        Entry<RepairAtNearestStationOrder, ModelRepairAtNearestStationOrder, ActiveRepairFleetOrder,
              RepairFleetOrder>(),
        Entry<MoveToNearestFriendlyStationOrder, ModelMoveToNearestFriendlyStationOrder,
              ActiveMoveToNearestFriendlyStationOrder>(),
        Entry<EnterWormholeOrder, ModelEnterWormholeOrder, ActiveEnterWormholeOrder>(),
        Entry<ExploreSectorOrder, ModelExploreSectorOrder, ActiveExploreSectorOrder>(),
        Entry<UndockOrder, ModelUndockOrder>(),
        Entry<MoveToSectorOrder, ModelMoveToSectorOrder>(),
        Entry<WaitForAutoRepairOrder, ModelWaitForAutoRepairOrder>(),
        Entry<ManualRearmOrder, ModelManualRearmFleetOrder, ActiveRearmOrder>(),
        Entry<RearmAtNearestOrder, ModelRearmAtNearestFleetOrder, ActiveRearmOrder>(),
        Entry<BuildStationOrder, ModelBuildStationOrder>(),
        Entry<ClaimUnitOrder, ModelClaimUnitOrder>(),
    };
    return entries;
}

// Gives null for a code that the table lacks. Create turns that into an exception, while saving
// and loading go on with the common fields alone.
const OrderEntry* FindOrder(FleetOrderType type) { return RecordKinds::Find(Entries(), type); }

}  // namespace

Ref<FleetOrder> OrderRecords::Create(FleetOrderType type) {
    const OrderEntry* entry = FindOrder(type);
    // An unknown code cannot be skipped here as it is elsewhere, because there is no object to
    // give back. Code 31, for one, ends in this exception.
    if (!entry) throw std::logic_error(Format("Cannot create order of type: {0} {1}", static_cast<int>(type), type));
    return entry->Make();
}

bool OrderRecords::Save(SaveGameModelExporter& exporter, FleetOrder& order, ModelFleetOrder& record) {
    RecordConversion c(exporter);
    DescribeCommon(c, order, record);
    // The record's code picks the entry, since the record is what Settings will cast to its own
    // kind. The common fields are already written by now, so a false result still leaves a record
    // with those in it.
    const OrderEntry* entry = FindOrder(record.GetOrderType());
    if (entry) entry->Settings(c, order, record);
    return entry != nullptr;
}

void OrderRecords::Load(const SaveGameModelImporter170& importer, const ModelFleetOrder& record, FleetOrder& order,
                        Ref<Fleet> fleet) {
    // The fleet goes along for the budget alone and may be empty. In that case a limited budget is
    // set without being bound to a faction.
    RecordConversion c(importer, fleet);
    // Descriptions take the record as changeable because saving fills it. Loading only reads it,
    // and Unchanged lets the constant record be passed to the same code.
    DescribeCommon(c, order, RecordKinds::Unchanged(record));
    if (const OrderEntry* entry = FindOrder(order.GetOrderType()))
        entry->Settings(c, order, RecordKinds::Unchanged(record));
}

void OrderRecords::SaveProgress(SaveGameModelExporter& exporter, FleetOrderType type, ActiveFleetOrder& running,
                                ModelActiveFleetOrder& record) {
    RecordConversion c(exporter);
    DescribeCommon(c, running, record);
    // The code is handed in by the caller, as the running form is described by its order's kind.
    // Without an entry, or with one that does not save progress, the record keeps just the timeout
    // and start time.
    if (const OrderEntry* entry = FindOrder(type); entry && entry->SavesProgress) entry->Progress(c, running, record);
}

void OrderRecords::LoadProgress(const SaveGameModelImporter170& importer, FleetOrderType type,
                                const ModelActiveFleetOrder& record, ActiveFleetOrder& running) {
    RecordConversion c(importer, running.GetFleet());
    DescribeCommon(c, running, RecordKinds::Unchanged(record));
    // SavesProgress is not asked here, so progress found in a plain trader's record is still
    // applied.
    if (const OrderEntry* entry = FindOrder(type)) entry->Progress(c, running, RecordKinds::Unchanged(record));
    // Restoring a service order's station and stage restarts its timeout; the saved one still runs.
    running.SetTimeoutTime(Finite(record.TimeoutTime));
}
