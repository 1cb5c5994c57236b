/*
 * Describes the orders a fleet can be given, with one record type for each order code and the
 * settings common to them in ModelFleetOrder. ModelOrderOf sits between that base and a concrete
 * order, and ties the type to its code and to the record of its running form. A
 * ModelFleetOrderCollection owns the orders, queues them by pointer and owns the progress record
 * of the one being run. The two Create functions turn a code into an order or into a running form,
 * while ModelFleetOrderKinds lists the types for code that walks through them at compile time.
 */
#pragma once

#include <memory>

#include "Common/Fleets/CollectCargoOwnerMode.h"
#include "Common/Fleets/FleetOrderCloakPreference.h"
#include "Common/Fleets/FleetOrderCompletionMode.h"
#include "Common/Fleets/FleetOrderType.h"
#include "Common/Fleets/InsufficientCreditsMode.h"
#include "SavedGames/V2/Model/ModelActiveFleetOrder.h"

// The settings of one order.
struct ModelFleetOrder {
    // A budget of 0 is a real budget with nothing in it, so test for -1 and not for a value that
    // is zero or less.
    int AvailableCredits = -1;  // its own budget; -1 spends the faction's credits
    float Priority = 0;
    int Id = 0;
    FleetOrderCompletionMode CompletionMode{};
    bool AllowCombatInterception = false;
    FleetOrderCloakPreference CloakPreference{};
    int MaxJumpDistance = 0;
    bool AllowTimeout = false;
    // A setting apart from AllowTimeout, so a length can be present here while timing out is
    // switched off.
    float TimeoutTime = 0;  // seconds of idleness
    // Counts the whole run and not idle time, so it is a limit separate from TimeoutTime.
    float MaxDuration = 0;  // seconds; 0 for no limit
    bool Notifications = true;

    // Orders are held as std::unique_ptr<ModelFleetOrder>, so deleting one must reach the derived
    // destructor, which may have vectors to release.
    virtual ~ModelFleetOrder() = default;
    // Pure, so a bare ModelFleetOrder cannot be constructed, unlike a bare ModelAction. Concrete
    // orders get their answer from ModelOrderOf.
    virtual FleetOrderType GetOrderType() const = 0;
};

struct ModelFleetOrderCollection {
    // Owns the orders. The vector may grow without harm to QueuedOrders, since only the
    // unique_ptrs move and the orders stay at their addresses. Erasing an entry destroys the
    // order, so pointers to it must go first.
    std::vector<std::unique_ptr<ModelFleetOrder>> Orders;
    // With orders A and B the queue may read A, B, A. Removing A then means removing two entries
    // here before the one in Orders.
    std::vector<ModelFleetOrder*> QueuedOrders;  // entries of Orders, possibly more than once
    // Null while no order is running. Members are destroyed in reverse order, so this record goes
    // before the orders that its Order pointer may refer to.
    std::unique_ptr<ModelActiveFleetOrder> CurrentOrder;
};

struct ModelPatrolPathNode {
    Vec3 SectorPosition;
    ModelSector* Sector = nullptr;
};

// Ties a kind of order to its code and to the record of its running form.
template <FleetOrderType Kind, class RunningForm, class Base = ModelFleetOrder>
struct ModelOrderOf : Base {
    // Where Base is itself a concrete order, this hides the inherited constant, just as Running
    // hides the inherited alias. ModelProtectOrder::Code is thus Protect, although its base
    // ModelMoveToOrder has MoveTo.
    static constexpr FleetOrderType Code = Kind;
    using Running = RunningForm;
    // The most derived instance wins, so a ModelProtectOrder answers Protect even when asked
    // through a ModelMoveToOrder pointer.
    FleetOrderType GetOrderType() const override { return Kind; }
};

struct ModelCollectCargoOrder : ModelOrderOf<FleetOrderType::CollectCargo, ModelActiveCollectCargoOrder> {
    ModelUnit* TargetUnit = nullptr;
};

