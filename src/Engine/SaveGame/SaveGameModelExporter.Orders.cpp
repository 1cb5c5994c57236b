#include "Engine/SaveGame/SaveGameModelExporter.h"

#include <algorithm>

#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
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
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/AITradeRoute.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Fleets/FleetOrders/CargoOrders.h"
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"
#include "Engine/Fleets/FleetOrders/PropertyOrders.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/Fleets/Patrols/AIPatrolPath.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/People/Person.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Text/Log.h"

using namespace SaveGameValues;

namespace {

std::vector<ModelCargoClass> CargoIds(const std::vector<Ref<CargoClass>>& classes) {
    std::vector<ModelCargoClass> ids;
    for (const Ref<CargoClass>& cargoClass : classes)
        ids.push_back(ModelCargoClass{cargoClass ? cargoClass->UniqueId : -1});
    return ids;
}

template <class Engine, class Record>
bool Match(FleetOrder& order, ModelFleetOrder& record, Engine*& engineOrder, Record*& recordOrder) {
    engineOrder = dynamic_cast<Engine*>(&order);
    recordOrder = dynamic_cast<Record*>(&record);
    return engineOrder && recordOrder;
}

}  // namespace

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

std::unique_ptr<ModelFleetOrder> SaveGameModelExporter::ExportFleetOrder(FleetOrder& order) const {
    if (order.GetOrderType() == FleetOrderType::None)
        Log::Warning("Unknown objective type: {0}", order.GetObject().GetName());
    std::unique_ptr<ModelFleetOrder> record = CreateFleetOrderFromType::Create(order.GetOrderType());
    record->Id = order.UniqueId;
    record->CompletionMode = order.GetCompletionMode();
    record->AllowCombatInterception = order.AllowCombatInterception;
    record->CloakPreference = order.PreferCloak;
    record->MaxJumpDistance = order.MaxJumpDistance;
    record->AllowTimeout = order.AllowTimeout;
    record->TimeoutTime = order.TimeoutTime;
    record->MaxDuration = order.MaxDuration;
    record->Priority = order.Priority;
    record->Notifications = order.Notifications;
    record->AvailableCredits = order.HasUnlimitedSpend ? -1 : order.GetCredits();

    ModelFleetOrder& saved = *record;
    const auto unitOf = [&](Ref<Unit> unit) { return GetModelUnit(unit); };
    {
        CollectCargoOrder* o;
        ModelCollectCargoOrder* r;
        if (Match(order, saved, o, r)) {
            r->TargetUnit = unitOf(o->TargetUnit);
            return record;
        }
    }
    {
        DockOrder* o;
        ModelDockOrder* r;
        if (Match(order, saved, o, r)) {
            r->TargetDock = unitOf(o->TargetDock);
            return record;
        }
    }
    {
        PatrolOrder* o;
        ModelPatrolOrder* r;
        if (Match(order, saved, o, r)) {
            r->PathDirection = o->PathDirection;
            r->IsLooping = o->IsLooping;
            r->IsLoop = o->IsLoop;
            for (const AIPatrolPathNode& node : o->Nodes)
                r->Nodes.push_back({ToVec3(node.GetSectorPosition()), GetModelSector(node.GetSector())});
            return record;
        }
    }
    {
        PatrolPathOrder* o;
        ModelPatrolPathOrder* r;
        if (Match(order, saved, o, r)) {
            r->PathDirection = o->PathDirection;
            r->IsLooping = o->IsLooping;
            r->PatrolPath = const_cast<SaveGameModelExporter*>(this)->GetModelPatrolPath(o->PatrolPath);
            return record;
        }
    }
    {
        ScavengeOrder* o;
        ModelScavengeOrder* r;
        if (Match(order, saved, o, r)) {
            r->CollectOwnerMode = o->CollectOwnerMode;
            r->TargetSector = GetModelSector(o->TargetSector);
            return record;
        }
    }
    {
        WaitOrder* o;
        ModelWaitOrder* r;
        if (Match(order, saved, o, r)) {
            r->WaitTime = o->WaitTime;
            return record;
        }
    }
    {
        AttackTargetOrder* o;
        ModelAttackTargetOrder* r;
        if (Match(order, saved, o, r)) {
            r->TargetUnit = unitOf(o->TargetUnit);
            r->AttackPriority = o->AttackPriority;
            return record;
        }
    }
    {
        AttackFleetOrder* o;
        ModelAttackFleetOrder* r;
        if (Match(order, saved, o, r)) {
            r->Target = GetModelFleet(o->Target);
            r->AttackPriority = o->AttackPriority;
            return record;
        }
    }
    {
        AutonomousTradeOrder* o;
        ModelUniverseTradeOrder* r;
        if (Match(order, saved, o, r)) {
            r->MinBuyQuantity = o->MinBuyQuantity;
            r->MinBuyCargoPercentage = o->MinBuyCargoPercentage;
            r->TradeOnlySpecificCargoClasses = o->TradeOnlySpecificCargoTypes;
            r->TradeSpecificCargoClasses = CargoIds(o->TradeSpecificCargoTypes);
            return record;
        }
    }
    {
        ManualTradeOrder* o;
        ModelManualTradeOrder* r;
        if (Match(order, saved, o, r)) {
            r->MinBuyQuantity = o->MinBuyQuantity;
            r->MinBuyCargoPercentage = o->MinBuyCargoPercentage;
            r->CustomTradeRoute = GetModelCustomTradeRoute(o->CustomTradeRoute);
            return record;
        }
    }
    {
        // The plain kind, which only older saves bring in: its two thresholds are all it has, and they are read back.
        TradeOrder* o;
        ModelTradeOrder* r;
        if (order.GetOrderType() == FleetOrderType::Trade && Match(order, saved, o, r)) {
            r->MinBuyQuantity = o->MinBuyQuantity;
            r->MinBuyCargoPercentage = o->MinBuyCargoPercentage;
            return record;
        }
    }
    {
        MineOrder* o;
        ModelMineOrder* r;
        if (Match(order, saved, o, r)) {
            r->TargetSector = GetModelSector(o->TargetSector);
            r->CollectOwnerMode = o->CollectOwnerMode;
            r->ManualMineTarget = unitOf(o->ManualMineTarget ? o->ManualMineTarget->GetUnit() : Ref<Unit>());
            return record;
        }
    }
    {
        MoveToOrder* o;
        ModelMoveToOrder* r;  // a protect order too
        if (Match(order, saved, o, r)) {
            r->CompleteOnReachTarget = o->CompleteOnReachTarget;
            r->ArrivalThreshold = o->ArrivalThreshold;
            r->MatchTargetOrientation = o->MatchTargetOrientation;
            if (o->PreferredRelativeVectorFromTarget)
                r->PreferredRelativeVectorFromTarget = ToVec3(*o->PreferredRelativeVectorFromTarget);
            r->Target = GetModelSectorTarget(o->Target);
            return record;
        }
    }
    {
        SellCargoOrder* o;
        ModelSellCargoOrder* r;
        if (Match(order, saved, o, r)) {
            r->FreeUnitsCompleteThreshold = o->FreeUnitsCompleteThreshold;
            r->MinBuyPriceMultiplier = o->MinBuyPriceMultiplier;
            r->SellOnlyListedCargos = o->SellOnlyListedCargos;
            r->CompleteWhenNoBuyerFound = o->CompleteWhenNoBuyerFound;
            r->CompleteWhenNoCargoToSell = o->CompleteWhenNoCargoToSell;
            r->CustomSellCargoTime = o->CustomSellCargoTime;
            r->SellEquipment = o->SellEquipment;
            r->ManualBuyerUnit = unitOf(o->ManualBuyer ? o->ManualBuyer->GetUnit() : Ref<Unit>());
            r->SellCargoClasses = CargoIds(o->SellCargoClasses);
            return record;
        }
    }
    {
        JoinFleetOrder* o;
        ModelJoinFleetOrder* r;
        if (Match(order, saved, o, r)) {
            r->TargetFleet = GetModelFleet(o->TargetFleet);
            return record;
        }
    }
    {
        ManualRepairFleetOrder* o;
        ModelManualRepairFleetOrder* r;
        if (Match(order, saved, o, r)) {
            r->insufficientCreditsMode = o->insufficientCreditsMode;
            r->RepairLocationUnit = unitOf(o->SpecificRepairLocation);
            return record;
        }
    }
    {
        RepairFleetOrder* o;
        ModelRepairAtNearestStationOrder* r;
        if (Match(order, saved, o, r)) {
            r->insufficientCreditsMode = o->insufficientCreditsMode;
            return record;
        }
    }
    {
        MoveToNearestFriendlyStationOrder* o;
        ModelMoveToNearestFriendlyStationOrder* r;
        if (Match(order, saved, o, r)) {
            r->CompleteOnReachTarget = o->CompleteOnReachTarget;
            return record;
        }
    }
    {
        EnterWormholeOrder* o;
        ModelEnterWormholeOrder* r;
        if (Match(order, saved, o, r)) {
            r->TargetWormhole = unitOf(o->TargetWormhole ? o->TargetWormhole->GetUnit() : Ref<Unit>());
            return record;
        }
    }
    {
        ExploreSectorOrder* o;
        ModelExploreSectorOrder* r;
        if (Match(order, saved, o, r)) {
            r->Sector = GetModelSector(o->sector);
            return record;
        }
    }
    {
        MoveToSectorOrder* o;
        ModelMoveToSectorOrder* r;
        if (Match(order, saved, o, r)) {
            r->TargetSector = GetModelSector(o->TargetSector);
            return record;
        }
    }
    {
        WaitForAutoRepairOrder* o;
        ModelWaitForAutoRepairOrder* r;
        if (Match(order, saved, o, r)) {
            r->HullConditionThreshold = o->HullConditionThreshold;
            r->ShieldConditionThreshold = o->ShieldConditionThreshold;
            r->ComponentsConditionThreshold = o->ComponentsConditionThreshold;
            return record;
        }
    }
    {
        ManualRearmOrder* o;
        ModelManualRearmFleetOrder* r;
        if (Match(order, saved, o, r)) {
            r->insufficientCreditsMode = o->insufficientCreditsMode;
            r->EquipmentCargoUsage = o->EquipmentUsage;
            r->RearmLocationUnit = unitOf(o->SpecificRearmLocation);
            return record;
        }
    }
    {
        RearmOrder* o;
        ModelRearmAtNearestFleetOrder* r;
        if (Match(order, saved, o, r)) {
            r->insufficientCreditsMode = o->insufficientCreditsMode;
            r->EquipmentCargoUsage = o->EquipmentUsage;
            return record;
        }
    }
    {
        BuildStationOrder* o;
        ModelBuildStationOrder* r;
        if (Match(order, saved, o, r)) {
            r->UnitClass = ModelUnitClass{o->unitClass ? o->unitClass->UniqueID : -1};
            r->Sector = GetModelSector(o->sector);
            r->SectorPosition = ToVec3(o->SectorPosition);
            r->insufficientCreditsMode = o->insufficientCreditsMode;
            return record;
        }
    }
    {
        ClaimUnitOrder* o;
        ModelClaimUnitOrder* r;
        if (Match(order, saved, o, r)) {
            r->Unit = unitOf(o->TargetUnit);
            return record;
        }
    }
    switch (order.GetOrderType()) {
        case FleetOrderType::RTB:
        case FleetOrderType::DisposeCargo:
        case FleetOrderType::AutonomousTransportPassengers:
        case FleetOrderType::AutonomousRoamLocationsObjective:
        case FleetOrderType::AutonomousBountyHunterObjective:
        case FleetOrderType::Explore:
        case FleetOrderType::Undock: return record;  // nothing of their own
        default:
            Log::Error("Unable to save data for objective of type {0}. Does it have any data", order.GetOrderType());
            return record;
    }
}

