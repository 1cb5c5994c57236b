#include "Engine/SaveGame/SaveGameModelImporter.h"

#include <algorithm>

#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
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
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"
#include "Math/Scalar.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"

using namespace SaveGameValues;

namespace {

constexpr Version InfiniteDurationRepair{2, 0, 13};

template <class Order>
Ref<FleetOrder> Make() {
    return NewSceneObject<Order>();
}

// Which engine order each stored code makes. The rearm base (31) is never made on its own.
const std::map<FleetOrderType, Ref<FleetOrder> (*)()>& OrderFactories() {
    using enum FleetOrderType;
    static const std::map<FleetOrderType, Ref<FleetOrder> (*)()> factories = {
        {CollectCargo, Make<CollectCargoOrder>},
        {Dock, Make<DockOrder>},
        {Patrol, Make<PatrolOrder>},
        {PatrolPath, Make<PatrolPathOrder>},
        {RTB, Make<ReturnToBaseOrder>},
        {Scavenge, Make<ScavengeOrder>},
        {Wait, Make<WaitOrder>},
        {AttackTarget, Make<AttackTargetOrder>},
        {AttackGroup, Make<AttackFleetOrder>},
        {AutonomousTrade, Make<AutonomousTradeOrder>},
        {ManualTrade, Make<ManualTradeOrder>},
        {Mine, Make<MineOrder>},
        {MoveTo, Make<MoveToOrder>},
        {SellCargo, Make<SellCargoOrder>},
        {Trade, Make<TradeOrder>},
        {JoinFleet, Make<JoinFleetOrder>},
        {DisposeCargo, Make<DisposeCargoOrder>},
        {Protect, Make<ProtectOrder>},
        {AutonomousTransportPassengers, Make<AutonomousTransportPassengersOrder>},
        {AutonomousRoamLocationsObjective, Make<AutonomousRoamLocationsOrder>},
        {AutonomousBountyHunterObjective, Make<AutonomousBountyHunterOrder>},
        {ManualRepair, Make<ManualRepairFleetOrder>},
        {Explore, Make<ExploreOrder>},
        {RepairAtNearest, Make<RepairAtNearestStationOrder>},
        {MoveToNearestFriendlyStation, Make<MoveToNearestFriendlyStationOrder>},
        {EnterWormhole, Make<EnterWormholeOrder>},
        {ExploreSector, Make<ExploreSectorOrder>},
        {Undock, Make<UndockOrder>},
        {MoveToSector, Make<MoveToSectorOrder>},
        {WaitForAutoRepair, Make<WaitForAutoRepairOrder>},
        {ManualRearm, Make<ManualRearmOrder>},
        {RearmAtNearest, Make<RearmAtNearestOrder>},
        {BuildStation, Make<BuildStationOrder>},
        {ClaimUnit, Make<ClaimUnitOrder>},
    };
    return factories;
}

template <class Record, class Engine, class Fill>
bool Apply(const ModelFleetOrder& record, FleetOrder& order, const Fill& fill) {
    const auto* saved = dynamic_cast<const Record*>(&record);
    auto* engineOrder = dynamic_cast<Engine*>(&order);
    if (!saved || !engineOrder) return false;
    fill(*saved, *engineOrder);
    return true;
}

template <class Record, class Running>
std::pair<const Record*, Running*> Kinds(const ModelActiveFleetOrder* record, ActiveFleetOrder* running) {
    return {dynamic_cast<const Record*>(record), dynamic_cast<Running*>(running)};
}

}  // namespace

Ref<FleetOrder> SaveGameUtilities::CreateFleetOrderFromType(FleetOrderType type) {
    const auto found = OrderFactories().find(type);
    if (found == OrderFactories().end())
        throw std::logic_error(Format("Cannot create order of type: {0} {1}", static_cast<int>(type), type));
    return found->second();
}

