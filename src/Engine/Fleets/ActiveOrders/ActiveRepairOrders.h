/*
 * Declares the repair orders: a base that pays for repairs at a dock, its manual and
 * nearest-station variants, and a separate order that waits for ships to recover by themselves.
 * The docking ones keep their location and stage in the service order they derive from, while the
 * waiting one derives straight from the fleet order and has neither.
 */
#pragma once

#include "Common/Fleets/ActiveRepairFleetOrderState.h"
#include "Engine/Fleets/ActiveOrders/ActiveServiceOrder.h"
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"
#include "Utils/PriorityQueue.h"

// The running orders that bring a fleet back to full health.

class ActiveRepairFleetOrder : public ActiveServiceOrder {
    COMPONENT(ActiveRepairFleetOrder, ActiveServiceOrder)

public:
    Ref<RepairFleetOrder> RepairGroupObjective;

    Ref<Unit> GetCurrentRepairLocation() const { return GetLocation(); }
    void SetCurrentRepairLocation(Ref<Unit> value) { SetLocation(value); }
    // Converted by number in both directions, so this enum and Stage must keep matching values.
    ActiveRepairFleetOrderState GetRepairState() const { return static_cast<ActiveRepairFleetOrderState>(GetStage()); }
    // A change of stage also clears the mark for insufficient credits and updates whether the
    // order is idle.
    void SetRepairState(ActiveRepairFleetOrderState value) { SetStage(static_cast<Stage>(value)); }
    bool IsRepairLocationValid(Ref<Unit> unit) const;
    static bool UnitRequiresRepair(Unit& unit);

protected:
    // The service order asks this at each tick, so a yard that turns hostile or loses its docking
    // is given up even on the way there.
    bool IsLocationValid(Ref<Unit> unit) const override { return IsRepairLocationValid(unit); }
    void AttemptService() override;
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;

private:
    bool TryPerformRepairs(Unit& unit);  // false when they cannot be paid for
};

class ActiveManualRepairFleetOrder : public ActiveRepairFleetOrder {
    COMPONENT(ActiveManualRepairFleetOrder, ActiveRepairFleetOrder)

public:
    Ref<ManualRepairFleetOrder> ManualRepairGroupObjective;

protected:
    void onInit() override;
    void OnLocationNullOrInvalid() override;
};

class ActiveRepairAtNearestStationOrder : public ActiveRepairFleetOrder {
    COMPONENT(ActiveRepairAtNearestStationOrder, ActiveRepairFleetOrder)

public:
    // Dropping the location makes the next tick start a new search.
    void OnFleetFailedToFindPathToTarget() override { OnLocationNullOrInvalid(); }

protected:
    void tick(float elapsedTime) override;

private:
    void StartSearch();
    Ref<Unit> SearchInSector(Sector& searchSector) const;

    // True from StartSearch until a searched sector yields a location.
    bool isSearching = false;
    // Sectors still to be searched, ranked by negated jump distance.
    PriorityQueue<Ref<Sector>, int> queuedSearchSectors;
};

// Goes nowhere, and completes once the ships have mended themselves.
class ActiveWaitForAutoRepairOrder : public ActiveFleetOrder {
    COMPONENT(ActiveWaitForAutoRepairOrder, ActiveFleetOrder)

public:
    Ref<WaitForAutoRepairOrder> waitForAutoRepairOrder;

    // The thresholds are the lowest acceptable conditions, as fractions where 1 is full.
    static bool DoesUnitNeedRepair(Unit& unit, float hullThreshold, float componentsThreshold, float shieldThreshold);
    bool AnyFleetUnitRequiresRepair() const;
    void OnComplete(bool silent) override;

protected:
    void tick(float elapsedTime) override;

private:
    // Game time before which tick does nothing. Starting at 0 lets the first check happen without
    // waiting out an interval.
    float nextCheckConditionTime = 0;
};
