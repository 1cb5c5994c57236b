#include "SavedGames/V2/BinarySerialization/Sections/Sections.h"

static void Transfer(SaveArchive& archive, ModelPatrolPathNode& node) { archive(node.Sector, node.SectorPosition); }

static void Transfer(SaveArchive& archive, ModelCustomTradeRoute& route) {
    archive(route.CargoClass, route.BuyLocation, route.SellLocation, route.BuyPriceMultiplier);
}

namespace {

// A kind that derives from another has the fields of both. Kinds that are not named have none of their own.
void TransferOrderSettings(SaveArchive& archive, ModelFleetOrder& order) {
    if (auto* kind = dynamic_cast<ModelCollectCargoOrder*>(&order)) archive(kind->TargetUnit);
    if (auto* kind = dynamic_cast<ModelDockOrder*>(&order)) archive(kind->TargetDock);
    if (auto* kind = dynamic_cast<ModelPatrolOrder*>(&order))
        archive(kind->PathDirection, kind->IsLooping, kind->Nodes, kind->IsLoop);
    if (auto* kind = dynamic_cast<ModelPatrolPathOrder*>(&order))
        archive(kind->PathDirection, kind->IsLooping, kind->PatrolPath);
    if (auto* kind = dynamic_cast<ModelScavengeOrder*>(&order)) archive(kind->TargetSector, kind->CollectOwnerMode);
    if (auto* kind = dynamic_cast<ModelWaitOrder*>(&order)) archive(kind->WaitTime);
    if (auto* kind = dynamic_cast<ModelAttackTargetOrder*>(&order)) archive(kind->TargetUnit, kind->AttackPriority);
    if (auto* kind = dynamic_cast<ModelAttackFleetOrder*>(&order)) archive(kind->Target, kind->AttackPriority);
    if (auto* kind = dynamic_cast<ModelTradeOrder*>(&order)) archive(kind->MinBuyQuantity, kind->MinBuyCargoPercentage);
    if (auto* kind = dynamic_cast<ModelUniverseTradeOrder*>(&order))
        archive(kind->TradeOnlySpecificCargoClasses, kind->TradeSpecificCargoClasses);
    if (auto* kind = dynamic_cast<ModelManualTradeOrder*>(&order)) archive(kind->CustomTradeRoute);
    if (auto* kind = dynamic_cast<ModelMineOrder*>(&order))
        archive(kind->TargetSector, kind->CollectOwnerMode, kind->ManualMineTarget);
    if (auto* kind = dynamic_cast<ModelMoveToOrder*>(&order))
        archive(kind->CompleteOnReachTarget, kind->ArrivalThreshold, kind->MatchTargetOrientation,
                kind->PreferredRelativeVectorFromTarget, kind->Target);
    if (auto* kind = dynamic_cast<ModelSellCargoOrder*>(&order))
        archive(kind->FreeUnitsCompleteThreshold, kind->MinBuyPriceMultiplier, kind->SellOnlyListedCargos,
                kind->CompleteWhenNoBuyerFound, kind->CompleteWhenNoCargoToSell, kind->ManualBuyerUnit,
                kind->CustomSellCargoTime, kind->SellCargoClasses, kind->SellEquipment);
    if (auto* kind = dynamic_cast<ModelJoinFleetOrder*>(&order)) archive(kind->TargetFleet);
    if (auto* kind = dynamic_cast<ModelManualRepairFleetOrder*>(&order))
        archive(kind->insufficientCreditsMode, kind->RepairLocationUnit);
    if (auto* kind = dynamic_cast<ModelRepairAtNearestStationOrder*>(&order)) archive(kind->insufficientCreditsMode);
    if (auto* kind = dynamic_cast<ModelMoveToNearestFriendlyStationOrder*>(&order))
        archive(kind->CompleteOnReachTarget);
    if (auto* kind = dynamic_cast<ModelEnterWormholeOrder*>(&order)) archive(kind->TargetWormhole);
    if (auto* kind = dynamic_cast<ModelExploreSectorOrder*>(&order)) archive(kind->Sector);
    if (auto* kind = dynamic_cast<ModelMoveToSectorOrder*>(&order)) archive(kind->TargetSector);
    if (auto* kind = dynamic_cast<ModelWaitForAutoRepairOrder*>(&order))
        archive(kind->HullConditionThreshold, kind->ComponentsConditionThreshold, kind->ShieldConditionThreshold);
    if (auto* kind = dynamic_cast<ModelManualRearmFleetOrder*>(&order))
        archive(kind->EquipmentCargoUsage, kind->insufficientCreditsMode, kind->RearmLocationUnit);
    if (auto* kind = dynamic_cast<ModelRearmAtNearestFleetOrder*>(&order))
        archive(kind->EquipmentCargoUsage, kind->insufficientCreditsMode);
    if (auto* kind = dynamic_cast<ModelBuildStationOrder*>(&order))
        archive(kind->UnitClass, kind->Sector, kind->SectorPosition, kind->insufficientCreditsMode);
    if (auto* kind = dynamic_cast<ModelClaimUnitOrder*>(&order)) archive(kind->Unit);
}

void TransferOrderProgress(SaveArchive& archive, ModelActiveFleetOrder& running) {
    archive(running.TimeoutTime, running.StartTime);
    if (auto* kind = dynamic_cast<ModelActivePatrolOrder*>(&running))
        archive(kind->PathDirection, kind->NodeIndex, kind->StartNodeIndex);
    if (auto* kind = dynamic_cast<ModelActiveScavengeOrder*>(&running)) archive(kind->Position);
    if (auto* kind = dynamic_cast<ModelActiveWaitOrder*>(&running)) archive(kind->WaitExpiryTime);
    if (auto* kind = dynamic_cast<ModelActiveAttackTargetOrder*>(&running))
        archive(kind->TargetUnit, kind->OriginalTargetFaction);
    if (auto* kind = dynamic_cast<ModelActiveAttackFleetOrder*>(&running)) archive(kind->TargetFleet);
    if (auto* kind = dynamic_cast<ModelActiveTradeOrder*>(&running)) {
        archive(kind->TradeRoute, kind->EndBuySellTime, kind->LastStateChangeTime, kind->CurrentState);
        if (!kind->TradeRoute) archive.Set(kind->CurrentState, ActiveTradeOrderState::None);
    }
    if (auto* kind = dynamic_cast<ModelActiveMineOrder*>(&running))
        archive(kind->MineTarget, kind->State, kind->AngleFromAsteroid, kind->DistanceFromAsteroid);
    if (auto* kind = dynamic_cast<ModelActiveSellCargoOrder*>(&running))
        archive(kind->SellExpireTime, kind->SellCargoClass, kind->TraderTargetUnit, kind->State);
    if (auto* kind = dynamic_cast<ModelActiveUniversePassengerTransportOrder*>(&running)) {
        archive(kind->PassengerGroup, kind->EndBuySellTime, kind->LastStateChangeTime, kind->CurrentState);
        if (!kind->PassengerGroup) archive.Set(kind->CurrentState, ActiveTransportPassengerOrderState::None);
    }
    if (auto* kind = dynamic_cast<ModelActiveUniverseRoamOrder*>(&running))
        archive(kind->CurrentTargetSector, kind->CurrentTargetPosition);
    if (auto* kind = dynamic_cast<ModelActiveUniverseBountyHunterOrder*>(&running)) archive(kind->TargetPerson);
    if (auto* kind = dynamic_cast<ModelActiveRepairFleetOrder*>(&running))
        archive(kind->RepairState, kind->CurrentRepairLocationUnit);
    if (auto* kind = dynamic_cast<ModelActiveExploreOrder*>(&running))
        archive(kind->CurrentTargetSector, kind->CurrentTargetWormhole, kind->CurrentTargetSectorPosition);
    if (auto* kind = dynamic_cast<ModelActiveMoveToNearestFriendlyStationOrder*>(&running))
        archive(kind->TargetStationUnit);
    if (auto* kind = dynamic_cast<ModelActiveEnterWormholeOrder*>(&running)) archive(kind->State);
    if (auto* kind = dynamic_cast<ModelActiveExploreSectorOrder*>(&running)) archive(kind->CurrentTargetSectorPosition);
    if (auto* kind = dynamic_cast<ModelActiveRearmFleetOrder*>(&running))
        archive(kind->State, kind->CurrentRearmLocationUnit);
}

// An order is referred to by its place among the fleet's orders. Gives the complaint for a place that holds none.
std::optional<std::string> TransferOrderIndex(SaveArchive& archive, ModelFleet& fleet, ModelFleetOrder*& order) {
    const auto& orders = fleet.OrdersCollection.Orders;
    const auto found =
        archive.IsWriting() ? std::ranges::find(orders, order, &std::unique_ptr<ModelFleetOrder>::get) : orders.end();
    const int index = archive.Value(found == orders.end() ? -1 : static_cast<int>(found - orders.begin()));
    if (index < 0 || index >= std::ssize(orders))
        return fmt::format("Fleet {0} contains an invalid order index {1}", fleet.Id, index);
    archive.Set(order, orders[index].get());
    return std::nullopt;
}

void TransferRunningOrder(SaveArchive& archive, ModelFleet& fleet) {
    auto& running = fleet.OrdersCollection.CurrentOrder;
    ModelFleetOrder* order = running ? running->Order : nullptr;
    if (const auto complaint = TransferOrderIndex(archive, fleet, order)) throw BinaryFormatError(*complaint);

    std::unique_ptr<ModelActiveFleetOrder> blank = CreateActiveFleetOrderFromType::Create(order->GetOrderType());
    const ModelActiveFleetOrder& expected = *blank;
    blank->Order = order;
    archive.Set(running, std::move(blank));
    ModelActiveFleetOrder& progress = *running;
    if (typeid(progress) != typeid(expected))
        throw BinaryFormatError(fmt::format("The running order of fleet {0} is of the wrong kind", fleet.Id));
    TransferOrderProgress(archive, progress);
}

void TransferOrderCollection(SaveArchive& archive, ModelFleet& fleet) {
    ModelFleetOrderCollection& collection = fleet.OrdersCollection;
    archive.Set(collection, ModelFleetOrderCollection());
    archive(collection.Orders);
    archive.List(collection.QueuedOrders, [&](ModelFleetOrder*& queued) {
        const auto complaint = TransferOrderIndex(archive, fleet, queued);
        if (!complaint || archive.IsWriting()) return;
        Logging::Warning(*complaint);
        collection.QueuedOrders.pop_back();
    });
    if (archive.Value(collection.CurrentOrder != nullptr)) TransferRunningOrder(archive, fleet);
}

}  // namespace

void Transfer(SaveArchive& archive, std::unique_ptr<ModelFleetOrder>& order) {
    archive.Kind(order, &ModelFleetOrder::GetOrderType, CreateFleetOrderFromType::Create);
    archive(order->Id, order->CompletionMode, order->AllowCombatInterception, order->CloakPreference,
            order->MaxJumpDistance, order->AllowTimeout, order->TimeoutTime, order->MaxDuration, order->Priority);
    if (archive.Has(FormatVersions::Towing)) archive(order->Notifications);
    TransferOrderSettings(archive, *order);
}

void Sections::FleetOrders(SaveArchive& archive, SavedGame& game) {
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
            if (order->AvailableCredits >= 0) budgets.push_back({&fleet, index, order->AvailableCredits});
            ++index;
        }

    archive.List(budgets, [&](Budget& budget) {
        archive(budget.Fleet, budget.OrderIndex, budget.Credits);
        if (budget.Fleet && budget.OrderIndex >= 0 &&
            budget.OrderIndex < std::ssize(budget.Fleet->OrdersCollection.Orders))
            archive.Set(budget.Fleet->OrdersCollection.Orders[budget.OrderIndex]->AvailableCredits, budget.Credits);
    });
}
