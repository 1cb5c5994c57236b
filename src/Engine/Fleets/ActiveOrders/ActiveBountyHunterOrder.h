/*
 * Holds the state of a hunter that alternates between searching and pursuing. The quarry, its
 * faction and the search are separate optional parts, so that losing one does not lose the others.
 */
#pragma once

#include <limits>

#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Fleets/Searches/BountyHunterSearchOperation.h"

// Hunts one wanted pilot after another. The hunter's faction is hostile to its quarry's for as long as a hunt lasts.
class ActiveBountyHunterOrder : public ActiveFleetOrder {
    COMPONENT(ActiveBountyHunterOrder, ActiveFleetOrder)

public:
    static constexpr float MinOpinionWithBountySource = -0.1f;
    // Exclusive: at this opinion or above, a pilot's faction is liked too well for a hunt.
    static constexpr float MaxOpinionWithTarget = 0.3f;

    Ref<AutonomousBountyHunterOrder> AutonomousBountyHunterObjective;

    Ref<Person> GetTargetPilot() const { return targetPilot; }
    // Only stores the pilot. Hostility towards the pilot's faction follows on the next tick, if
    // the pilot is a valid target with a bounty.
    void SetTargetPilot(Ref<Person> value) { targetPilot = value; }
    bool IsTargetPilotValid(Ref<Person> pilot) const;
    bool DoesTargetPilotHaveBounty() const;
    void StartSearchForNewTarget();
    void SearchForTargetImmediate();
    void SetHostileToTargetFaction();

    bool CanFleetAttack() const override { return true; }
    bool CanFleetIntercept() const override { return true; }
    void AddSpecificTargets(std::vector<AISpecificTarget>& targets) const override;
    void OnFleetFailedToFindPathToTarget() override { DropTarget(); }

protected:
    void OnUpdate() override;
    void onInit() override;
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;

private:
    void EndHunt();
    void DropTarget();
    void CheckForStolenKill(int targetUnitId);

    Ref<Person> targetPilot;
    Ref<Faction> huntedFaction;  // outlives the quarry, whose death takes its faction along
    // Outlasts the hunt so that a later tick can look up who destroyed the unit.
    std::optional<int> lastKnownTargetPilotUnitUniqueId;
    // Present from the start of a search until its result is taken.
    std::optional<BountyHunterSearchOperation> searchOperation;
    // The lowest float makes the first interval count as long past.
    float lastStartSearchTime = std::numeric_limits<float>::lowest();
};