struct ModelDockOrder : ModelOrderOf<FleetOrderType::Dock, ModelActiveDockOrder> {
    ModelUnit* TargetDock = nullptr;
};

struct ModelPatrolOrder : ModelOrderOf<FleetOrderType::Patrol, ModelActivePatrolOrder> {
    int PathDirection = 0;
    bool IsLooping = false;
    // The NodeIndex of a running patrol refers to this list by position, so a patrol at index 2
    // needs at least three nodes. Shortening or reordering the list changes what a stored index
    // means.
    std::vector<ModelPatrolPathNode> Nodes;
    // A value separate from IsLooping above. ModelPatrolPathOrder has just the other one, so code
    // that handles both kinds cannot rely on this field.
    bool IsLoop = false;
};

struct ModelPatrolPathOrder : ModelOrderOf<FleetOrderType::PatrolPath, ModelActivePatrolOrder> {
    int PathDirection = 0;
    bool IsLooping = false;
    // Refers to a path that lives elsewhere, where ModelPatrolOrder holds its nodes by value.
    // Several orders may point at one path, and an edit to it then reaches all of them.
    ModelSectorPatrolPath* PatrolPath = nullptr;
};

struct ModelReturnToBaseOrder : ModelOrderOf<FleetOrderType::RTB, ModelActiveReturnToBaseOrder> {};

struct ModelScavengeOrder : ModelOrderOf<FleetOrderType::Scavenge, ModelActiveScavengeOrder> {
    CollectCargoOwnerMode CollectOwnerMode{};
    ModelSector* TargetSector = nullptr;
};

struct ModelWaitOrder : ModelOrderOf<FleetOrderType::Wait, ModelActiveWaitOrder> {
    // The running form keeps its own WaitExpiryTime, so this setting need not change during a wait
    // and serves again if the order is queued twice.
    float WaitTime = 0;
};

struct ModelAttackTargetOrder : ModelOrderOf<FleetOrderType::AttackTarget, ModelActiveAttackTargetOrder> {
    ModelUnit* TargetUnit = nullptr;
    float AttackPriority = 0;
};

// The code for this record is named AttackGroup, so a search for the type's name does not find the
// enumerator.
struct ModelAttackFleetOrder : ModelOrderOf<FleetOrderType::AttackGroup, ModelActiveAttackFleetOrder> {
    ModelFleet* Target = nullptr;
    float AttackPriority = 0;
};

// Concrete itself and also the base of the universe and manual trade orders. A dynamic_cast to it
// accepts all three, so use GetOrderType where a plain trade order is meant.
struct ModelTradeOrder : ModelOrderOf<FleetOrderType::Trade, ModelActiveTradeOrder> {
    int MinBuyQuantity = 0;
    float MinBuyCargoPercentage = 0;
};

// Passes ModelTradeOrder as the base, so it has the buying thresholds as well. Its running form
// derives from ModelActiveTradeOrder in the same way, which lets code for plain trade orders
// handle both halves.
struct ModelUniverseTradeOrder
    : ModelOrderOf<FleetOrderType::AutonomousTrade, ModelActiveUniverseTradeOrder, ModelTradeOrder> {
    bool TradeOnlySpecificCargoClasses = false;
    std::vector<ModelCargoClass> TradeSpecificCargoClasses;
};

struct ModelManualTradeOrder : ModelOrderOf<FleetOrderType::ManualTrade, ModelActiveManualTradeOrder, ModelTradeOrder> {
    // Absent when the order carries no route. The running form has an optional route of its own.
    std::optional<ModelCustomTradeRoute> CustomTradeRoute;
};

struct ModelMineOrder : ModelOrderOf<FleetOrderType::Mine, ModelActiveMineOrder> {
    ModelSector* TargetSector = nullptr;
    CollectCargoOwnerMode CollectOwnerMode{};
    // Null when no target has been picked by hand.
    ModelUnit* ManualMineTarget = nullptr;
};

