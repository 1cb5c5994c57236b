#pragma once

#include "Common/Fleets/InsufficientCreditsMode.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"

class Fleet;
class Unit;
class UnitClass;

// Orders that add to a faction's property.

class BuildStationOrder final : public FleetOrder {
    COMPONENT(BuildStationOrder, FleetOrder)

public:
    // The order the fleet is carrying out when it is one to build a station, else none.
    static Ref<BuildStationOrder> RunningIn(const Fleet& fleet);

    InsufficientCreditsMode insufficientCreditsMode = InsufficientCreditsMode::Wait;
    Ref<UnitClass> unitClass;
    Ref<Sector> sector;
    Vector3 SectorPosition;

    FleetOrderType GetOrderType() const override { return FleetOrderType::BuildStation; }
    bool CanSpendCredits() const override { return true; }
    std::string GetDescription() const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class ClaimUnitOrder : public FleetOrder {
    COMPONENT(ClaimUnitOrder, FleetOrder)

public:
    Ref<Unit> TargetUnit;

    FleetOrderType GetOrderType() const override { return FleetOrderType::ClaimUnit; }
    std::string GetDescription() const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};
