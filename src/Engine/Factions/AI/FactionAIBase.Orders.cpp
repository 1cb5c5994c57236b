/*
 * Gives idle fleets work that fits their strategy, and looks after fleets that are worn or whose
 * orders ran out of time. An idle fleet gets a strategy and a home first, then a chance to repair,
 * and after that its cargo is dealt with before the strategy picks an order. Whether a fleet may
 * be ordered at all depends on its state, its queue and a cooldown since the last order. Repairs
 * run on a clock of their own that visits one fleet at a time, and rearming is passed on to a
 * helper object. War, scavenging and escort work try several options in turn and take the first
 * that succeeds.
 */
#include "Engine/Factions/AI/FactionAIBase.h"

#include <algorithm>

#include "Common/Fleets/CollectCargoOwnerMode.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/Modules/DestroyedUnitInfoController.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/FactionAIStrategyModule.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Factions/AI/Modules/FactionAIAttackModule.h"
#include "Engine/Factions/AI/Modules/FactionAIRearmer.h"
#include "Engine/Factions/AI/Modules/FactionAIRepairer.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Npc/BorderPatrolRouteCreator.h"
#include "Engine/Factions/Npc/FactionAIPatrolSettings.h"
#include "Engine/Factions/Npc/PatrolRouteCreator.h"
#include "Engine/Fleets/ActiveOrders/ActiveCargoOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveRearmOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveRepairOrders.h"
#include "Engine/Fleets/FleetExtensions.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Fleets/FleetOrders/CargoOrders.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/SectorFinder.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Ref.h"
#include "Utils/BestOf.h"
#include "Utils/CollectionExtensions.h"

using FleetCommands::NewOrder;

namespace {

// CanOrderFleet turns a fleet away once it holds this many orders, which keeps repeated ordering
// from growing the queue without end.
constexpr size_t MaxQueuedOrders = 8;
constexpr float LoadWorthSelling = 0.1f;  // of the fleet's capacity
constexpr float RepairCheckThreshold = 0.8f;
constexpr float ChanceOfInlandPatrol = 0.2f;
constexpr float WreckAgeFuzzSeconds = 240;  // keeps the scavengers from all picking the same wreck

void QueueExploring(Fleet& fleet, float duration) {
    ExploreOrder& order = NewOrder<ExploreOrder>();
    order.MaxJumpDistance = 3;
    order.MaxDuration = duration;
    FleetCommands::Queue(fleet, order);
}

// Works for order types that have a jump limit, a maximum duration and their own default for that
// duration.
template <class Order>
void QueueAutonomousWork(Fleet& fleet, int maxJumpDistance) {
    Order& order = NewOrder<Order>();
    order.MaxJumpDistance = maxJumpDistance;
    order.MaxDuration = order.GetAIDefaultMaxDuration();
    FleetCommands::Queue(fleet, order);
}

void UndockFromStationWhenReady(Fleet& fleet, Ref<Unit> leader) {
    // A fleet without a leader unit is left alone, and so is one whose leader is docked at
    // something without a station purpose. The cooldown must have passed for all controllers,
    // because UndockAll moves the whole fleet.
    const Ref<Unit> dock = leader ? UnitExtensions::GetDockUnit(*leader) : nullptr;
    if (dock && dock->GetUnitClass()->stationPurpose != StationPurpose::None &&
        fleet.AllControllersDockCooldownElapsed())
        fleet.UndockAll();
}

void CountLaunchedAttack(FactionType type) {
    EngineDebugInfo& counters = DebugCounters();
    switch (type) {
        case FactionType::Bandit: ++counters.NumTimesBanditsLaunchedAttacks; break;
        case FactionType::Empire: ++counters.NumTimesEmpireLaunchedAttacks; break;
        default: ++counters.NumTimesOtherFactionLaunchedAttacks;
    }
}

}  // namespace

bool FactionAIBase::CanUseFleet(const Fleet& fleet) { return !fleet.ExcludeFromFactionAI && fleet.IsValid(); }

// The shared gate for giving orders. A fleet about to enter a gate is refused, so its journey is
// not changed halfway through, and a fleet without a leader has nobody to carry an order out.
bool FactionAIBase::CanOrderFleet(const Fleet& fleet) {
    return CanUseFleet(fleet) && fleet.IsMobile() && HasFleetOrderCooldownTimeElapsed(fleet) && fleet.GetLeader() &&
           !fleet.IsAboutToEnterGate() && fleet.OrderQueue.size() < MaxQueuedOrders;
}

