/*
 * Lists the category's schema fields and checks its count limits.
 */
#include "Engine/UnitComponents/ComponentType.h"

DESCRIBE(ComponentType) {
    schema.Fields(FIELD(AllowSell), FIELD(CanBeDamaged), FIELD(CanSetUserPower), FIELD(Description),
                  FIELD(FriendlyName), FIELD(InitialAutoChargeValue), FIELD(MaxCount), FIELD(MinCount),
                  FIELD(RechargePriority));
}

bool ComponentType::AllowsOneMoreThan(int installedCount) const {
    // Tests the count after the addition: with MaxCount 4, 3 passes and 4 fails.
    return installedCount + 1 >= MinCount && installedCount + 1 <= MaxCount;
}
