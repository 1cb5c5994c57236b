#include "Engine/UnitComponents/ComponentUpgradeHelper.h"

bool ComponentUpgradeHelper::CanUpgradeUnit(Ref<Unit> unit) {
    return unit && unit->IsOwnedByPlayer() && UnitExtensions::IsStation(*unit) && !unit->IsUnderConstructionOrDismantling();
}
