/*
 * Decides whether the player may refit a unit on the spot; a null unit gives false.
 */
#include "Engine/UnitComponents/ComponentUpgradeHelper.h"

#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

bool ComponentUpgradeHelper::CanUpgradeUnit(Ref<Unit> unit) {
    return unit && unit->IsOwnedByPlayer() && UnitExtensions::IsStation(*unit) &&
           !unit->IsUnderConstructionOrDismantling();
}