std::shared_ptr<AITradeRoute> SaveGameModelImporter170::ImportTradeRoute(const ModelCustomTradeRoute& record) const {
    auto route = std::make_shared<AITradeRoute>();
    route->cargoClass = engine->GetCargoClassById(static_cast<int>(record.CargoClass));
    const Ref<Unit> buy = FindUnit(record.BuyLocation), sell = FindUnit(record.SellLocation);
    route->BuyLocation = buy ? buy->GetCargoTrader() : Ref<CargoTrader>();
    route->SellLocation = sell ? sell->GetCargoTrader() : Ref<CargoTrader>();
    route->BuyPriceMultiplier = Finite(record.BuyPriceMultiplier);
    return route;
}

std::vector<Ref<CargoClass>> SaveGameModelImporter170::CargoClassesOf(const std::vector<ModelCargoClass>& ids) const {
    std::vector<Ref<CargoClass>> classes;
    for (const ModelCargoClass id : ids)
        if (const Ref<CargoClass> cargoClass = engine->GetCargoClassById(static_cast<int>(id)))
            classes.push_back(cargoClass);
    return classes;
}

Ref<FleetOrder> SaveGameModelImporter170::ImportFleetOrder(const ModelFleetOrder& record, Ref<Fleet> fleet) {
    const Ref<FleetOrder> order = SaveGameUtilities::CreateFleetOrderFromType(record.GetOrderType());
    if (!order) {
        Log::Error("Could not read fleet order of type: {0}", record.GetOrderType());
        return {};
    }
    order->UniqueId = record.Id;
    order->Init();
    order->SetCompletionMode(record.CompletionMode);
    order->AllowCombatInterception = record.AllowCombatInterception;
    order->PreferCloak = record.CloakPreference;
    order->MaxJumpDistance = record.MaxJumpDistance;
    order->AllowTimeout = record.AllowTimeout;
    order->TimeoutTime = Finite(record.TimeoutTime, order->TimeoutTime);
    order->MaxDuration = std::max(0.0f, Finite(record.MaxDuration));
    order->Priority = Finite(record.Priority, order->Priority);
    order->Notifications = record.Notifications;
    // Only a negative budget spends the faction's credits: a budget that has run down to 0 stays spent.
    if (record.AvailableCredits < 0) {
        order->SetCredits(0);
        order->HasUnlimitedSpend = true;
    } else {
        order->SetCredits(record.AvailableCredits);
        if (fleet)
            order->SetAsRestrictedCreditsSpend(*fleet);
        else
            order->HasUnlimitedSpend = false;  // a spawner's, for the fleets it will make
    }

    const auto unit = [&](const ModelUnit* saved) { return FindUnit(saved); };
    const auto sector = [&](const ModelSector* saved) { return engine->GetSectorById(IdOf(saved)); };
    Apply<ModelCollectCargoOrder, CollectCargoOrder>(record, *order,
                                                     [&](auto& r, auto& o) { o.TargetUnit = unit(r.TargetUnit); }) ||
        Apply<ModelDockOrder, DockOrder>(record, *order,
                                         [&](auto& r, auto& o) { o.TargetDock = unit(r.TargetDock); }) ||
        Apply<ModelPatrolOrder, PatrolOrder>(record, *order,
                                             [&](auto& r, auto& o) {
                                                 o.PathDirection = r.PathDirection;
                                                 o.IsLooping = r.IsLooping;
                                                 o.IsLoop = r.IsLoop;
                                                 for (const ModelPatrolPathNode& node : r.Nodes)
                                                     o.Nodes.emplace_back(sector(node.Sector),
                                                                          Finite(ToVector3(node.SectorPosition)));
                                             }) ||
        Apply<ModelPatrolPathOrder, PatrolPathOrder>(record, *order,
                                                     [&](auto& r, auto& o) {
                                                         o.PathDirection = r.PathDirection;
                                                         o.IsLooping = r.IsLooping;
                                                         o.PatrolPath = engine->GetPatrolPathByid(IdOf(r.PatrolPath));
                                                     }) ||
        Apply<ModelScavengeOrder, ScavengeOrder>(record, *order,
                                                 [&](auto& r, auto& o) {
                                                     o.CollectOwnerMode = r.CollectOwnerMode;
                                                     o.TargetSector = sector(r.TargetSector);
                                                 }) ||
        Apply<ModelWaitOrder, WaitOrder>(record, *order,
                                         [&](auto& r, auto& o) { o.WaitTime = std::max(0.0f, Finite(r.WaitTime)); }) ||
        Apply<ModelAttackTargetOrder, AttackTargetOrder>(record, *order,
                                                         [&](auto& r, auto& o) {
                                                             o.TargetUnit = unit(r.TargetUnit);
                                                             o.AttackPriority =
                                                                 Finite(r.AttackPriority, o.AttackPriority);
                                                         }) ||
        Apply<ModelAttackFleetOrder, AttackFleetOrder>(record, *order,
                                                       [&](auto& r, auto& o) {
                                                           o.Target = engine->GetFleetByid(IdOf(r.Target));
                                                           o.AttackPriority =
                                                               Finite(r.AttackPriority, o.AttackPriority);
                                                       }) ||
        Apply<ModelUniverseTradeOrder, AutonomousTradeOrder>(
            record, *order,
            [&](auto& r, auto& o) {
                o.MinBuyQuantity = r.MinBuyQuantity;
                o.MinBuyCargoPercentage = Finite(r.MinBuyCargoPercentage);
                o.TradeOnlySpecificCargoTypes = r.TradeOnlySpecificCargoClasses;
                o.TradeSpecificCargoTypes = CargoClassesOf(r.TradeSpecificCargoClasses);
            }) ||
        Apply<ModelManualTradeOrder, ManualTradeOrder>(record, *order,
                                                       [&](auto& r, auto& o) {
                                                           o.MinBuyQuantity = r.MinBuyQuantity;
                                                           o.MinBuyCargoPercentage = Finite(r.MinBuyCargoPercentage);
                                                           if (r.CustomTradeRoute)
                                                               o.CustomTradeRoute =
                                                                   ImportTradeRoute(*r.CustomTradeRoute);
                                                       }) ||
        Apply<ModelTradeOrder, TradeOrder>(record, *order,
                                           [&](auto& r, auto& o) {
                                               o.MinBuyQuantity = r.MinBuyQuantity;
                                               o.MinBuyCargoPercentage = Finite(r.MinBuyCargoPercentage);
                                           }) ||
        Apply<ModelMineOrder, MineOrder>(record, *order,
                                         [&](auto& r, auto& o) {
                                             o.TargetSector = sector(r.TargetSector);
                                             o.CollectOwnerMode = r.CollectOwnerMode;
                                             const Ref<Unit> asteroid = unit(r.ManualMineTarget);
                                             o.ManualMineTarget = asteroid ? asteroid->GetAsteroid() : Ref<Asteroid>();
                                         }) ||
        Apply<ModelMoveToOrder, MoveToOrder>(record, *order,
                                             [&](auto& r, auto& o) {
                                                 o.CompleteOnReachTarget = r.CompleteOnReachTarget;
                                                 o.ArrivalThreshold = Finite(r.ArrivalThreshold);
                                                 o.MatchTargetOrientation = r.MatchTargetOrientation;
                                                 o.PreferredRelativeVectorFromTarget.reset();
                                                 if (r.PreferredRelativeVectorFromTarget)
                                                     o.PreferredRelativeVectorFromTarget =
                                                         Finite(ToVector3(*r.PreferredRelativeVectorFromTarget));
                                                 o.Target = ImportSectorTarget(r.Target);
                                             }) ||
        Apply<ModelSellCargoOrder, SellCargoOrder>(
            record, *order,
            [&](auto& r, auto& o) {
                o.FreeUnitsCompleteThreshold = r.FreeUnitsCompleteThreshold;
                o.MinBuyPriceMultiplier = Finite(r.MinBuyPriceMultiplier);
                o.SellOnlyListedCargos = r.SellOnlyListedCargos;
                o.CompleteWhenNoBuyerFound = r.CompleteWhenNoBuyerFound;
                o.CompleteWhenNoCargoToSell = r.CompleteWhenNoCargoToSell;
                o.CustomSellCargoTime = std::max(0.0f, Finite(r.CustomSellCargoTime));
                o.SellEquipment = r.SellEquipment;
                const Ref<Unit> buyer = unit(r.ManualBuyerUnit);
                o.ManualBuyer = buyer ? buyer->GetCargoTrader() : Ref<CargoTrader>();
                o.SellCargoClasses = CargoClassesOf(r.SellCargoClasses);
            }) ||
        Apply<ModelJoinFleetOrder, JoinFleetOrder>(
            record, *order, [&](auto& r, auto& o) { o.TargetFleet = engine->GetFleetByid(IdOf(r.TargetFleet)); }) ||
        Apply<ModelManualRepairFleetOrder, ManualRepairFleetOrder>(
            record, *order,
            [&](auto& r, auto& o) {
                o.insufficientCreditsMode = r.insufficientCreditsMode;
                o.SpecificRepairLocation = unit(r.RepairLocationUnit);
            }) ||
        Apply<ModelRepairAtNearestStationOrder, RepairFleetOrder>(
            record, *order, [&](auto& r, auto& o) { o.insufficientCreditsMode = r.insufficientCreditsMode; }) ||
        Apply<ModelMoveToNearestFriendlyStationOrder, MoveToNearestFriendlyStationOrder>(
            record, *order, [&](auto& r, auto& o) { o.CompleteOnReachTarget = r.CompleteOnReachTarget; }) ||
        Apply<ModelEnterWormholeOrder, EnterWormholeOrder>(
            record, *order,
            [&](auto& r, auto& o) {
                const Ref<Unit> wormhole = unit(r.TargetWormhole);
                o.TargetWormhole = wormhole ? wormhole->GetWormholeComponent() : Ref<Wormhole>();
            }) ||
        Apply<ModelExploreSectorOrder, ExploreSectorOrder>(record, *order,
                                                           [&](auto& r, auto& o) { o.sector = sector(r.Sector); }) ||
        Apply<ModelMoveToSectorOrder, MoveToSectorOrder>(
            record, *order, [&](auto& r, auto& o) { o.TargetSector = sector(r.TargetSector); }) ||
        Apply<ModelWaitForAutoRepairOrder, WaitForAutoRepairOrder>(
            record, *order,
            [&](auto& r, auto& o) {
                o.HullConditionThreshold = Finite(r.HullConditionThreshold, o.HullConditionThreshold);
                o.ShieldConditionThreshold = Finite(r.ShieldConditionThreshold, o.ShieldConditionThreshold);
                o.ComponentsConditionThreshold = Finite(r.ComponentsConditionThreshold, o.ComponentsConditionThreshold);
            }) ||
        Apply<ModelManualRearmFleetOrder, ManualRearmOrder>(record, *order,
                                                            [&](auto& r, auto& o) {
                                                                o.insufficientCreditsMode = r.insufficientCreditsMode;
                                                                o.EquipmentUsage =
                                                                    Finite(r.EquipmentCargoUsage, o.EquipmentUsage);
                                                                o.SpecificRearmLocation = unit(r.RearmLocationUnit);
                                                            }) ||
        Apply<ModelRearmAtNearestFleetOrder, RearmOrder>(record, *order,
                                                         [&](auto& r, auto& o) {
                                                             o.insufficientCreditsMode = r.insufficientCreditsMode;
                                                             o.EquipmentUsage =
                                                                 Finite(r.EquipmentCargoUsage, o.EquipmentUsage);
                                                         }) ||
        Apply<ModelBuildStationOrder, BuildStationOrder>(
            record, *order,
            [&](auto& r, auto& o) {
                o.unitClass = engine->GetUnitClassById(static_cast<int>(r.UnitClass));
                o.sector = sector(r.Sector);
                o.SectorPosition = Finite(ToVector3(r.SectorPosition));
                o.insufficientCreditsMode = r.insufficientCreditsMode;
            }) ||
        Apply<ModelClaimUnitOrder, ClaimUnitOrder>(record, *order,
                                                   [&](auto& r, auto& o) { o.TargetUnit = unit(r.Unit); });
    return order;
}

