/*
 * Declares the rearming orders: a shared base that decides what to buy and where that is allowed,
 * and two variants that differ in how they get their location. The location, the stage and the
 * shortage of credits are held by the service order beneath them, so the accessors here just pass
 * through to it.
 */
#pragma once

#include "Common/Fleets/ActiveRearmFleetOrderState.h"
#include "Engine/Fleets/ActiveOrders/ActiveServiceOrder.h"
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"
#include "Engine/Fleets/RearmHelper.h"
#include "Engine/Fleets/Searches/UnitSearchOperation.h"

// The running orders that buy a fleet ammunition, one kind per ship at each attempt.

class ActiveRearmOrder : public ActiveServiceOrder {
    COMPONENT(ActiveRearmOrder, ActiveServiceOrder)

public:
    Ref<RearmOrder> rearmOrder;

    Ref<Unit> GetCurrentRearmLocation() const { return GetLocation(); }
    // Goes through SetLocation, so a changed value also aims the fleet anew and, when not null,
    // restarts the time-out.
    void SetCurrentRearmLocation(Ref<Unit> value) { SetLocation(value); }
    // The two enums are converted by number, here and in SetState, so their values must stay in
    // step.
    ActiveRearmFleetOrderState GetState() const { return static_cast<ActiveRearmFleetOrderState>(GetStage()); }
    void SetState(ActiveRearmFleetOrderState value) { SetStage(static_cast<Stage>(value)); }
    static bool IsRearmLocationValid(Ref<Unit> unit, Ref<Fleet> localFleet, const std::vector<ShipHullType>& hullTypes,
                                     Faction& localFaction);

protected:
    bool IsLocationValid(Ref<Unit> unit) const override;
    void AttemptService() override;

private:
    std::optional<RearmItem> GetNextPurchase(Unit& unit) const;
};

class ActiveManualRearmOrder : public ActiveRearmOrder {
    COMPONENT(ActiveManualRearmOrder, ActiveRearmOrder)

public:
    Ref<ManualRearmOrder> manualRearmOrder;

    void OnNpcUnableToDockAtNavpoint(NpcPilot& npc, Unit& dock, UnableToDockReason reason) override;

protected:
    void onInit() override;
    void OnLocationNullOrInvalid() override;
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;
};

class ActiveRearmAtNearestOrder : public ActiveRearmOrder {
    COMPONENT(ActiveRearmAtNearestOrder, ActiveRearmOrder)

public:
    // True from StartSearch until tick has collected the result, even if the search itself has
    // finished by then.
    bool IsSearching() const { return searchOperation.has_value(); }
    // An unreachable station is dropped, and the next ticks search again.
    void OnFleetFailedToFindPathToTarget() override { OnLocationNullOrInvalid(); }
    void OnNpcUnableToDockAtNavpoint(NpcPilot& npc, Unit& dock, UnableToDockReason reason) override;

protected:
    void OnUpdate() override;
    void tick(float elapsedTime) override;
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;

private:
    void StartSearch();

    std::optional<RearmAtNearestSearchOperation> searchOperation;
    // Game time, used to space out the searches.
    float lastStartSearchTime = 0;
};
