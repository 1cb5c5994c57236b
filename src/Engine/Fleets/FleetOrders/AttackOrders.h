/*
 * Declares the orders that send a fleet against one unit, against a whole fleet, or hunting with
 * no target set in the order. Each class keeps its settings in public fields and answers the
 * base's virtual queries with constants. The running form is made in createActiveFleetOrder, which
 * is reached through the base's CreateActiveFleetOrder.
 */
#pragma once

#include "Engine/Fleets/FleetOrders/FleetOrder.h"

class Unit;

// Orders that send a fleet after an enemy.

class AttackTargetOrder : public FleetOrder {
    COMPONENT(AttackTargetOrder, FleetOrder)

public:
    Ref<Unit> TargetUnit;
    float AttackPriority = 40;
    bool CompleteWhenNotHostile = true;
    bool CompleteWhenChangedFaction = true;

    FleetOrderType GetOrderType() const override { return FleetOrderType::AttackTarget; }
    bool IsOffensive() const override { return true; }
    std::string GetDescription() const override { return "Attack"; }
    std::string GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class AttackFleetOrder : public FleetOrder {
    COMPONENT(AttackFleetOrder, FleetOrder)

public:
    Ref<Fleet> Target;
    float AttackPriority = 8;

    // The enum value says group where the class says fleet, so a switch on the type must use
    // AttackGroup.
    FleetOrderType GetOrderType() const override { return FleetOrderType::AttackGroup; }
    bool IsOffensive() const override { return true; }
    std::string GetDescription() const override { return "Attack fleet"; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class AutonomousBountyHunterOrder : public FleetOrder {
    COMPONENT(AutonomousBountyHunterOrder, FleetOrder)

public:
    FleetOrderType GetOrderType() const override { return FleetOrderType::AutonomousBountyHunterObjective; }
    // Three times the base's 1800.
    float GetAIDefaultMaxDuration() const override { return 5400; }
    bool IsRepeatable() const override { return true; }

protected:
    // CanBeStackedOn returns this, so it is false here while the base allows stacking.
    bool CanBeStackedOnInternal() const override { return false; }
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};
