#pragma once

#include <functional>
#include <string>

#include "Platform/Scene/Ref.h"

class Sector;
class Unit;

// Which units may be teleported and where, and the clean-up that the rest of the game needs after a jump.
namespace MoveUtils {

// False with the reason when the unit may not go to that sector.
bool CanMoveUnitToSector(Ref<Unit> targetUnit, const Sector& sector, std::string& errorMessage);
bool CanMoveUnit(const Unit& unit);
bool CanChangeTargetSector(const Unit& unit);
// Fleets aimed at the unit look again; factions that knew a static unit learn where it went.
void OnUnitMoved(Unit& unit, Ref<Sector> previousSector);

}  // namespace MoveUtils