// The time must be strictly greater than the cooldown, counted from the stamp that OnFleetOrdered
// sets.
bool FactionAIBase::HasFleetOrderCooldownTimeElapsed(const Fleet& fleet) {
    return Time::Now() - fleet.LastAiIssuedOrderTime > Faction::GetFactionSettings().AIOrderCooldownTime;
}

// The comparison is strict, so an order does not displace another of the same priority. A fleet
// with no current or next order can be given anything.
bool FactionAIBase::CanOverrideFleetOrder(const Fleet& fleet, float priority) {
    const Ref<FleetOrder> order = fleet.GetCurrentOrNextOrder();
    return !order || order->Priority < priority;
}

// Combines the general gate with the priority test, so a fleet in its cooldown is refused however
// urgent the order is.
bool FactionAIBase::CanOrderFleetAtPriority(const Fleet& fleet, float priority) {
    return CanOrderFleet(fleet) && CanOverrideFleetOrder(fleet, priority);
}

void FactionAIBase::OnFleetOrdered(Fleet& fleet) { fleet.LastAiIssuedOrderTime = Time::Now(); }

Ref<Fleet> FactionAIBase::GetFirstIdleUsableGroup() const {
    for (const Ref<Fleet> fleet : faction->GetFleets())
        if (fleet && fleet->IsIdleAndNoObjectives() && CanOrderFleet(*fleet)) return fleet;
    return {};
}

// Carries a fleet from idle to working. The early returns matter: a fleet sent to repair gets no
// other work in this round, and one without a strategy can still be given a home, repaired and
// undocked, but no task.
void FactionAIBase::AssignOrdersToIdleFleet(Fleet& fleet) {
    if (fleet.FleetStrategy == FactionStrategy::Unspecified)
        fleet.FleetStrategy = FactionAIStrategyModule::GetBestStrategyForFleet(fleet, *this);
    const bool hasStrategy = fleet.FleetStrategy != FactionStrategy::Unspecified;
    // A lone ship without a strategy goes on to the upkeep below. Several ships without a common
    // strategy are handed to the failure handler instead.
    if (!hasStrategy && fleet.GetShips().size() > 1) return OnFailedToAssignStrategyToFleet(fleet);

    // The home comes before repairs and orders, because patrols start from the fleet's home
    // sector.
    UpdateFleetHomeBase(fleet);
    // Repairs are tried before undocking, so a fleet that takes a repair order here is not also
    // told to leave its dock.
    if (TryRepairFleet(fleet)) return;
    const Ref<Unit> leader = fleet.GetLeaderUnit();
    UndockFromStationWhenReady(fleet, leader);
    if (!hasStrategy) return;

    if (fleet.HasRecentlyTimedOutObjective())
        AssignOrdersToTimedOutFleet(fleet, leader);
    else
        AssignOrdersToIdleFleet(fleet, leader);
    // Queued work starts now if nothing is running, so the fleet does not wait for a later update.
    fleet.AssignNextOrderIfNoCurrentOrder();
    // Refreshed at the end because the strategy may have been chosen in this very call, and
    // aggression depends on it.
    SetDefaultFleetStance(fleet);
}

// Timed-out fleets get the same treatment as idle ones, through a step of their own that can be
// changed separately.
void FactionAIBase::AssignOrdersToTimedOutFleet(Fleet& fleet, Ref<Unit> groupLeaderUnit) {
    AssignOrdersToIdleFleet(fleet, groupLeaderUnit);
}

