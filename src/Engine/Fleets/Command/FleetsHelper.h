#pragma once

#include <vector>

#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class Fleet;
class Sector;
class Unit;

// Which of the player's fleets the fleet lists show, and in what order. Opening a fleet on the map and the warning
// about a full fleet are the interface's, in UI/Screens/Orders/FleetsHelper.h.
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

}  // namespace FleetsHelper