std::unique_ptr<ModelActiveFleetOrder> SaveGameModelExporter::ExportActiveFleetOrder(ActiveFleetOrder& running,
                                                                                     ModelFleetOrder& order) const {
    std::unique_ptr<ModelActiveFleetOrder> record = CreateActiveFleetOrderFromType::Create(order.GetOrderType());
    record->TimeoutTime = running.GetTimeoutTime();
    record->StartTime = running.GetStartTime();
    record->Order = &order;
    ModelActiveFleetOrder* saved = record.get();
    if (auto* r = dynamic_cast<ModelActivePatrolOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActivePatrolOrder*>(&running)) {
            r->PathDirection = o->PathDirection;
            r->NodeIndex = o->NodeIndex;
            r->StartNodeIndex = o->StartNodeIndex;
        }
    } else if (auto* r = dynamic_cast<ModelActiveScavengeOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveScavengeOrder*>(&running); o && o->GetRoamSectorLocalPosition())
            r->Position = ToVec3(*o->GetRoamSectorLocalPosition());
    } else if (auto* r = dynamic_cast<ModelActiveWaitOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveWaitOrder*>(&running)) r->WaitExpiryTime = o->WaitExpiryTime;
    } else if (auto* r = dynamic_cast<ModelActiveAttackTargetOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveAttackTargetOrder*>(&running)) {
            r->TargetUnit = GetModelUnit(o->GetTarget());
            r->OriginalTargetFaction = GetModelFaction(o->GetOriginalTargetFaction());
        }
    } else if (auto* r = dynamic_cast<ModelActiveAttackFleetOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveAttackFleetOrder*>(&running)) r->TargetFleet = GetModelFleet(o->GetTarget());
    } else if (auto* r = dynamic_cast<ModelActiveTradeOrder*>(saved);
               r && order.GetOrderType() != FleetOrderType::Trade) {
        if (auto* o = dynamic_cast<ActiveTradeOrder*>(&running)) {
            r->TradeRoute = GetModelCustomTradeRoute(o->GetTradeRoute());
            r->EndBuySellTime = o->GetEndBuySellTime();
            r->LastStateChangeTime = o->GetLastStateChangeTime();
            // Without a route there is no leg to be on; the file is read so, and is written so.
            r->CurrentState = r->TradeRoute ? o->GetCurrentState() : ActiveTradeOrderState::None;
        }
    } else if (auto* r = dynamic_cast<ModelActiveMineOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveMineOrder*>(&running)) {
            r->MineTarget = GetModelUnit(o->GetMineTarget());
            r->State = o->GetState();
            r->AngleFromAsteroid = o->GetAngleFromAsteroid();
            r->DistanceFromAsteroid = o->GetDistanceFromAsteroid();
        }
    } else if (auto* r = dynamic_cast<ModelActiveSellCargoOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveSellCargoOrder*>(&running)) {
            r->SellExpireTime = o->GetSellExpireTime();
            r->SellCargoClass = ModelCargoClass{o->GetSellCargoClass() ? o->GetSellCargoClass()->UniqueId : -1};
            r->TraderTargetUnit = GetModelUnit(o->GetTraderTarget() ? o->GetTraderTarget()->GetUnit() : Ref<Unit>());
            r->State = o->GetState();
        }
    } else if (auto* r = dynamic_cast<ModelActiveUniversePassengerTransportOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveTransportPassengersOrder*>(&running)) {
            r->PassengerGroup =
                o->GetPassengerGroup() ? FindPassengerGroupRecord(o->GetPassengerGroup()->UniqueId) : nullptr;
            r->EndBuySellTime = o->GetEndBuySellTime();
            r->LastStateChangeTime = o->GetLastStateChangeTime();
            r->CurrentState = r->PassengerGroup ? o->GetCurrentState() : ActiveTransportPassengerOrderState::None;
        }
    } else if (auto* r = dynamic_cast<ModelActiveUniverseRoamOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveWanderingOrder*>(&running)) {
            r->CurrentTargetSector = GetModelSector(o->GetCurrentTargetSector());
            r->CurrentTargetPosition = ToVec3(o->GetCurrentTargetSectorPosition());
        }
    } else if (auto* r = dynamic_cast<ModelActiveUniverseBountyHunterOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveBountyHunterOrder*>(&running))
            r->TargetPerson = GetModelPerson(o->GetTargetPilot());
    } else if (auto* r = dynamic_cast<ModelActiveRepairFleetOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveRepairFleetOrder*>(&running)) {
            r->RepairState = o->GetRepairState();
            r->CurrentRepairLocationUnit = GetModelUnit(o->GetCurrentRepairLocation());
        }
    } else if (auto* r = dynamic_cast<ModelActiveExploreOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveExploreOrder*>(&running)) {
            r->CurrentTargetSector = GetModelSector(o->GetCurrentTargetSector());
            r->CurrentTargetSectorPosition = ToVec3(o->GetCurrentTargetSectorPosition());
            r->CurrentTargetWormhole =
                GetModelUnit(o->GetCurrentTargetWormhole() ? o->GetCurrentTargetWormhole()->GetUnit() : Ref<Unit>());
        }
    } else if (auto* r = dynamic_cast<ModelActiveMoveToNearestFriendlyStationOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveMoveToNearestFriendlyStationOrder*>(&running))
            r->TargetStationUnit = GetModelUnit(o->GetTargetStation());
    } else if (auto* r = dynamic_cast<ModelActiveEnterWormholeOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveEnterWormholeOrder*>(&running)) r->State = o->State;
    } else if (auto* r = dynamic_cast<ModelActiveExploreSectorOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveExploreSectorOrder*>(&running); o && o->GetCurrentTargetSectorPosition())
            r->CurrentTargetSectorPosition = ToVec3(*o->GetCurrentTargetSectorPosition());
    } else if (auto* r = dynamic_cast<ModelActiveRearmFleetOrder*>(saved)) {
        if (auto* o = dynamic_cast<ActiveRearmOrder*>(&running)) {
            r->State = o->GetState();
            r->CurrentRearmLocationUnit = GetModelUnit(o->GetCurrentRearmLocation());
        }
    }
    return record;
}