struct ModelMoveToOrder : ModelOrderOf<FleetOrderType::MoveTo, ModelActiveMoveToOrder> {
    bool CompleteOnReachTarget = false;
    float ArrivalThreshold = 0;
    bool MatchTargetOrientation = false;
    std::optional<ModelSectorTarget> Target;
    // Absent is not the same as a zero vector, which would be an offset of nothing from the
    // target.
    std::optional<Vec3> PreferredRelativeVectorFromTarget;
};

struct ModelSellCargoOrder : ModelOrderOf<FleetOrderType::SellCargo, ModelActiveSellCargoOrder> {
    int FreeUnitsCompleteThreshold = 0;
    float MinBuyPriceMultiplier = 0;
    // Goes with SellCargoClasses below, which is stored whether or not this is set. A filled list
    // alone does not show that selling is restricted to it.
    bool SellOnlyListedCargos = false;
    bool CompleteWhenNoBuyerFound = false;
    bool CompleteWhenNoCargoToSell = false;
    ModelUnit* ManualBuyerUnit = nullptr;
    float CustomSellCargoTime = 0;
    std::vector<ModelCargoClass> SellCargoClasses;
    bool SellEquipment = false;
};

struct ModelJoinFleetOrder : ModelOrderOf<FleetOrderType::JoinFleet, ModelActiveJoinFleetOrder> {
    ModelFleet* TargetFleet = nullptr;
};

struct ModelDisposeCargoOrder : ModelOrderOf<FleetOrderType::DisposeCargo, ModelActiveDisposeCargoOrder> {};

// Adds no fields, but has all those of ModelMoveToOrder, the optional Target included. A test for
// a move order by dynamic_cast also matches this kind.
struct ModelProtectOrder : ModelOrderOf<FleetOrderType::Protect, ModelActiveProtectOrder, ModelMoveToOrder> {};

struct ModelUniversePassengerTransportOrder
    : ModelOrderOf<FleetOrderType::AutonomousTransportPassengers, ModelActiveUniversePassengerTransportOrder> {};

struct ModelUniverseRoamOrder
    : ModelOrderOf<FleetOrderType::AutonomousRoamLocationsObjective, ModelActiveUniverseRoamOrder> {};

struct ModelUniverseBountyHunterOrder
    : ModelOrderOf<FleetOrderType::AutonomousBountyHunterObjective, ModelActiveUniverseBountyHunterOrder> {};

// Shares its running form with ModelRepairAtNearestStationOrder, so the form alone does not show
// which of the two orders is being run.
struct ModelManualRepairFleetOrder : ModelOrderOf<FleetOrderType::ManualRepair, ModelActiveRepairFleetOrder> {
    InsufficientCreditsMode insufficientCreditsMode = InsufficientCreditsMode::Wait;
    ModelUnit* RepairLocationUnit = nullptr;
};

struct ModelExploreOrder : ModelOrderOf<FleetOrderType::Explore, ModelActiveExploreOrder> {};

struct ModelRepairAtNearestStationOrder : ModelOrderOf<FleetOrderType::RepairAtNearest, ModelActiveRepairFleetOrder> {
    InsufficientCreditsMode insufficientCreditsMode = InsufficientCreditsMode::Wait;
};

// Has no field for the station. The one being flown to is TargetStationUnit in the running form.
struct ModelMoveToNearestFriendlyStationOrder
    : ModelOrderOf<FleetOrderType::MoveToNearestFriendlyStation, ModelActiveMoveToNearestFriendlyStationOrder> {
    bool CompleteOnReachTarget = false;
};

struct ModelEnterWormholeOrder : ModelOrderOf<FleetOrderType::EnterWormhole, ModelActiveEnterWormholeOrder> {
    ModelUnit* TargetWormhole = nullptr;
};

struct ModelExploreSectorOrder : ModelOrderOf<FleetOrderType::ExploreSector, ModelActiveExploreSectorOrder> {
    ModelSector* Sector = nullptr;
};

struct ModelUndockOrder : ModelOrderOf<FleetOrderType::Undock, ModelActiveUndockOrder> {};

