/*
 * Adds to ActiveFleetOrder what these orders need to know between ticks: the objective that holds
 * their settings, and the clocks that end a wait or space out repeated checks.
 */
#pragma once

#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"

// The running orders that wait, dock, undock and go home.

class ActiveWaitOrder : public ActiveFleetOrder {
    COMPONENT(ActiveWaitOrder, ActiveFleetOrder)

public:
    Ref<WaitOrder> WaitObjective;
    double WaitExpiryTime = 0;  // scenario time

    bool IsComplete() const override;
    // A waiting fleet may stay docked or undocked, where the base class would answer Dock.
    DockedPreference GetPreferToDockWhenIdle() const override { return DockedPreference::DontCare; }

protected:
    void onInit() override;
};

class ActiveDockOrder : public ActiveFleetOrder {
    COMPONENT(ActiveDockOrder, ActiveFleetOrder)

public:
    Ref<DockOrder> DockObjective;

    bool IsValid() const override;
    void OnNpcUnableToDockAtNavpoint(NpcPilot& npc, Unit& dock, UnableToDockReason reason) override;
    void OnInvalidBecauseNoDockPermission() { OnInvalid("Denied docking permission"); }

protected:
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;

private:
    // The lowest float lets the first tick ask for permission at once instead of after the
    // interval.
    float lastTimeRequestedDockPermission = std::numeric_limits<float>::lowest();
};

class ActiveUndockOrder : public ActiveFleetOrder {
    COMPONENT(ActiveUndockOrder, ActiveFleetOrder)

public:
    // The base class's Dock would ask idle ships to go back in, against the purpose of this order.
    DockedPreference GetPreferToDockWhenIdle() const override { return DockedPreference::Undock; }

protected:
    void tick(float elapsedTime) override;

private:
    // Game time, unlike the scenario time of WaitExpiryTime; 0 lets the first tick check.
    float nextCheckTime = 0;
};

class ActiveReturnToBaseOrder : public ActiveFleetOrder {
    COMPONENT(ActiveReturnToBaseOrder, ActiveFleetOrder)

public:
    Ref<ReturnToBaseOrder> RTBObjective;

    bool IsValid() const override;
    void OnNpcUnableToDockAtNavpoint(NpcPilot& npc, Unit& dock, UnableToDockReason reason) override;

protected:
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;

private:
    // Needs a home base unit as well as the setting; with a home position alone the fleet flies
    // there and stays undocked. It reads the fleet unchecked, so call it only while the order has
    // one.
    bool ShouldDockAtBase() const;
};
