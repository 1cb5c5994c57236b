#pragma once

#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/PropertyOrders.h"

// The running orders that add to a faction's property.

// Flies to the site, pays, and leaves a station there to build itself.
class ActiveBuildStationOrder : public ActiveFleetOrder {
    COMPONENT(ActiveBuildStationOrder, ActiveFleetOrder)

public:
    Ref<BuildStationOrder> buildStationOrder;

    bool IsValid() const override;
    bool ValidateCanBuildAtSectorPosition(std::string& errorMessage) const;

protected:
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;

private:
    void Build();
};

// Flies to an abandoned ship or station and takes it.
class ActiveClaimUnitOrder : public ActiveFleetOrder {
    COMPONENT(ActiveClaimUnitOrder, ActiveFleetOrder)

public:
    Ref<ClaimUnitOrder> claimUnitOrder;

    bool IsValid() const override;
    bool IsComplete() const override;

protected:
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;
};
