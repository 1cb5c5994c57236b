/*
 * Declares the orders that pick up one container, gather loose cargo, mine asteroids or get rid of
 * cargo. They hold only what to look for and where; the work is done by the running form from
 * createActiveFleetOrder. Descriptions are derived from the same fields, and a null target or
 * sector leads to a more general text.
 */
#pragma once

#include "Common/Fleets/CollectCargoOwnerMode.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"

class Asteroid;
class Unit;

// Orders that fill a hold in open space, or empty it.

class CollectCargoOrder : public FleetOrder {
    COMPONENT(CollectCargoOrder, FleetOrder)

public:
    Ref<Unit> TargetUnit;

    // IsRepeatable is not overridden, so this order reports false, unlike the other three here.
    FleetOrderType GetOrderType() const override { return FleetOrderType::CollectCargo; }
    std::string GetDescription() const override;
    std::string GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class ScavengeOrder : public FleetOrder {
    COMPONENT(ScavengeOrder, FleetOrder)

public:
    CollectCargoOwnerMode CollectOwnerMode = CollectCargoOwnerMode::OwnedOrNoFaction;
    float FullCargoThreshold = 0.9f;
    Ref<Sector> TargetSector;  // none for the fleet's own

    FleetOrderType GetOrderType() const override { return FleetOrderType::Scavenge; }
    bool IsRepeatable() const override { return true; }
    // GetDescriptionForFaction is not overridden, so a faction gets this same text with the
    // sector's own name.
    std::string GetDescription() const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class MineOrder : public FleetOrder {
    COMPONENT(MineOrder, FleetOrder)

public:
    Ref<Asteroid> ManualMineTarget;
    float FullCargoThreshold = 0.9f;
    Ref<Sector> TargetSector;  // none for any in range
    CollectCargoOwnerMode CollectOwnerMode = CollectCargoOwnerMode::OwnedOrNoFaction;

    FleetOrderType GetOrderType() const override { return FleetOrderType::Mine; }
    bool IsRepeatable() const override { return true; }
    std::string GetDescription() const override;
    std::string GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const override;
    // Singular only when an asteroid was picked by hand. Both descriptions of this order use it,
    // so they agree on the number.
    std::string PluralizeAsteroid() const { return ManualMineTarget ? "asteroid" : "asteroids"; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class DisposeCargoOrder : public FleetOrder {
    COMPONENT(DisposeCargoOrder, FleetOrder)

public:
    FleetOrderType GetOrderType() const override { return FleetOrderType::DisposeCargo; }
    bool IsRepeatable() const override { return true; }
    // The base's GetDescriptionForFaction forwards to this, so the text is the same with or
    // without a faction.
    std::string GetDescription() const override { return "Dispose cargo"; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};
