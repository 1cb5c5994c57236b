/*
 * Lists the repair and rearm orders' fields for their schemas and words the two rearm orders that
 * say where the fleet goes.
 */
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Units/Unit.h"

DESCRIBE(RepairFleetOrder) { schema.Fields(FIELD(insufficientCreditsMode)); }
// Lists only the field added here; insufficientCreditsMode is listed by RepairFleetOrder.
DESCRIBE(ManualRepairFleetOrder) { schema.Fields(FIELD(SpecificRepairLocation)); }
DESCRIBE(RepairAtNearestStationOrder) {}
DESCRIBE(WaitForAutoRepairOrder) {
    schema.Fields(FIELD(HullConditionThreshold), FIELD(ShieldConditionThreshold), FIELD(ComponentsConditionThreshold));
}
DESCRIBE(RearmOrder) { schema.Fields(FIELD(insufficientCreditsMode), FIELD(EquipmentUsage)); }
DESCRIBE(ManualRearmOrder) { schema.Fields(FIELD(SpecificRearmLocation)); }
DESCRIBE(RearmAtNearestOrder) {}

std::string ManualRearmOrder::GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const {
    // A location that is in no sector is treated like a missing one and gives the plain "Rearm".
    if (!faction || !SpecificRearmLocation || !SpecificRearmLocation->GetSector()) return GetDescription();
    return "Rearm at " + GetKnownName(*faction, currentSector, *SpecificRearmLocation);
}

std::string RearmAtNearestOrder::GetDescriptionForFaction(Ref<Faction>, Ref<Sector>) const {
    return "Rearm at nearest";
}
