#include "Engine/Fleets/FleetOrders/PropertyOrders.h"

#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

DESCRIBE(BuildStationOrder) {
    schema.Fields(FIELD(insufficientCreditsMode), FIELD(unitClass), FIELD(sector), FIELD(SectorPosition));
}
DESCRIBE(ClaimUnitOrder) { schema.Fields(FIELD(TargetUnit)); }

std::string BuildStationOrder::GetDescription() const {
    return unitClass ? "Build " + unitClass->GetClassAndSeriesName() + InSector(sector) : "Build station";
}

std::string ClaimUnitOrder::GetDescription() const {
    return TargetUnit ? "Claim " + TargetUnit->GetClassAndSeriesName() + InSector(TargetUnit->GetSector())
                      : "Claim unit";
}
