#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class Fleet;
class Sector;
class NewOrderTarget;
class Unit;
struct SectorTarget;

// Decides what the player may order, and gives the orders.
namespace OrdersHelper {

bool IsPilottedByNpc(const Unit& unit);
Ref<Fleet> CreateAndInitPlayerFleet(Faction& faction, Sector& sector, Vector3 sectorPosition, const Fleet& fleetPrefab);
bool CanPlayerOrderUnit(Ref<Unit> orderedUnit);
bool CanOrderDockAtTarget(Ref<Unit> orderedUnit, Ref<Unit> targetUnit);

Ref<Fleet> FindOrCreateNpcAndFleetAndPilotShip(Unit& unit);
void DisbandPlayerFleet(Ref<Fleet> fleet);

// An order that is not stacked replaces the present ones.
void OrderDockAtTarget(NewOrderTarget& newOrderTarget, Unit& targetUnit, bool stack);
void OrderMoveToSectorTarget(NewOrderTarget& newOrderTarget, const SectorTarget& sectorTarget, bool stack);
void OrderMoveToSectorTarget(Fleet& fleet, const SectorTarget& sectorTarget, bool stack);

}  // namespace OrdersHelper