void FactionAIBase::AssignOrdersToIdleFleet(Fleet& fleet, Ref<Unit>) {
    // Both sides are amounts of cargo: with a capacity of 200, a load of 21 is worth a trip and 20
    // is not. With no capacity and no load the test is false, so no division by zero can arise.
    if (fleet.GetCachedTradableCargoLoad() > LoadWorthSelling * fleet.GetCachedTotalCargoCapacity()) {
        // A threshold of 1 refuses just a completely free hold. If the sale is ordered the
        // strategy gets no say this time, otherwise the fleet goes on to its normal work.
        if (TryOrderSellCargo(fleet, false, 1)) return;
    } else if (fleet.FleetStrategy != FactionStrategy::Scavenge && fleet.GetCachedIncompatibleEquipmentValue() > 0) {
        FleetExtensions::DumpAllIncompatibleAmmo(fleet);
    }

    switch (fleet.FleetStrategy) {
        case FactionStrategy::War: return AssignOrdersToWarFleet(fleet);
        case FactionStrategy::Scout: return OrderScouting(fleet);
        case FactionStrategy::Trade: return OrderTrading(fleet);
        case FactionStrategy::Scavenge: return AssignOrdersToScavengeFleet(fleet);
        case FactionStrategy::Mine: return OrderMining(fleet);
        case FactionStrategy::BountyHunt: return QueueAutonomousWork<AutonomousBountyHunterOrder>(fleet, 3);
        case FactionStrategy::DealEquipment: return OrderEquipmentDealerTour(fleet);
        case FactionStrategy::PassengerTransport:
            return QueueAutonomousWork<AutonomousTransportPassengersOrder>(fleet, 3);
        case FactionStrategy::Explore: return AssignExploreOrder(fleet);
        case FactionStrategy::Escort: return OrderEscort(fleet);
        default: Log::Warning("Don't know how to assign fleet with strategy: {0}", fleet.FleetStrategy);
    }
}

// Reacts to an order that ran out of time. A repair is issued again if possible, and in other
// cases the orders are cleared, after which most fleets simply become idle and wait for the next
// idle check.
void FactionAIBase::OnGroupObjectiveTimeout(Fleet& fleet, ActiveFleetOrder& objective) {
    if (Ref(objective).Is<ActiveRepairFleetOrder>() && FactionAIRepairer::RepairFleet(fleet, *this, true)) {
        ++DebugCounters().NumTimesFleetSendForRepairsTimeoutAndReissued;
        return;
    }
    // A miner whose search found no rock in reach for a whole time-out would only be sent to search the same rocks
    // again: it goes looking for fresh ones instead, as a miner that knows of none does.
    const Ref<ActiveMineOrder> mine = Ref(objective).As<ActiveMineOrder>();
    const bool foundNoRock = mine && !mine->GetMineTarget() && mine->GetState() == ActiveMineOrderState::None;
    // A fleet that waited out its rearm order at a dealer it could not pay would be sent back to the same dealer by
    // the next rearm check, which judges on an estimate of the price: it goes back to its own work first.
    const Ref<ActiveRearmOrder> rearm = Ref(objective).As<ActiveRearmOrder>();
    const bool couldNotPay = rearm && rearm->IsWaitingForCredits();
    // Both answers above are read from the objective first, because clearing the orders ends the
    // one they came from.
    fleet.ClearOrders();
    if (foundNoRock) AssignExploreOrder(fleet);
    if (couldNotPay) AssignOrdersToIdleFleet(fleet);
}

// A duration that is already set stays as it is. The spread of a quarter either way keeps fleets
// ordered together from finishing together: a default of 400 becomes 300 to 500.
void FactionAIBase::AssignDefaultOrderMaxDuration(FleetOrder& fleetOrder) {
    if (fleetOrder.MaxDuration == 0)
        fleetOrder.MaxDuration = fleetOrder.GetAIDefaultMaxDuration() * Random::Range(0.75f, 1.25f);
}

// Scouts go where hostiles were last reported, or else anywhere within reach.
void FactionAIBase::OrderScouting(Fleet& fleet) {
    const auto reachable =
        SectorFinder::FindNavigableDiscoveredSectorsWithinJumpDistanceOf(*fleet.GetSector(), 4, *faction, false);
    const std::set<int>& troubledSectorIds = attackModule->GetLastSearchSectorsWithHostiles();

    Ref<Sector> destination = troubledSectorIds.empty() ? CollectionExtensions::GetRandom(reachable).sector : nullptr;
    for (const int id : troubledSectorIds) {
        const Ref<Sector> sector = engine->GetSectorById(id);
        if (std::ranges::find(reachable, sector, &SectorResult::sector) == reachable.end()) continue;
        destination = sector;
        break;
    }
    if (destination) OrderMoveToRandomSectorPosition(fleet, *destination).Priority = OrderPriority::Roam;
}

// The order is already in the queue when it is returned, so a caller that sets its priority
// changes the live order.
MoveToOrder& FactionAIBase::OrderMoveToRandomSectorPosition(Fleet& fleet, Sector& sector) {
    MoveToOrder& order = NewOrder<MoveToOrder>();
    order.Target = SectorTarget::FromSectorPosition(
        sector, SectorExtensions::GetRandomSafeDeploymentSectorPosition(
                    sector, 1.2f, 100, GameController::Instance()->StaticNonOverlappingMask));
    order.MaxDuration = 1000;
    FleetCommands::Queue(fleet, order);
    return order;
}