Ref<ActiveFleetOrder> SaveGameModelImporter170::ImportActiveFleetOrder(Fleet& fleet, FleetOrder& order,
                                                                       const ModelActiveFleetOrder& record) {
    const Ref<ActiveFleetOrder> running = order.CreateActiveFleetOrder();
    if (!running) throw std::runtime_error("Fleet order " + std::to_string(order.UniqueId) + " has no running form");
    running->SetFleet(fleet);
    running->SetTimeoutTime(Finite(record.TimeoutTime));
    running->SetStartTime(Finite(record.StartTime));
    const auto unit = [&](const ModelUnit* saved) { return FindUnit(saved); };
    const auto position = [](const std::optional<Vec3>& saved) {
        return saved ? std::optional<Vector3>(Finite(ToVector3(*saved))) : std::nullopt;
    };
    const ModelActiveFleetOrder* saved = &record;
    ActiveFleetOrder* engineRunning = running.Get();
    switch (order.GetOrderType()) {
        case FleetOrderType::Patrol:
        case FleetOrderType::PatrolPath:
            if (auto [r, o] = Kinds<ModelActivePatrolOrder, ActivePatrolOrder>(saved, engineRunning); r && o) {
                o->PathDirection = r->PathDirection;
                o->NodeIndex = r->NodeIndex;
                o->StartNodeIndex = r->StartNodeIndex;
            }
            break;
        case FleetOrderType::Scavenge:
            if (auto [r, o] = Kinds<ModelActiveScavengeOrder, ActiveScavengeOrder>(saved, engineRunning); r && o)
                o->SetRoamSectorLocalPosition(position(r->Position));
            break;
        case FleetOrderType::ExploreSector:
            if (auto [r, o] = Kinds<ModelActiveExploreSectorOrder, ActiveExploreSectorOrder>(saved, engineRunning);
                r && o)
                o->SetCurrentTargetSectorPosition(position(r->CurrentTargetSectorPosition));
            break;
        case FleetOrderType::Wait:
            if (auto [r, o] = Kinds<ModelActiveWaitOrder, ActiveWaitOrder>(saved, engineRunning); r && o)
                o->WaitExpiryTime = Finite(r->WaitExpiryTime);
            break;
        case FleetOrderType::AttackTarget:
            if (auto [r, o] = Kinds<ModelActiveAttackTargetOrder, ActiveAttackTargetOrder>(saved, engineRunning);
                r && o) {
                o->SetTarget(unit(r->TargetUnit));
                o->SetOriginalTargetFaction(engine->GetFactionByid(IdOf(r->OriginalTargetFaction)));
            }
            break;
        case FleetOrderType::AttackGroup:
            if (auto [r, o] = Kinds<ModelActiveAttackFleetOrder, ActiveAttackFleetOrder>(saved, engineRunning); r && o)
                o->SetTarget(engine->GetFleetByid(IdOf(r->TargetFleet)));
            break;
        case FleetOrderType::AutonomousTrade:
        case FleetOrderType::ManualTrade:
        case FleetOrderType::Trade:
            if (auto [r, o] = Kinds<ModelActiveTradeOrder, ActiveTradeOrder>(saved, engineRunning); r && o) {
                if (r->TradeRoute) o->SetTradeRoute(ImportTradeRoute(*r->TradeRoute));
                o->SetEndBuySellTime(Finite(r->EndBuySellTime));
                o->SetLastStateChangeTime(Finite(r->LastStateChangeTime));
                if (o->GetTradeRoute()) o->SetCurrentState(r->CurrentState);
                // Entering the saved state stamps both times afresh; a trader that is where it was keeps its own.
                if (o->GetTradeRoute() && o->GetCurrentState() == r->CurrentState) {
                    o->SetEndBuySellTime(Finite(r->EndBuySellTime));
                    o->SetLastStateChangeTime(Finite(r->LastStateChangeTime));
                }
            }
            break;
        case FleetOrderType::Mine:
            if (auto [r, o] = Kinds<ModelActiveMineOrder, ActiveMineOrder>(saved, engineRunning); r && o) {
                o->SetMineTarget(unit(r->MineTarget));
                o->SetState(r->State);
                o->SetAngleFromAsteroid(Finite(r->AngleFromAsteroid));
                o->SetDistanceFromAsteroid(Finite(r->DistanceFromAsteroid));
                o->ResetTargetPosition();
            }
            break;
        case FleetOrderType::SellCargo:
            if (auto [r, o] = Kinds<ModelActiveSellCargoOrder, ActiveSellCargoOrder>(saved, engineRunning); r && o) {
                o->SetSellExpireTime(Finite(r->SellExpireTime));
                o->SetSellCargoClass(engine->GetCargoClassById(static_cast<int>(r->SellCargoClass)));
                const Ref<Unit> trader = unit(r->TraderTargetUnit);
                o->SetTraderTarget(trader ? trader->GetCargoTrader() : Ref<CargoTrader>());
                o->SetState(r->State);
                // Entering the sale starts its clock afresh; a sale that was under way ends when it would have.
                if (o->GetState() == r->State) o->SetSellExpireTime(Finite(r->SellExpireTime));
            }
            break;
        case FleetOrderType::AutonomousTransportPassengers:
            if (auto [r, o] = Kinds<ModelActiveUniversePassengerTransportOrder, ActiveTransportPassengersOrder>(
                    saved, engineRunning);
                r && o) {
                const Ref<PassengerGroup> group = engine->GetPassengerGroupByid(IdOf(r->PassengerGroup));
                o->SetPassengerGroup(group);
                o->SetEndBuySellTime(Finite(r->EndBuySellTime));
                o->SetLastStateChangeTime(Finite(r->LastStateChangeTime));
                o->SetCurrentState(group ? r->CurrentState : ActiveTransportPassengerOrderState::None);
                if (group && o->GetCurrentState() == r->CurrentState) {
                    o->SetEndBuySellTime(Finite(r->EndBuySellTime));
                    o->SetLastStateChangeTime(Finite(r->LastStateChangeTime));
                }
            }
            break;
        case FleetOrderType::AutonomousRoamLocationsObjective:
            if (auto [r, o] = Kinds<ModelActiveUniverseRoamOrder, ActiveWanderingOrder>(saved, engineRunning); r && o) {
                o->SetCurrentTargetSector(engine->GetSectorById(IdOf(r->CurrentTargetSector)));
                o->SetCurrentTargetSectorPosition(Finite(ToVector3(r->CurrentTargetPosition)));
            }
            break;
        case FleetOrderType::AutonomousBountyHunterObjective:
            if (auto [r, o] =
                    Kinds<ModelActiveUniverseBountyHunterOrder, ActiveBountyHunterOrder>(saved, engineRunning);
                r && o)
                o->SetTargetPilot(engine->GetPersonById(IdOf(r->TargetPerson)));
            break;
        case FleetOrderType::ManualRepair:
        case FleetOrderType::RepairAtNearest:
            if (auto [r, o] = Kinds<ModelActiveRepairFleetOrder, ActiveRepairFleetOrder>(saved, engineRunning);
                r && o) {
                o->SetRepairState(r->RepairState);
                o->SetCurrentRepairLocation(unit(r->CurrentRepairLocationUnit));
            }
            break;
        case FleetOrderType::Explore:
            if (auto [r, o] = Kinds<ModelActiveExploreOrder, ActiveExploreOrder>(saved, engineRunning); r && o) {
                o->SetCurrentTargetSector(engine->GetSectorById(IdOf(r->CurrentTargetSector)));
                if (const Ref<Unit> wormhole = unit(r->CurrentTargetWormhole))
                    o->SetCurrentTargetWormhole(wormhole->GetWormholeComponent());
                o->SetCurrentTargetSectorPosition(Finite(ToVector3(r->CurrentTargetSectorPosition)));
            }
            break;
        case FleetOrderType::MoveToNearestFriendlyStation:
            if (auto [r, o] =
                    Kinds<ModelActiveMoveToNearestFriendlyStationOrder, ActiveMoveToNearestFriendlyStationOrder>(
                        saved, engineRunning);
                r && o)
                o->SetTargetStation(unit(r->TargetStationUnit));
            break;
        case FleetOrderType::EnterWormhole:
            if (auto [r, o] = Kinds<ModelActiveEnterWormholeOrder, ActiveEnterWormholeOrder>(saved, engineRunning);
                r && o)
                o->State = r->State;
            break;
        case FleetOrderType::ManualRearm:
        case FleetOrderType::RearmAtNearest:
            if (auto [r, o] = Kinds<ModelActiveRearmFleetOrder, ActiveRearmOrder>(saved, engineRunning); r && o) {
                o->SetState(r->State);
                o->SetCurrentRearmLocation(unit(r->CurrentRearmLocationUnit));
            }
            break;
        default: break;
    }
    // Restoring a service order's station and stage restarts its timeout; the saved one still runs.
    running->SetTimeoutTime(Finite(record.TimeoutTime));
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

void SaveGameModelImporter170::ImportFleetOrders(Fleet& fleet, const ModelFleet& record) {
    const ModelFleetOrderCollection& collection = record.OrdersCollection;
    std::vector<Ref<FleetOrder>> orders;
    for (const auto& saved : collection.Orders) {
        const Ref<FleetOrder> order = saved ? ImportFleetOrder(*saved, fleet) : Ref<FleetOrder>();
        if (!order) throw std::runtime_error("Failed to read fleet order");
        order->GetObject().SetParent(fleet.GetObject(), Keep::LocalPose);
        order->GetObject().SetLocalPosition({});
        orders.push_back(order);
        order->Init();
    }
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
    if (fleet.GetActiveOrder()) fleet.GetActiveOrder()->ResetTargetPosition();
}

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
            float quantity = fits < held ? fits : held;
            if (route.BuyPriceMultiplier > 0 && fleet.GetFaction()) {
                const float affordable =
                    static_cast<float>(fleet.GetFaction()->GetCredits()) / route.BuyPriceMultiplier;
                if (!(quantity < affordable)) quantity = affordable;
            }
            return ToInt(std::trunc(quantity));
        }
        case ActiveTradeOrderState::GoSell:
        case ActiveTradeOrderState::Selling: return route.SellLocation ? fleet.GetCargoCount(*route.cargoClass) : 0;
        default: return 0;
    }
}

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

void SaveGameModelImporter170::FixUpAIOrdersWithInfiniteMaxDuration() {
    if (savedGame->Header.version >= InfiniteDurationRepair) return;
    for (const Ref<Faction>& faction : engine->GetFactions()) {
        if (!faction || !faction->IsAIFactionType()) continue;
        for (const Ref<Fleet>& fleet : faction->GetFleets()) {
            if (!fleet) continue;
            if (const Ref<ActiveFleetOrder> running = fleet->GetActiveOrder(); running && running->GetFleetOrder()) {
                FleetOrder& order = *running->GetFleetOrder();
                if (order.MaxDuration == 0 && order.GetAIDefaultMaxDuration() > 0)
                    order.MaxDuration = static_cast<float>(running->GetTimeElapsed()) +
                                        order.GetAIDefaultMaxDuration() * Random::Range(0.5f, 1.0f);
            }
            for (const Ref<FleetOrder>& order : fleet->OrderQueue)
                if (order && order->MaxDuration == 0 && order->GetAIDefaultMaxDuration() > 0)
                    order->MaxDuration = order->GetAIDefaultMaxDuration();
        }
    }
}
