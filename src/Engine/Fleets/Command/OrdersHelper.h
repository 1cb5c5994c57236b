#pragma once

#include <functional>

#include "Platform/Scene/Component.h"

class ActiveFleetOrder;
class Asteroid;
class AutonomousTradeOrder;
class CargoClass;
class Faction;
class Fleet;
class FleetOrder;
class NewOrderTarget;
class NpcPilot;
class Sector;
class SellCargoOrder;
class Unit;
class UnitClass;
class Wormhole;
struct SectorTarget;

// How the player's ships are commanded, from the order screens and from the engine alike: it finds them pilots and
// fleets, decides what may be ordered, builds the orders and words them.
namespace OrdersHelper {

// Pilots and fleets. A ship takes orders only when an NPC who belongs to a fleet flies it.
Ref<NpcPilot> FindNpcPilot(const Unit& unit);  // the seated one, else any aboard
NpcPilot& FindOrCreateNpc(Unit& unit, bool pilotShip);
Ref<Fleet> FindFleetFromUnit(const Unit& unit);
Fleet& FindOrCreateNpcAndFleet(Unit& unit);
Fleet& FindOrCreateNpcAndFleetAndPilotShip(Unit& unit);
Fleet& CreateAndInitPlayerFleet(Faction& faction, Ref<Sector> sector, Vector3 sectorPosition, const Fleet& prefab);
Fleet& CreateFleetForUnits(Ref<Sector> sector, Vector3 sectorPosition, const std::vector<Ref<Unit>>& units);
void DisbandPlayerFleet(Ref<Fleet> fleet);
void OrderStop(Unit& unit);
void CancelAutoPilot(Unit& unit);
void RemoveAutoPilotController(Ref<NpcPilot> controller);
bool IsPilottedByNpc(const Unit& unit);

// What may be ordered
bool CanPlayerOrderUnit(Ref<Unit> unit);
bool CanStackOrderOn(Ref<Fleet> fleet);
bool CanStackOrderOn(const NewOrderTarget& ordered);
bool CanOrderDockAtTarget(Ref<Unit> unit, Ref<Unit> target);
bool CanOrderDockAtTarget(Ref<Fleet> fleet, Ref<Unit> target);
bool CanOrderDockAtTarget(const NewOrderTarget& ordered, Ref<Unit> target);
bool CanOrderRepairAtTarget(Ref<Unit> unit, Ref<Unit> target);
bool CanOrderRepairAtTarget(const NewOrderTarget& ordered, Ref<Unit> target);
bool CanOrderRearmAtTarget(Ref<Unit> unit, Ref<Unit> target);
bool CanOrderRearmAtTarget(const NewOrderTarget& ordered, Ref<Unit> target);
bool CanOrderAttackTarget(Ref<Unit> target, Ref<Unit> unit);  // hostile or not
bool CanOrderAttackTarget(const NewOrderTarget& ordered, Ref<Unit> target);
bool CanOrderCollectTarget(Ref<Unit> unit, Ref<Unit> target);
bool CanOrderCollectTarget(const NewOrderTarget& ordered, Ref<Unit> target);
bool CanOrderProtectTarget(Ref<Fleet> fleet, Ref<Unit> target);
bool CanOrderProtectTarget(const NewOrderTarget& ordered, Ref<Unit> target);
bool CanFleetFollowTarget(const NewOrderTarget& ordered, Ref<Unit> target);
std::vector<Ref<Sector>> GetPlayerUniverseMapPickableSectors();
std::vector<Ref<Sector>> GetPlayerUniverseMapPickableSectorsWithEnabledNavigation();

// Who a builder gives its order to: one fleet, or the fleets of an order target, which are made for its lone ships.
class Recipients {
public:
    Recipients(Fleet& fleet);
    Recipients(const NewOrderTarget& ordered) : target(&ordered) {}