void FactionAIBase::AssignExploreOrder(Fleet& fleet) { QueueExploring(fleet, 600); }

void FactionAIBase::OrderExplore(Fleet& fleet) { QueueExploring(fleet, Random::Range(300.f, 600.f)); }

void FactionAIBase::OrderTrading(Fleet& fleet) {
    // A faction at or below the minimum sends its traders scavenging, which needs no money to
    // begin.
    if (faction->GetCredits() > MinCreditsForTrading)
        QueueAutonomousWork<AutonomousTradeOrder>(fleet, 4);
    else
        AssignScavengerOrders(fleet);
}

void FactionAIBase::OrderMining(Fleet& fleet) {
    // Without a single known asteroid a mining order would have nothing to aim for, so the fleet
    // explores until one is discovered.
    if (faction->Intel->GetCountOfDiscoveredUnitsByType(UnitType::Asteroid) == 0) return AssignExploreOrder(fleet);

    MineOrder& mine = NewOrder<MineOrder>();
    mine.MaxJumpDistance = 2;
    mine.CollectOwnerMode = GetCollectCargoOwnerMode();
    mine.MaxDuration = mine.GetAIDefaultMaxDuration();
    // The mining goes in first and the sale is queued behind it, so the fleet sells what it has
    // just dug up.
    fleet.EnqueueOrder(mine, true);

    SellCargoOrder& sell = NewOrder<SellCargoOrder>();
    sell.MaxJumpDistance = 4;
    sell.MaxDuration = sell.GetAIDefaultMaxDuration();
    sell.MinBuyPriceMultiplier = 0.05f;
    FleetCommands::Queue(fleet, sell);
}

bool FactionAIBase::TryOrderSellCargo(Fleet& fleet, bool sellEquipment, float lowSpaceThreshold) {
    if (fleet.GetCachedFreeCargoSpace01() >= lowSpaceThreshold) return false;
    SellCargoOrder& order = NewOrder<SellCargoOrder>();
    order.SellEquipment = sellEquipment;
    order.MaxDuration = 800;
    FleetCommands::Queue(fleet, order);
    return true;
}

void FactionAIBase::OrderEquipmentDealerTour(Fleet& fleet) {
    PatrolOrder& tour =
        PatrolRouteCreator::CreatePatrolObjective(*faction, *fleet.GetSector(),
                                                  {.MinSectors = 2,
                                                   .MaxSectors = 2,
                                                   .MaxJumpDistance = 4,
                                                   .ConsiderStationsAsNodes = true,
                                                   .StationNodeChecker = CanEquipmentDealerParkAtStation});
    tour.Priority = OrderPriority::Routine;
    AssignDefaultOrderMaxDuration(tour);
    // The tour is enqueued before the wait, so the dealer travels first and then stays put.
    fleet.EnqueueOrder(tour, true);

    WaitOrder& wait = NewOrder<WaitOrder>();
    wait.WaitTime = GameSettings::Current().EquipmentDealerNodeWaitTime;
    // Twice the waiting time, so the time limit does not cut the wait short: a wait of 100 has a
    // limit of 200.
    wait.MaxDuration = 2 * wait.WaitTime;
    wait.Priority = OrderPriority::Routine;
    FleetCommands::Queue(fleet, wait);
}

bool FactionAIBase::CanEquipmentDealerParkAtStation(const Unit& station) {
    return station.GetFaction()->factionType != FactionType::Bandit;
}

void FactionAIBase::OrderEscort(Fleet& fleet) {
    const Ref<Fleet> charge = GetFleetToEscort(fleet);
    // With nobody to protect the fleet gets no order and stays idle, so a later idle check tries
    // again.
    if (!charge) return;
    OrderFleetToProtectFleet(fleet, *charge);
    ++DebugCounters().NumTimesFleetsOrderedToEscortFleet;
}

