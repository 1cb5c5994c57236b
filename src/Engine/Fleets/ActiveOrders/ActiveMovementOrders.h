/*
 * Declares orders that hold a reference to an objective, which says what is wanted, and, where
 * needed, the progress made on it. They plug into ActiveFleetOrder: resetTargetPosition aims the
 * fleet, tick and the arrival hook move the order on, and OnComplete or OnInvalid ends it. The
 * objective has to be set before these hooks run, since they read it unchecked. Protecting reuses
 * the targeting of moving to a target.
 */
#pragma once

#include "Common/Fleets/EnterWormholeState.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/Searches/MoveToNearestFriendlyStationSearch.h"

class SectorObject;

// The running orders that take a fleet to a place, an object or another fleet.

class ActiveMoveToOrder : public ActiveFleetOrder {
    COMPONENT(ActiveMoveToOrder, ActiveFleetOrder)

public:
    Ref<MoveToOrder> MoveToObjective;

    bool IsValid() const override;
    void RequestTargetRecords() const override;
    void RequestTargetEntries() const override;
    void RequestTargetObjects() const override;
    Vector3 GetRelativePositionFromTarget(Ref<SectorObject> targetObject) const;  // the same for one fleet each time
    bool IsTargetSectorExcludedFromNavigation() const;

protected:
    void onInit() override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;
};

// Follows its target for good, and fights whatever attacks it.
class ActiveProtectOrder : public ActiveMoveToOrder {
    COMPONENT(ActiveProtectOrder, ActiveMoveToOrder)

public:
    // The inherited methods read MoveToObjective and those of this class read this field, so both
    // have to be set.
    Ref<ProtectOrder> ProtectObjective;

    bool CanFleetAttack() const override { return true; }
    bool CanFleetIntercept() const override { return true; }
    bool RequestInterception(NpcPilot& requestor, Unit& target, float distance, float targetScore,
                             bool priorityTarget) override;
    float GetAdditionalCombatTargetPriority(Unit& combatTarget) const override;
    // Failing to dock neither ends nor changes the order; the empty body keeps the base's handling
    // from running.
    void OnNpcUnableToDockAtNavpoint(NpcPilot&, Unit&, UnableToDockReason) override {}
    Ref<Unit> GetProtectedUnit() const;
    Ref<Fleet> GetProtectedFleet() const;
    Ref<Unit> GetDockableTargetUnit() const;

protected:
    void resetTargetPosition() override;
    // Arrival means nothing to an escort: without this override the inherited one could complete
    // the order.
    void onFleetReachedTarget() override {}

private:
    bool TryResetTargetToDock();
};

class ActiveMoveToSectorOrder : public ActiveFleetOrder {
    COMPONENT(ActiveMoveToSectorOrder, ActiveFleetOrder)

public:
    Ref<MoveToSectorOrder> moveToSectorOrder;

    bool IsValid() const override;
    bool IsTargetSectorExcludedFromNavigation() const;

protected:
    void onInit() override;
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    // Arrival at the navigation target completes the order too, even if tick has not yet seen
    // every ship in the sector.
    void onFleetReachedTarget() override { OnComplete(false); }
};

class ActiveEnterWormholeOrder : public ActiveFleetOrder {
    COMPONENT(ActiveEnterWormholeOrder, ActiveFleetOrder)

public:
    Ref<EnterWormholeOrder> EnterWormholeObjective;
    // Goes forward only, from Approach through Enter to Complete; entering the wormhole during
    // Approach skips straight to Complete.
    EnterWormholeState State = EnterWormholeState::Approach;

    bool IsValid() const override;
    bool IsComplete() const override { return State == EnterWormholeState::Complete; }
    void OnFleetEnteredWormhole(Wormhole& wormhole) override;

protected:
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;
};

class ActiveJoinFleetOrder : public ActiveFleetOrder {
    COMPONENT(ActiveJoinFleetOrder, ActiveFleetOrder)

public:
    Ref<JoinFleetOrder> joinFleetOrder;

    bool IsValid() const override;

protected:
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;

private:
    void EndProtectionBy(Fleet& protector);
};

class ActiveMoveToNearestFriendlyStationOrder : public ActiveFleetOrder {
    COMPONENT(ActiveMoveToNearestFriendlyStationOrder, ActiveFleetOrder)

public:
    Ref<MoveToNearestFriendlyStationOrder> MoveToNearestFriendlyStationObjective;

    Ref<Unit> GetTargetStation() const { return targetStation; }
    void SetTargetStation(Ref<Unit> value) { targetStation = value; }
    bool IsTargetStationValid(Ref<Unit> station) const;
    Vector3 GetRelativePositionFromTarget() const;

protected:
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;

private:
    Ref<Unit> targetStation;
    // Present only while a search is under way; tick discards it as soon as the result is taken.
    std::optional<MoveToNearestFriendlyStationSearch> search;
    // Empty until the first reset with a station; from then on the same offset is used.
    std::optional<Vector3> offsetFromTarget;
};