struct ModelMoveToSectorOrder : ModelOrderOf<FleetOrderType::MoveToSector, ModelActiveMoveToSectorOrder> {
    ModelSector* TargetSector = nullptr;
};

struct ModelWaitForAutoRepairOrder
    : ModelOrderOf<FleetOrderType::WaitForAutoRepair, ModelActiveWaitForAutoRepairOrder> {
    // A fraction, so the starting value means 95 percent. Hull, shields and components have
    // separate thresholds and can be set apart from each other.
    float HullConditionThreshold = 0.95f;
    float ShieldConditionThreshold = 0.95f;
    float ComponentsConditionThreshold = 0.95f;
};

struct ModelManualRearmFleetOrder : ModelOrderOf<FleetOrderType::ManualRearm, ModelActiveRearmFleetOrder> {
    InsufficientCreditsMode insufficientCreditsMode = InsufficientCreditsMode::Wait;
    ModelUnit* RearmLocationUnit = nullptr;
    float EquipmentCargoUsage = 0.25f;
};

// Has no location field, unlike ModelManualRearmFleetOrder. The shared running form holds the
// location in CurrentRearmLocationUnit.
struct ModelRearmAtNearestFleetOrder : ModelOrderOf<FleetOrderType::RearmAtNearest, ModelActiveRearmFleetOrder> {
    InsufficientCreditsMode insufficientCreditsMode = InsufficientCreditsMode::Wait;
    float EquipmentCargoUsage = 0.25f;
};

struct ModelBuildStationOrder : ModelOrderOf<FleetOrderType::BuildStation, ModelActiveBuildStationOrder> {
    ModelUnitClass UnitClass{};
    ModelSector* Sector = nullptr;
    Vec3 SectorPosition;
    // Starts at Abort, whereas the repair and rearm orders start at Wait. Code that sets up orders
    // of several kinds must not assume one common default.
    InsufficientCreditsMode insufficientCreditsMode = InsufficientCreditsMode::Abort;
};

struct ModelClaimUnitOrder : ModelOrderOf<FleetOrderType::ClaimUnit, ModelActiveClaimUnitOrder> {
    ModelUnit* Unit = nullptr;
};

// Every kind of order record, each once.
using ModelFleetOrderKinds = ModelKindList<
    ModelCollectCargoOrder, ModelDockOrder, ModelPatrolOrder, ModelPatrolPathOrder, ModelReturnToBaseOrder,
    ModelScavengeOrder, ModelWaitOrder, ModelAttackTargetOrder, ModelAttackFleetOrder, ModelTradeOrder,
    ModelUniverseTradeOrder, ModelManualTradeOrder, ModelMineOrder, ModelMoveToOrder, ModelSellCargoOrder,
    ModelJoinFleetOrder, ModelDisposeCargoOrder, ModelProtectOrder, ModelUniversePassengerTransportOrder,
    ModelUniverseRoamOrder, ModelUniverseBountyHunterOrder, ModelManualRepairFleetOrder, ModelExploreOrder,
    ModelRepairAtNearestStationOrder, ModelMoveToNearestFriendlyStationOrder, ModelEnterWormholeOrder,
    ModelExploreSectorOrder, ModelUndockOrder, ModelMoveToSectorOrder, ModelWaitForAutoRepairOrder,
    ModelManualRearmFleetOrder, ModelRearmAtNearestFleetOrder, ModelBuildStationOrder, ModelClaimUnitOrder>;

// Both throw for a code with no record.
namespace CreateFleetOrderFromType {
// The caller owns the result and can cast it to the type whose Code equals the given code in order
// to reach that kind's fields.
std::unique_ptr<ModelFleetOrder> Create(FleetOrderType type);
}
namespace CreateActiveFleetOrderFromType {
// Takes the code of the order, since running forms have none. Patrol and PatrolPath both
// correspond to ModelActivePatrolOrder. The function is given no order, so the caller has to set
// the Order pointer.
std::unique_ptr<ModelActiveFleetOrder> Create(FleetOrderType type);
}