// Gives each charge at most one escort, taking the first fleet in the faction's list that
// qualifies and has none.
Ref<Fleet> FactionAIBase::GetFleetToEscort(const Fleet& fleet) const {
    std::vector<Ref<Fleet>> others = faction->GetFleets();
    // The asking fleet is removed too, so it cannot escort itself. A charge it already has does
    // not count as taken and may be given to it again.
    std::erase_if(others, [&](Ref<Fleet> other) { return !other || other == fleet || !other->IsValid(); });

    std::set<Ref<Fleet>> escorted;
    // An escort without a charge may add an empty entry to the set. That does no harm, since the
    // candidates below are all real fleets.
    for (const Ref<Fleet> other : others)
        if (other->FleetStrategy == FactionStrategy::Escort) escorted.insert(FleetExtensions::IsEscortingFleet(*other));
    for (const Ref<Fleet> other : others)
        if (FleetCanHaveEscort(*other) && !escorted.contains(other)) return other;
    return {};
}

bool FactionAIBase::FleetCanHaveEscort(const Fleet& fleet) {
    using enum FactionStrategy;
    return fleet.FleetStrategy == Trade || fleet.FleetStrategy == PassengerTransport || fleet.FleetStrategy == Mine;
}

void FactionAIBase::AssignOrdersToScavengeFleet(Fleet& fleet) {
    // Greed 0.5 gives a threshold of 0.4 free space. The caller has already sent off fleets with a
    // tradable load above a tenth of their capacity, so this matters for holds filled with
    // equipment, which is sold here too.
    const float lowSpaceThreshold = Lerp(0.6f, 0.2f, faction->Greed);  // the greedy fill their holds further
    if (TryOrderSellCargo(fleet, true, lowSpaceThreshold)) return;
    // Short-circuiting sets the order of preference: a distress call first, then a recent wreck,
    // and roaming when neither yields an order.
    if (TryOrderScavengerFleetToRespondToDistressCall(fleet) || TryOrderScavengerToRecentlyDestroyedShip(fleet)) return;
    AssignScavengerOrders(fleet);
}

void FactionAIBase::AssignScavengerOrders(Fleet& fleet) {
    ScavengeOrder& order = NewOrder<ScavengeOrder>();
    order.CollectOwnerMode = GetCollectCargoOwnerMode();
    order.MaxDuration = Random::Range(120.f, 180.f);
    order.Priority = OrderPriority::Roam;
    FleetCommands::Queue(fleet, order);
}

bool FactionAIBase::TryOrderScavengerFleetToRespondToDistressCall(Fleet& fleet) {
    const std::optional<size_t> index = GetRespondableDistressCallForScavenge(fleet);
    if (!index) return false;
    // The call is taken by its index straight after the search, while that index still points at
    // the same entry.
    const DistressCall call = TakeDistressCall(*index);
    OrderFleetToScavengerInSector(fleet, *call.sector, call.SectorPosition);
    return true;
}

bool FactionAIBase::TryOrderScavengerToRecentlyDestroyedShip(Fleet& fleet) {
    for (const SectorResult& near :
         SectorFinder::FindNavigableDiscoveredSectorsWithinJumpDistanceOf(*fleet.GetSector(), 2, *faction, false)) {
        // The first sector in the result that has any wreck wins, even if a later one holds a
        // fresher wreck.
        const auto& wrecks = engine->GetDestroyedUnitInfoController().GetDestroyedInSector(*near.sector);
        if (wrecks.empty()) continue;
        const DestroyedUnitInfo wreck = BestOf(wrecks, [](const DestroyedUnitInfo& info) {
            // Up to 240 seconds of chance are added to each time. A wreck 100 seconds older than
            // the newest can still win, but one more than 240 seconds older cannot.
            return info.TimeOfDestruction + WreckAgeFuzzSeconds * Random::Value();
        });
        OrderFleetToScavengerInSector(fleet, *near.sector, wreck.SectorPosition);
        return true;
    }
    return false;
}

void FactionAIBase::OrderFleetToScavengerInSector(Fleet& fleet, Sector& sector,
                                                  std::optional<Vector3> customSectorPosition) {
    ScavengeOrder& order = NewOrder<ScavengeOrder>();
    order.TargetSector = sector;
    order.CollectOwnerMode = GetCollectCargoOwnerMode();
    order.MaxDuration = 600;
    order.Priority = OrderPriority::Routine;
    // Replaces the present orders instead of queueing behind them, since the wreck or the call may
    // not wait.
    FleetCommands::Replace(fleet, order);

    // The position belongs to the running order and not to the order itself, so it can be set just
    // after the replacement, and just if the scavenge order has started. Otherwise the fleet still
    // has the sector to go to.
    const auto running = fleet.GetActiveOrder().As<ActiveScavengeOrder>();
    if (running && customSectorPosition) running->SetRoamSectorLocalPosition(customSectorPosition);
}

