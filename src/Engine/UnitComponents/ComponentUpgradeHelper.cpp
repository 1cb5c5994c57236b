#include "Engine/UnitComponents/ComponentUpgradeHelper.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Units/Unit.h"

bool ComponentUpgradeHelper::CanUpgradeUnit(Ref<Unit> unit) {
    return unit && unit->IsOwnedByPlayer() && UnitExtensions::IsStation(*unit) && !unit->IsUnderConstructionOrDismantling();
}
