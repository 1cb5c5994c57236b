#pragma once

#include "Platform/Scene/Ref.h"

class Fleet;
class Sector;
class Unit;

// What the fleet lists show.
namespace FleetsHelper {

bool ShouldShowFleet(Ref<Fleet> fleet, bool showSingleShips);
bool PlayerHasAnyVisibleFleets(bool includeSingleShips);
std::vector<Ref<Fleet>> GetPlayerFleets(bool includeSingleShips);  // in the faction's own order
// Nearest first, then the smallest, then by name. The player must have a ship.
std::vector<Ref<Fleet>> GetOrderedPlayerFleets(bool includeSingleShips);
// Jumps count 20000 each; within one sector it is the straight distance to the position.
float GetDistanceOfFleetFromLocalUnit(const Fleet& fleet, Ref<Sector> localSector, Vector3 localPosition);
bool ShouldShowFleetContextMenu(Ref<Fleet> fleet);
bool ShouldShowFleetContextMenu(const Unit& unit);
void ViewFleet(Fleet& fleet);  // on the sector map
void TooManyShipsInFleetMessage();

}  // namespace FleetsHelper