CollectCargoOwnerMode FactionAIBase::GetCollectCargoOwnerMode() const {
    return GetCollectCargoOwnerMode(faction->Virtue);
}

// Three bands of virtue: at the upper threshold or above, fleets take their own or unowned cargo;
// between the two, hostile cargo as well; below the lower one, anybody's. The lower threshold must
// stay beneath the upper or the middle band vanishes.
CollectCargoOwnerMode FactionAIBase::GetCollectCargoOwnerMode(float virtue) {
    if (virtue >= StealHostilesCargoVirtueThreshold) return CollectCargoOwnerMode::OwnedOrNoFaction;
    return virtue < StealCargoVirtueThreshold ? CollectCargoOwnerMode::AnyOwnership
                                              : CollectCargoOwnerMode::OwnedNoFactionOrHostile;
}

void FactionAIBase::AssignOrdersToWarFleet(Fleet& fleet) {
    // A call for help comes before all chance rolls, so an aggressive faction still answers it.
    if (TryOrderNavalGroupToRespondToDistressCall(fleet)) {
        ++DebugCounters().NumTimesEmpireRespondedToDistressCall;
        return;
    }
    // The two factors multiply: a stance of 0.5 and a probability of 0.2 make an attack chance of
    // 0.1.
    const float attackChance =
        aiSettings->OffensiveStance * GameSettings::Current().gameplaySettings->ProbabilityOfEmpireRandomAttack;
    if (!TryOrderFleetToDefendOrAttack(fleet, attackChance)) OrderPatrol(fleet);
}

bool FactionAIBase::TryOrderFleetToDefendOrAttack(Fleet& fleet, float attackChance) {
    // Defence is tried with a chance of one minus the stance, so a stance of 0.7 looks for
    // something to defend about 30% of the time. If that is skipped or finds nothing, the attack
    // roll follows.
    if (!Random::Chance(aiSettings->OffensiveStance) && TryOrderFleetToDefend(fleet)) return true;
    if (!Random::Chance(attackChance) || !TryOrderFleetToAttack(fleet)) return false;
    // Reached after an attack order was really given, so failed attempts are not counted.
    CountLaunchedAttack(faction->factionType);
    return true;
}

FactionAIPatrolSettings& FactionAIBase::GetPatrolSettingsOrDefault() const {
    // The faction's own patrol settings win. The global ones are dereferenced without a test, so
    // they must be present for factions that have none.
    return aiSettings->PatrolSettings ? *aiSettings->PatrolSettings : *Faction::GetFactionSettings().AIPatrolSettings;
}

PatrolRouteOptions FactionAIBase::GetPatrolRouteOptions() const {
    const FactionAIPatrolSettings& settings = GetPatrolSettingsOrDefault();
    return {.MinSectors = settings.MinPatrolScenes,
            .MaxSectors = settings.MaxPatrolScenes,
            .MinNodesInSector = settings.MinPatrolNodesInSector,
            .MaxNodesInSector = settings.MaxPatrolNodesInSector,
            .ConsiderStationsAsNodes = true};
}

void FactionAIBase::OrderPatrol(Fleet& fleet) {
    PatrolRouteOptions options = GetPatrolRouteOptions();
    // A negative limit on the fleet means none was set, and the patrol then uses 3 jumps.
    options.MaxJumpDistance = fleet.Settings->MaxJumpDistance < 0 ? 3 : fleet.Settings->MaxJumpDistance;
    Sector& start = *fleet.GetHomeSectorOrCurrent();

    // A faction that controls no sectors has no border to follow, so it patrols inland. The others
    // do so in about one case in five.
    const bool staysInland = faction->GetControlledSectorCount() == 0 || Random::Chance(ChanceOfInlandPatrol);
    const Ref<PatrolOrder> patrol = staysInland ? PatrolRouteCreator::CreatePatrolObjective(*faction, start, options)
                                                : BorderPatrolRouteCreator::TryCreate(*faction, start, options);
    // A route needs at least two nodes to be a patrol. A shorter one was created but not queued,
    // so no fleet owns it and it is destroyed here. The border route may also be null, and then
    // the fleet gets no order.
    if (patrol && patrol->GetNodeCount() > 1)
        QueuePatrol(fleet, *patrol);
    else if (patrol)
        Destroy(patrol->GetObject());
}

