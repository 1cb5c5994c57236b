/*
 * Declares the patrol orders and the orders that roam or explore. PatrolOrderBase reaches its
 * nodes only through three pure virtual methods, so the search for the nearest node and the
 * running form need not know where the nodes are kept. PatrolOrder answers them from its own list
 * and PatrolPathOrder from a shared path object. The roaming and exploring orders stand apart and
 * derive straight from FleetOrder.
 */
#pragma once

#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/Patrols/AIPatrolPath.h"

// Orders that keep a fleet on the move: patrolling, roaming and exploring.

class PatrolOrderBase : public FleetOrder {
    COMPONENT(PatrolOrderBase, FleetOrder)

public:
    bool IsLooping = true;  // otherwise it may end on turning at its start node
    int PathDirection = 1;

    bool IsOffensive() const override { return true; }
    bool IsRepeatable() const override { return true; }
    std::string GetDescription() const override { return "Patrol"; }
    virtual bool IsPathALoop() const = 0;
    virtual int GetNodeCount() const = 0;
    // Check the index with IsValidIndex first, as the derived classes do not return a substitute
    // for a bad one.
    virtual const IPatrolPathNode& GetNodeAtIndex(int index) const = 0;
    // With 4 nodes, 0 to 3 pass. The -1 from FindNearestNodeIndex fails, so its result can be
    // tested here.
    bool IsValidIndex(int index) const { return index >= 0 && index < GetNodeCount(); }
    int FindNearestNodeIndex(Sector& sector, Vector3 sectorPosition) const;  // -1 without nodes

protected:
    // Neither derived patrol order overrides this, so both get the same kind of running form.
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

// Patrols points of its own, in any sectors.
class PatrolOrder : public PatrolOrderBase {
    COMPONENT(PatrolOrder, PatrolOrderBase)

public:
    // This alone answers IsPathALoop; the inherited IsLooping is a separate setting.
    bool IsLoop = false;
    std::vector<AIPatrolPathNode> Nodes;

    FleetOrderType GetOrderType() const override { return FleetOrderType::Patrol; }
    std::string GetDescription() const override;
    bool IsPathALoop() const override { return IsLoop; }
    int GetNodeCount() const override { return static_cast<int>(Nodes.size()); }
    // Throws std::out_of_range for a bad index. The reference may dangle once Nodes is changed, so
    // do not keep it.
    const IPatrolPathNode& GetNodeAtIndex(int index) const override { return Nodes.at(index); }
};

// Patrols a path placed in the scene.
class PatrolPathOrder : public PatrolOrderBase {
    COMPONENT(PatrolPathOrder, PatrolOrderBase)

public:
    Ref<AIPatrolPath> PatrolPath;

    FleetOrderType GetOrderType() const override { return FleetOrderType::PatrolPath; }
    std::string GetDescription() const override { return "Patrolling"; }
    bool IsPathALoop() const override { return PatrolPath && PatrolPath->IsLoop; }
    // A null path counts as having no nodes, which makes IsValidIndex refuse each index.
    int GetNodeCount() const override { return PatrolPath ? PatrolPath->GetNodeCount() : 0; }
    // Needs a non-null path, which a passed IsValidIndex test ensures.
    const IPatrolPathNode& GetNodeAtIndex(int index) const override { return PatrolPath->GetNodeAtIndex(index); }
};

class AutonomousRoamLocationsOrder : public FleetOrder {
    COMPONENT(AutonomousRoamLocationsOrder, FleetOrder)

public:
    FleetOrderType GetOrderType() const override { return FleetOrderType::AutonomousRoamLocationsObjective; }
    bool IsRepeatable() const override { return true; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class ExploreOrder : public FleetOrder {
    COMPONENT(ExploreOrder, FleetOrder)

public:
    FleetOrderType GetOrderType() const override { return FleetOrderType::Explore; }
    bool IsRepeatable() const override { return true; }
    std::string GetDescription() const override { return "Explore"; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class ExploreSectorOrder : public FleetOrder {
    COMPONENT(ExploreSectorOrder, FleetOrder)

public:
    // A null sector, or one with an empty name, gives the plain "Explore".
    Ref<Sector> sector;

    FleetOrderType GetOrderType() const override { return FleetOrderType::ExploreSector; }
    bool IsRepeatable() const override { return true; }
    std::string GetDescription() const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};
