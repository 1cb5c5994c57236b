/*
 * Lists the attack orders' fields for their schemas and words an attack on a unit as a given
 * faction knows that unit.
 */
#include "Engine/Fleets/FleetOrders/AttackOrders.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Units/Unit.h"

DESCRIBE(AttackTargetOrder) {
    schema.Fields(FIELD(TargetUnit), FIELD(AttackPriority), FIELD(CompleteWhenNotHostile),
                  FIELD(CompleteWhenChangedFaction));
}
DESCRIBE(AttackFleetOrder) { schema.Fields(FIELD(Target), FIELD(AttackPriority)); }
DESCRIBE(AutonomousBountyHunterOrder) {}

std::string AttackTargetOrder::GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const {
    // Without a faction or a target, the text falls back to the plain "Attack".
    return faction && TargetUnit ? "Attack " + GetKnownName(*faction, currentSector, *TargetUnit) : GetDescription();
}
