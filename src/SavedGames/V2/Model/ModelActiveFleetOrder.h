/*
 * Records the progress of the order that a fleet is running, apart from the settings of the order
 * itself. The base keeps the times and a link back to the order, and derived records add what
 * their kind has to remember. In ModelFleetOrder.h, ModelOrderOf names the running form that
 * belongs to an order type, and two order types may share one form. The records carry no code of
 * their own, so the exact kind of order has to be asked of Order. ModelFleetOrderCollection owns
 * the running record through CurrentOrder.
 */
#pragma once

#include "Common/Fleets/ActiveMineOrderState.h"
#include "Common/Fleets/ActiveRearmFleetOrderState.h"
#include "Common/Fleets/ActiveRepairFleetOrderState.h"
#include "Common/Fleets/ActiveSellCargoOrderState.h"
#include "Common/Fleets/ActiveTradeOrderState.h"
#include "Common/Fleets/ActiveTransportPassengerOrderState.h"
#include "Common/Fleets/EnterWormholeState.h"
#include "SavedGames/V2/Model/ModelPrimitives.h"

// Declared and not included, because ModelFleetOrder.h includes this header and needs these types
// complete. The pointer below gets by with the declaration.
struct ModelFleetOrder;

// A trade route that the player gave a fleet: what to buy where, and where to sell it.
struct ModelCustomTradeRoute {
    ModelCargoClass CargoClass{};
    ModelUnit* BuyLocation = nullptr;
    ModelUnit* SellLocation = nullptr;
    float BuyPriceMultiplier = 0;
};

// How far a fleet has got with the order that it is running. Its kind follows from that order's.
struct ModelActiveFleetOrder {
    // Separate from the setting of the same name in ModelFleetOrder, which is a float length in
    // seconds of idleness. Neither can stand in for the other.
    double TimeoutTime = 0;
    double StartTime = 0;
    // Does not keep the order alive. In a ModelFleetOrderCollection the orders belong to Orders,
    // so erasing the entry that this points to would leave it dangling.
    ModelFleetOrder* Order = nullptr;

    // CurrentOrder deletes the record through this base. It is also the one virtual member, and so
    // what makes dynamic_cast to a running form possible.
    virtual ~ModelActiveFleetOrder() = default;
};

// Serves both ModelPatrolOrder and ModelPatrolPathOrder. The node indices therefore refer either
// to the order's own Nodes or to the path it points at, depending on the order's kind.
struct ModelActivePatrolOrder : ModelActiveFleetOrder {
    // Kept apart from the order's PathDirection, so the direction of travel can change without
    // altering the setting.
    int PathDirection = 0;
    int NodeIndex = 0;  // the one being flown to
    int StartNodeIndex = 0;
};

struct ModelActiveScavengeOrder : ModelActiveFleetOrder {
    // Optional because the origin is a position like any other, so a zero vector could not say
    // that there is none.
    std::optional<Vec3> Position;
};

struct ModelActiveWaitOrder : ModelActiveFleetOrder {
    double WaitExpiryTime = 0;
};

struct ModelActiveAttackTargetOrder : ModelActiveFleetOrder {
    ModelUnit* TargetUnit = nullptr;
    // A pointer of its own, so it does not follow when the target unit passes to another faction.
    ModelFaction* OriginalTargetFaction = nullptr;
};

struct ModelActiveAttackFleetOrder : ModelActiveFleetOrder {
    ModelFleet* TargetFleet = nullptr;
};

// Also the base of the universe and manual trade forms, so a dynamic_cast to this type succeeds
// for those too. Test for the derived forms first where the difference matters.
struct ModelActiveTradeOrder : ModelActiveFleetOrder {
    // A copy held by value, so changing it leaves ModelManualTradeOrder::CustomTradeRoute as it
    // was, and the other way round.
    std::optional<ModelCustomTradeRoute> TradeRoute;
    double EndBuySellTime = 0;
    double LastStateChangeTime = 0;
    ActiveTradeOrderState CurrentState{};
};