    // `isFit` sifts the fleets of an order target; a fleet that is named outright always gets the order.
    std::vector<Ref<Fleet>> GetFleets(bool (*isFit)(const Fleet&) = nullptr) const;

private:
    Ref<Fleet> single;
    const NewOrderTarget* target = nullptr;
};

// Giving orders. With `stack` the order waits behind the fleet's others; without, it replaces them.
template <class Order>
using OrderSetup = std::function<void(Order&)>;

void SetFleetOrder(Fleet& fleet, FleetOrder& order, bool stack);
void StopGroupOrderFromTimingOut(const Unit& unit);

void OrderMoveToSector(Recipients fleets, Ref<Sector> sector, bool stack);
void OrderMoveToSectorTarget(Recipients fleets, SectorTarget target, bool stack);
void OrderFollowTarget(Recipients fleets, Unit& target, bool stack);
void OrderEnterWormhole(Recipients fleets, Ref<Wormhole> wormhole, bool stack);
void OrderDockAtTarget(Recipients fleets, Ref<Unit> target, bool stack);
void OrderUndock(Recipients fleets, bool stack);
void OrderReturnToBase(Fleet& fleet, bool stack);
void OrderReturnToBase(const NewOrderTarget& ordered, bool stack);
void OrderMergeWithFleet(Recipients fleets, Ref<Fleet> targetFleet, bool stack);
void OrderExplore(Recipients fleets, bool stack);
void OrderExploreSector(Recipients fleets, Ref<Sector> sector, bool stack);
void OrderPatrol(Recipients fleets, const std::vector<SectorTarget>& route, bool isLoop, bool repeat, bool stack);
void OrderAttackUnit(Recipients fleets, Unit& target, bool stack);
void OrderProtectTarget(Recipients fleets, const SectorTarget& target, bool stack);

void OrderMineAsteroids(Fleet& fleet, bool stack, Ref<Asteroid> manualTarget, Ref<Sector> targetSector);
void OrderMineAsteroids(const NewOrderTarget& ordered, bool stack, Ref<Sector> targetSector);
void OrderMineAsteroid(const NewOrderTarget& ordered, Unit& asteroid, bool stack);
void OrderScavenge(Recipients fleets, Ref<Sector> sector, bool stack);
void OrderCollectCargo(Recipients fleets, Ref<Unit> cargo, bool stack);
void OrderManualTrade(Recipients fleets, Unit& buyLocation, Unit& sellLocation, Ref<CargoClass> cargoClass, bool stack);
void OrderAutonomousTrade(Recipients fleets, bool stack, const OrderSetup<AutonomousTradeOrder>& setup = {});
void OrderSellCargo(Recipients fleets, bool stack, const OrderSetup<SellCargoOrder>& setup = {});
void OrderTransportPassengers(Recipients fleets, bool stack);
void OrderClaimUnit(Recipients fleets, Ref<Unit> unit, bool stack);
// Takes the station's price from the faction at once, whatever its balance.
void OrderBuildStation(Fleet& fleet, UnitClass& unitClass, Ref<Sector> sector, Vector3 sectorPosition, bool stack);

void OrderRepairAtNearest(Recipients fleets, bool stack);
void OrderRepairAt(Recipients fleets, Ref<Unit> location, bool stack);
void OrderWaitForAutoRepair(Recipients fleets, bool stack);
void OrderRearmAtNearest(Recipients fleets, float equipmentUsage, bool stack);
void OrderRearmAt(Recipients fleets, Ref<Unit> location, float equipmentUsage, bool stack);

// Texts; those of an order are empty without one.
std::string GetOrdersTextAndFleetStatus(const Unit& unit, Ref<Faction> localFaction);
std::string GetOrdersTextAndFleetStatus(Ref<Fleet> fleet, Ref<Faction> localFaction);
std::string GetActiveOrderTextWithQueuedCount(Ref<ActiveFleetOrder> order, Ref<Faction> localFaction);
std::string GetActiveOrderText(Ref<Fleet> fleet);
std::string GetActiveOrderText(Ref<ActiveFleetOrder> order);
std::string GetFleetOrderText(Ref<FleetOrder> order, Ref<Faction> faction, Ref<Sector> currentSector);
std::string GetQueuedOrdersText(Ref<Fleet> fleet);

int GetQueueOrderCount(Ref<Fleet> fleet);
int GetQueueOrderCount(const Unit& unit);
bool HasFleetGotStatusToDisplay(Ref<Fleet> fleet);
bool HasFleetGotStatusToDisplay(const Unit& unit);
Ref<ActiveFleetOrder> GetFleetCurrentOrder(const Unit& unit);
Ref<FleetOrder> GetGroupCurrentOrNextObjective(const Unit& unit);
bool DoesUnitHaveOrders(const Unit& unit);  // a running one

}  // namespace OrdersHelper
