#pragma once

#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"

// The running orders that keep a fleet on the move. Only a patrol that is not looping ever completes by itself.

class ActivePatrolOrder : public ActiveFleetOrder {
    COMPONENT(ActivePatrolOrder, ActiveFleetOrder)

public:
    Ref<PatrolOrderBase> PatrolObjective;
    int NodeIndex = 0;
    int StartNodeIndex = 0;
    int PathDirection = 1;  // +1 or -1

    bool IsValid() const override;
    // The check at every turn counts the nodes through a virtual call on the objective, whose vtable pointer lies in
    // the objective's first line, apart from the fields that the fleet asks for.
    void RequestTargetRecords() const override;
    void OnNodeChanged();

protected:
    void onInit() override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;

private:
    void TurnOrWrapAtEnd();
    void FlyFarEnoughInto(const IPatrolPathNode& node);

    int reachedNodeIndex = -1;  // the node last reached, not kept in saves
};

// A running order that flies to one place of its own choosing after another.
class ActiveWanderingOrder : public ActiveFleetOrder {
    COMPONENT(ActiveWanderingOrder, ActiveFleetOrder)

public:
    Ref<Sector> GetCurrentTargetSector() const { return currentTargetSector; }
    void SetCurrentTargetSector(Ref<Sector> value) { currentTargetSector = value; }
    Vector3 GetCurrentTargetSectorPosition() const { return currentTargetSectorPosition; }
    void SetCurrentTargetSectorPosition(Vector3 value) { currentTargetSectorPosition = value; }
    void OnFleetFailedToFindPathToTarget() override { ClearTarget(); }
    virtual void FindNewTarget() = 0;

protected:
    virtual void ClearTarget() { currentTargetSector = {}; }
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;

    Ref<Sector> currentTargetSector;
    Vector3 currentTargetSectorPosition;

private:
    float nextFindTargetTime = 0;
};

class ActiveRoamLocationsOrder : public ActiveWanderingOrder {
    COMPONENT(ActiveRoamLocationsOrder, ActiveWanderingOrder)

public:
    Ref<AutonomousRoamLocationsOrder> AutonomousRoamLocationsObjective;

    void FindNewTarget() override;
};

// Prefers wormholes into the unknown. A place in a sector, while it has one, comes before its wormhole.
class ActiveExploreOrder : public ActiveWanderingOrder {
    COMPONENT(ActiveExploreOrder, ActiveWanderingOrder)

public:
    Ref<ExploreOrder> ExploreObjective;

    Ref<Wormhole> GetCurrentTargetWormhole() const { return currentTargetWormhole; }
    void SetCurrentTargetWormhole(Ref<Wormhole> value) { currentTargetWormhole = value; }
    void FindNewTarget() override;
    void SetTargetToWormhole(Ref<Wormhole> wormhole);
    void SetTargetToRandomPositionInCurrentSector();
    Ref<Wormhole> GetFirstUnexploredWormholeWithTargetInCurrentScene() const;
    Ref<Wormhole> GetAnyDiscoveredWormholeWithTargetInCurrentScene() const;
    void OnFleetEnteredWormhole(Wormhole& wormhole) override;
    float GetBaseTargetInterceptionScoreMultiplier() const override { return 0.1f; }

protected:
    void ClearTarget() override { SetTargetToWormhole({}); }
    void resetTargetPosition() override;

private:
    std::vector<Ref<Wormhole>> GetKnownWormholes() const;

    Ref<Wormhole> currentTargetWormhole;
};

class ActiveExploreSectorOrder : public ActiveFleetOrder {
    COMPONENT(ActiveExploreSectorOrder, ActiveFleetOrder)

public:
    Ref<ExploreSectorOrder> ExploreSectorObjective;

    std::optional<Vector3> GetCurrentTargetSectorPosition() const { return currentTargetSectorPosition; }
    void SetCurrentTargetSectorPosition(std::optional<Vector3> value) { currentTargetSectorPosition = value; }
    void FindNewExplorationTarget();
    void OnFleetFailedToFindPathToTarget() override {}
    float GetBaseTargetInterceptionScoreMultiplier() const override { return 0.1f; }

protected:
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override { FindNewExplorationTarget(); }

private:
    std::optional<Vector3> currentTargetSectorPosition;
};
