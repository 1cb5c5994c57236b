#pragma once

#include "Platform/Scene/Ref.h"

class Unit;

// Where the player may refit a unit.
namespace ComponentUpgradeHelper {

// Whether the player may re-equip the unit where it stands: only a finished station of the player's own.
bool CanUpgradeUnit(Ref<Unit> unit);

}  // namespace ComponentUpgradeHelper
