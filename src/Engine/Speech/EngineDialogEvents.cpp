/*
 * Lists the 29 event references of the component in its schema, in the order in which the class
 * declares them.
 */
#include "Engine/Speech/EngineDialogEvents.h"

DESCRIBE(EngineDialogEvents) {
    // An event added to the class needs an entry here too, or the schema does not know of it. The
    // entries are references, so the id and probability of an event belong to the DialogEvent and
    // not to this list.
    schema.Fields(FIELD(PlayerEnteredOwnedPilottedShip), FIELD(AttackTargetIsDockedEvent), FIELD(AttackedByUnfriendly),
                  FIELD(AttackedByNeutral), FIELD(AttackedByFriendly), FIELD(CargoBayFull), FIELD(CountermeasureDeploy),
                  FIELD(Destroyed), FIELD(DestroyedTarget), FIELD(GotTarget), FIELD(HullDamage),
                  FIELD(InterceptingShip), FIELD(InterceptingStation), FIELD(LostTarget), FIELD(LostTargetCloaked),
                  FIELD(MiningFinished), FIELD(MissileLock), FIELD(PlayerStartDestroyMission), FIELD(ShieldsDown),
                  FIELD(TakeDamage), FIELD(CargoStolenByOther), FIELD(CrashedIntoNpcShip),
                  FIELD(NpcCrashedIntoSuperior), FIELD(OutlawRandomAttack), FIELD(FleetMovingToNewSector),
                  FIELD(FleetReceivedNewOrder), FIELD(FleetRepairOrderComplete), FIELD(MercenarySalesPitch),
                  FIELD(MercenaryHired));
}
