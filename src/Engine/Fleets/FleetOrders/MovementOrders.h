/*
 * Declares the orders that move a fleet to a place, a unit or another fleet, those that dock and
 * undock it, and one that just waits. Each holds its destination and its conditions for arrival as
 * public fields, to be filled in before the running form is made. The targets may be empty, which
 * the descriptions allow for. ProtectOrder builds on MoveToOrder and shares its target, while the
 * others derive straight from the base.
 */
#pragma once

#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Sectors/SectorTarget.h"

class Unit;
class Wormhole;

// Orders that take a fleet somewhere, or in and out of a dock.

class WaitOrder : public FleetOrder {
    COMPONENT(WaitOrder, FleetOrder)

public:
    float WaitTime = 0;  // seconds

    FleetOrderType GetOrderType() const override { return FleetOrderType::Wait; }
    bool IsRepeatable() const override { return true; }
    std::string GetDescription() const override { return "Wait"; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class DockOrder : public FleetOrder {
    COMPONENT(DockOrder, FleetOrder)

public:
    Ref<Unit> TargetDock;

    FleetOrderType GetOrderType() const override { return FleetOrderType::Dock; }
    bool IsRepeatable() const override { return true; }
    // The only text of its own that this order has, as GetDescription is not overridden.
    std::string GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class UndockOrder : public FleetOrder {
    COMPONENT(UndockOrder, FleetOrder)

public:
    FleetOrderType GetOrderType() const override { return FleetOrderType::Undock; }
    // IsRepeatable is left at the base's false, while DockOrder returns true.
    std::string GetDescription() const override { return "Undock"; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class EnterWormholeOrder : public FleetOrder {
    COMPONENT(EnterWormholeOrder, FleetOrder)

public:
    Ref<Wormhole> TargetWormhole;

    FleetOrderType GetOrderType() const override { return FleetOrderType::EnterWormhole; }
    bool IsRepeatable() const override { return true; }
    // Names the wormhole without regard to a faction; the version below falls back to it when no
    // faction is given.
    std::string GetDescription() const override;
    std::string GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class MoveToOrder : public FleetOrder {
    COMPONENT(MoveToOrder, FleetOrder)

public:
    // Empty until set, so test it before reading. ProtectOrder uses this same field for what it
    // guards.
    std::optional<SectorTarget> Target;
    float ArrivalThreshold = 0;
    bool CompleteOnReachTarget = true;  // otherwise the fleet keeps following
    bool MatchTargetOrientation = false;
    // Empty means that no vector was given, which is not the same as a zero vector.
    std::optional<Vector3> PreferredRelativeVectorFromTarget;

    FleetOrderType GetOrderType() const override { return FleetOrderType::MoveTo; }
    bool IsRepeatable() const override { return true; }
    std::string GetDescription() const override { return "Move"; }
    std::string GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

// Stays with the target and fights what threatens it.
class ProtectOrder : public MoveToOrder {
    COMPONENT(ProtectOrder, MoveToOrder)

public:
    // IsOffensive is not overridden, so this order reports false although it may fight.
    // IsRepeatable comes from MoveToOrder as true.
    FleetOrderType GetOrderType() const override { return FleetOrderType::Protect; }
    std::string GetDescription() const override { return "Protect"; }
    std::string GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const override;
    // Objects to a missing target, a target without a sector, and a unit of the same fleet.
    std::string Validate(Fleet& fleet) const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class MoveToSectorOrder : public FleetOrder {
    COMPONENT(MoveToSectorOrder, FleetOrder)

public:
    // May be null, in which case the text becomes "Move to [Unknown sector]".
    Ref<Sector> TargetSector;

    FleetOrderType GetOrderType() const override { return FleetOrderType::MoveToSector; }
    bool IsRepeatable() const override { return true; }
    std::string GetDescription() const override;
    std::string GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class JoinFleetOrder : public FleetOrder {
    COMPONENT(JoinFleetOrder, FleetOrder)

public:
    // Starts at 300, where MoveToOrder starts at 0.
    float ArrivalThreshold = 300;
    Ref<Fleet> TargetFleet;

    FleetOrderType GetOrderType() const override { return FleetOrderType::JoinFleet; }
    std::string GetDescription() const override;
    // Objects to a missing target, to the fleet itself and to a fleet of another faction.
    std::string Validate(Fleet& fleet) const override;

protected:
    // CanBeStackedOn therefore returns false for this order, alone among those in this header.
    bool CanBeStackedOnInternal() const override { return false; }
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class ReturnToBaseOrder : public FleetOrder {
    COMPONENT(ReturnToBaseOrder, FleetOrder)

public:
    FleetOrderType GetOrderType() const override { return FleetOrderType::RTB; }
    bool IsRepeatable() const override { return true; }
    // Takes no target field: the order itself does not say which base is meant.
    std::string GetDescription() const override { return "Return to base"; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class MoveToNearestFriendlyStationOrder : public FleetOrder {
    COMPONENT(MoveToNearestFriendlyStationOrder, FleetOrder)

public:
    bool CompleteOnReachTarget = true;

    FleetOrderType GetOrderType() const override { return FleetOrderType::MoveToNearestFriendlyStation; }
    bool IsRepeatable() const override { return true; }
    // The same text as MoveToOrder gives, so only the type tells the two apart.
    std::string GetDescription() const override { return "Move"; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};