ModelPassengerGroup* SaveGameModelExporter::FindPassengerGroupRecord(int id) const {
    ModelPassengerGroup* const* found = passengerGroupsById.Find(id);
    return found ? *found : nullptr;
}

void SaveGameModelExporter::ExportFleetOrders() {
    for (const Ref<Fleet>& fleet : engine->GetFleets()) {
        ModelFleet* record = GetModelFleet(fleet);
        if (record) ExportFleetOrders(*fleet, record->OrdersCollection);
    }
}

void SaveGameModelExporter::ExportFleetOrders(Fleet& fleet, ModelFleetOrderCollection& collection) {
    std::vector<Ref<FleetOrder>> orders;
    for (const Ref<FleetOrder>& order : fleet.GetComponentsInChildren<FleetOrder>(Inactive::Include))
        if (order && order->IsValid()) orders.push_back(order);
    // A running order that another fleet's object holds (a script can hand one over) is still this fleet's.
    const Ref<ActiveFleetOrder> running = fleet.GetActiveOrder();
    if (running && running->GetFleetOrder() && std::ranges::find(orders, running->GetFleetOrder()) == orders.end())
        orders.push_back(running->GetFleetOrder());
    for (const Ref<FleetOrder>& order : orders) collection.Orders.push_back(ExportFleetOrder(*order));

    std::erase_if(fleet.OrderQueue, [](const Ref<FleetOrder>& order) { return !order; });
    for (const Ref<FleetOrder>& queued : fleet.OrderQueue) {
        if (!queued->IsValid()) {
            Log::Error("Fleet {0} has an order that is invalid. Ensure orders are cleaned up properly when destroying",
                       fleet);
            continue;
        }
        const auto found = std::ranges::find(orders, queued);
        if (found == orders.end()) {
            Log::Error("Fleet {0} has an order in the queue that isn't a child of the fleet", fleet);
            continue;
        }
        collection.QueuedOrders.push_back(collection.Orders[found - orders.begin()].get());
    }
    if (running) {
        const auto found = std::ranges::find(orders, running->GetFleetOrder());
        if (found == orders.end())
            throw std::runtime_error("The running order of fleet " + std::to_string(fleet.UniqueId) +
                                     " is not among its orders");
        collection.CurrentOrder = ExportActiveFleetOrder(*running, *collection.Orders[found - orders.begin()]);
    }
}
