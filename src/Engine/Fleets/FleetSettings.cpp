#include "Engine/Fleets/FleetSettings.h"

DESCRIBE(FleetSettings) {
    schema.Fields(FIELD(NotifyWhenOrderComplete), FIELD(NotifyWhenScannedHostile), FIELD(NotifyWhenAbandonedUnitFound),
                  FIELD(NotifyWhenAbandonedCargoFound), FIELD(AllowCombatInterception), FIELD(AllowAttack),
                  FIELD(Aggression), FIELD(TargetInterceptionLowerDistance), FIELD(TargetInterceptionUpperDistance),
                  FIELD(PreferCloak), FIELD(PreferToDock), FIELD(MaxJumpDistance), FIELD(DestroyWhenNoPilots),
                  FIELD(FormationTightness), FIELD(CargoCollectionPreference));
}