struct ModelActiveMineOrder : ModelActiveFleetOrder {
    ModelUnit* MineTarget = nullptr;
    ActiveMineOrderState State{};
    float AngleFromAsteroid = 0;
    float DistanceFromAsteroid = 0;
};

struct ModelActiveSellCargoOrder : ModelActiveFleetOrder {
    double SellExpireTime = 0;
    ModelCargoClass SellCargoClass{};
    ActiveSellCargoOrderState State{};
    ModelUnit* TraderTargetUnit = nullptr;
};

struct ModelActiveUniversePassengerTransportOrder : ModelActiveFleetOrder {
    ModelPassengerGroup* PassengerGroup = nullptr;
    double EndBuySellTime = 0;
    double LastStateChangeTime = 0;
    ActiveTransportPassengerOrderState CurrentState{};
};

struct ModelActiveUniverseRoamOrder : ModelActiveFleetOrder {
    ModelSector* CurrentTargetSector = nullptr;
    Vec3 CurrentTargetPosition;
};

struct ModelActiveUniverseBountyHunterOrder : ModelActiveFleetOrder {
    ModelPerson* TargetPerson = nullptr;
};

struct ModelActiveRepairFleetOrder : ModelActiveFleetOrder {
    ActiveRepairFleetOrderState RepairState{};
    // Nothing in ModelRepairAtNearestStationOrder names a station, so for that kind the location
    // is found here and not in the order.
    ModelUnit* CurrentRepairLocationUnit = nullptr;
};

struct ModelActiveExploreOrder : ModelActiveFleetOrder {
    ModelSector* CurrentTargetSector = nullptr;
    Vec3 CurrentTargetSectorPosition;
    ModelUnit* CurrentTargetWormhole = nullptr;
};

struct ModelActiveMoveToNearestFriendlyStationOrder : ModelActiveFleetOrder {
    ModelUnit* TargetStationUnit = nullptr;
};

struct ModelActiveEnterWormholeOrder : ModelActiveFleetOrder {
    EnterWormholeState State{};
};

struct ModelActiveExploreSectorOrder : ModelActiveFleetOrder {
    // The sector itself is not repeated here. It is the Sector of the ModelExploreSectorOrder that
    // Order points to.
    std::optional<Vec3> CurrentTargetSectorPosition;
};

struct ModelActiveRearmFleetOrder : ModelActiveFleetOrder {
    ActiveRearmFleetOrderState State{};
    ModelUnit* CurrentRearmLocationUnit = nullptr;
};

// The empty forms still carry the base's times and order link. Being distinct types, they can be
// told apart by dynamic_cast.
struct ModelActiveCollectCargoOrder : ModelActiveFleetOrder {};
struct ModelActiveDockOrder : ModelActiveFleetOrder {};
struct ModelActiveReturnToBaseOrder : ModelActiveFleetOrder {};
struct ModelActiveUniverseTradeOrder : ModelActiveTradeOrder {};
struct ModelActiveManualTradeOrder : ModelActiveTradeOrder {};
struct ModelActiveMoveToOrder : ModelActiveFleetOrder {};
struct ModelActiveJoinFleetOrder : ModelActiveFleetOrder {};
struct ModelActiveDisposeCargoOrder : ModelActiveFleetOrder {};
// Derives straight from the base, although ModelProtectOrder derives from ModelMoveToOrder. A cast
// to ModelActiveMoveToOrder therefore fails for a running protect order.
struct ModelActiveProtectOrder : ModelActiveFleetOrder {};
struct ModelActiveUndockOrder : ModelActiveFleetOrder {};
struct ModelActiveMoveToSectorOrder : ModelActiveFleetOrder {};
struct ModelActiveWaitForAutoRepairOrder : ModelActiveFleetOrder {};
struct ModelActiveBuildStationOrder : ModelActiveFleetOrder {};
struct ModelActiveClaimUnitOrder : ModelActiveFleetOrder {};
