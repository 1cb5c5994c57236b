/*
 * Defines two orders that differ in what they pursue, one unit or a whole fleet, and that plug
 * into the same base through hooks for start, tick and course. The order against a unit carries
 * extra state for a target that docks or changes owner, while the one against a fleet keeps just
 * its target. In both, SetTarget also renews the course when the target changes.
 */
#pragma once

#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"

// The running orders that chase an enemy. They fire no shot: they lead the fleet there and name its targets.

// While its target hides in a dock, the fleet prowls around that.
class ActiveAttackTargetOrder : public ActiveFleetOrder {
    COMPONENT(ActiveAttackTargetOrder, ActiveFleetOrder)

public:
    Ref<AttackTargetOrder> AttackTargetObjective;

    Ref<Unit> GetTarget() const { return targetUnit; }
    void SetTarget(Ref<Unit> value);
    Ref<Faction> GetOriginalTargetFaction() const { return originalTargetFaction; }
    // Replaces the faction that onInit noted, and with it the baseline for ending the order on a
    // change of hands.
    void SetOriginalTargetFaction(Ref<Faction> value) { originalTargetFaction = value; }
    bool IsTargetDocked() const;

    // Asks only whether there is a target; its destruction is left to IsComplete, which is also
    // true without one.
    bool IsValid() const override { return static_cast<bool>(targetUnit); }
    bool IsComplete() const override;
    bool CanFleetAttack() const override { return true; }
    bool CanFleetIntercept() const override { return true; }
    bool RequestInterception(NpcPilot& requestor, Unit& target, float distance, float targetScore,
                             bool priorityTarget) override;
    float GetAdditionalCombatTargetPriority(Unit& combatTarget) const override;
    void AddSpecificTargets(std::vector<AISpecificTarget>& targets) const override;
    float ScoreCargoToCollect(Ref<NpcPilot> pilot, Unit& cargoUnit, CargoClass& cargoClass, int availableQuantity,
                              CargoOwnership cargoOwnership) const override;

protected:
    void onInit() override;
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;

private:
    void AssignRandomPositionNearDockedTarget();

    Ref<Unit> targetUnit;
    Ref<Faction> originalTargetFaction;
    // In the coordinates of the target's sector. Empty until the fleet first comes near the dock.
    std::optional<Vector3> currentDockSectorPosition;
};

class ActiveAttackFleetOrder : public ActiveFleetOrder {
    COMPONENT(ActiveAttackFleetOrder, ActiveFleetOrder)

public:
    Ref<AttackFleetOrder> AttackGroupObjective;

    Ref<Fleet> GetTarget() const { return target; }
    void SetTarget(Ref<Fleet> value);

    bool IsValid() const override;
    // Losing the target fleet counts as completion, so this order has no separate test for
    // victory.
    bool IsComplete() const override { return !IsValid(); }
    bool CanFleetAttack() const override { return true; }
    bool CanFleetIntercept() const override { return true; }
    void AddSpecificTargets(std::vector<AISpecificTarget>& targets) const override;

protected:
    void onInit() override;
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;

private:
    Ref<Fleet> target;
};
