#include "Engine/Fleets/FleetOrders/PropertyOrders.h"

#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

DESCRIBE(BuildStationOrder) {
    schema.Fields(FIELD(insufficientCreditsMode), FIELD(unitClass), FIELD(sector), FIELD(SectorPosition));
}
DESCRIBE(ClaimUnitOrder) { schema.Fields(FIELD(TargetUnit)); }

Ref<BuildStationOrder> BuildStationOrder::RunningIn(const Fleet& fleet) {
    const Ref<ActiveFleetOrder> running = fleet.GetActiveOrder();
    const Ref<FleetOrder> order = running ? running->GetFleetOrder() : nullptr;
    // No other class gives this type and none derives from this one, so the type tells it without a cast's walk of
    // the class tree (asked of every fleet each time a faction counts its builders).
    return order && order->GetOrderType() == FleetOrderType::BuildStation ? static_cast<BuildStationOrder*>(order.Get())
                                                                          : nullptr;
}

std::string BuildStationOrder::GetDescription() const {
    return unitClass ? "Build " + unitClass->GetClassAndSeriesName() + InSector(sector) : "Build station";
}

std::string ClaimUnitOrder::GetDescription() const {
    return TargetUnit ? "Claim " + TargetUnit->GetClassAndSeriesName() + InSector(TargetUnit->GetSector())
                      : "Claim unit";
}
