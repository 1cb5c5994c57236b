#include "Engine/Fleets/FleetSettings.h"

#include <cstddef>

// A heap block begins on 16 bytes: what the pilots read lies within one 16 of them, and so within one cache line.
static_assert(offsetof(FleetSettings, FormationTightness) / 16 == offsetof(FleetSettings, AllowAttack) / 16 &&
              offsetof(FleetSettings, AllowCombatInterception) / 16 == offsetof(FleetSettings, AllowAttack) / 16);

DESCRIBE(FleetSettings) {
    schema.Fields(FIELD(NotifyWhenOrderComplete), FIELD(NotifyWhenScannedHostile), FIELD(NotifyWhenAbandonedUnitFound),
                  FIELD(NotifyWhenAbandonedCargoFound), FIELD(AllowCombatInterception), FIELD(AllowAttack),
                  FIELD(Aggression), FIELD(TargetInterceptionLowerDistance), FIELD(TargetInterceptionUpperDistance),
                  FIELD(PreferCloak), FIELD(PreferToDock), FIELD(MaxJumpDistance), FIELD(DestroyWhenNoPilots),
                  FIELD(FormationTightness), FIELD(CargoCollectionPreference));
}