// Starts from the sector the fleet is in, unlike OrderPatrol, which prefers the home sector. The
// sector counts still come from the patrol settings.
void FactionAIBase::OrderPatrolAwayFromStations(Fleet& fleet, int minNodes, int maxNodes, int maxJumps) {
    PatrolRouteOptions options = GetPatrolRouteOptions();
    options.MinNodesInSector = minNodes;
    options.MaxNodesInSector = maxNodes;
    options.MaxJumpDistance = maxJumps;
    options.ConsiderStationsAsNodes = false;
    QueuePatrol(fleet, PatrolRouteCreator::CreatePatrolObjective(*faction, *fleet.GetSector(), options));
}

void FactionAIBase::QueuePatrol(Fleet& fleet, PatrolOrder& patrol) {
    patrol.Priority = OrderPriority::Routine;
    AssignDefaultOrderMaxDuration(patrol);
    FleetCommands::Queue(fleet, patrol);
}

// Looks at one fleet per due check and moves round the list, so the cost is spread over time. With
// five fleets a full round takes five checks, each one to two times the base interval after the
// last.
void FactionAIBase::RepairFleets() {
    // The clock first: it is asked every frame, and is mostly not yet due.
    if (Time::Now() <= nextCheckForRepairsTime) return;
    const auto& fleets = faction->GetFleets();
    // Leaves the clock untouched, so a faction without fleets looks again on the next call.
    if (fleets.empty()) return;
    nextCheckForRepairsTime = Time::Now() + Random::Range(CheckForRepairsFrequency, 2 * CheckForRepairsFrequency);
    // Stepping and wrapping in one place also keeps the index in range when the list has shrunk
    // since the last check.
    if (++repairFleetIndex >= std::ssize(fleets)) repairFleetIndex = 0;

    const Ref<Fleet> fleet = fleets[repairFleetIndex];
    if (!fleet || !fleet->IsValid()) return;
    // A cheap first filter on cached values: at a maximum of 1000, a health of 790 counts as worn
    // and 800 does not. A fleet without shields compares 0 with 0 and is not worn on that account.
    const bool isWorn = fleet->GetCachedHealth() < RepairCheckThreshold * fleet->GetCachedMaxHealth() ||
                        fleet->GetCachedShieldHealth() < RepairCheckThreshold * fleet->GetCachedMaxShieldHealth();
    if (isWorn) TryRepairFleet(*fleet);
}

bool FactionAIBase::TryRepairFleet(Fleet& fleet) {
    // The tests run from left to right, so the evaluation and the search for a repair place are
    // reached just for a fleet that may be ordered. While hire information for mercenaries is
    // present no repair is ordered.
    return CanOrderFleet(fleet) && !mercenaryHireInfo && CanRepairFleet(fleet) &&
           FactionAIRepairer::EvaluateFleetNeedsRepair(*faction, fleet) &&
           FactionAIRepairer::RepairFleet(fleet, *this, false);
}

void FactionAIBase::RearmFleets() {
    // Stops the build if the rearmer would straddle a 64-byte boundary, counted from the start of
    // the object. Adding or reordering fields in front of it can trigger this.
    static_assert(offsetof(FactionAIBase, fleetRearmer) % 64 + sizeof(FactionAIRearmer) <= 64);
    // The cooldown is a point in scenario time, not a length, so it must be compared with the
    // scenario clock and not with Time::Now.
    if (rearmCooldownTime < engine->ScenarioElapsedTime) fleetRearmer.Update(Time::Delta());
}

bool FactionAIBase::CanRepairFleet(const Fleet& fleet) const { return fleet.IsMobile(); }

bool FactionAIBase::CanRearmFleet(const Fleet& fleet) const { return fleet.IsMobile(); }

// Looks through the fleet's orders of this kind, so a repair that is still waiting its turn can
// count as well as one under way.
bool FactionAIBase::DoesFleetHaveRepairOrder(const Fleet& fleet) {
    return !FleetCommands::GetOrders<RepairFleetOrder>(fleet).empty();
}

bool FactionAIBase::DoesFleetHaveRearmOrder(const Fleet& fleet) {
    return !FleetCommands::GetOrders<RearmOrder>(fleet).empty();
}
