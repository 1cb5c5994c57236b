#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class Fleet;
class Sector;
class Unit;

// Decides what the player may order, and gives the orders.
namespace OrdersHelper {

bool IsPilottedByNpc(const Unit& unit);
Ref<Fleet> CreateAndInitPlayerFleet(Faction& faction, Sector& sector, Vector3 sectorPosition, const Fleet& fleetPrefab);

}  // namespace OrdersHelper
