/*
 * Gives patrol points one interface whether an order carries them as plain records or they stand
 * in the scene. A record stores its own sector and position, while a scene node works out its
 * position from its object and takes its sector from its path. The path holds the nodes in order.
 */
#pragma once

#include "Platform/Scene/Component.h"

class AIPatrolPath;
class EngineKVO;
class Sector;

// A point of a patrol route.
class IPatrolPathNode {
public:
    // Lets a node be deleted through the interface.
    virtual ~IPatrolPathNode() = default;
    virtual Vector3 GetSectorPosition() const = 0;
    virtual void SetSectorPosition(Vector3 value) = 0;
    virtual Ref<Sector> GetSector() const = 0;
};

// A patrol point that an order carries itself.
class AIPatrolPathNode : public IPatrolPathNode {
public:
    RECORD(AIPatrolPathNode);

    AIPatrolPathNode() = default;
    AIPatrolPathNode(Ref<Sector> nodeSector, Vector3 position) : sectorPosition(position), sector(nodeSector) {}

    Vector3 GetSectorPosition() const override { return sectorPosition; }
    void SetSectorPosition(Vector3 value) override { sectorPosition = value; }
    Ref<Sector> GetSector() const override { return sector; }
    void SetSector(Ref<Sector> value) { sector = value; }

private:
    Vector3 sectorPosition;
    Ref<Sector> sector;
};

// A patrol point placed in the scene, under its path.
class AIPatrolPathNodeBehaviour : public Component, public IPatrolPathNode {
    COMPONENT(AIPatrolPathNodeBehaviour, Component)

public:
    int Order = 0;

    Vector3 GetSectorPosition() const override;
    void SetSectorPosition(Vector3 value) override;
    Ref<Sector> GetSector() const override;
    Ref<AIPatrolPath> GetPath() const { return patrolPath; }
    // Called by the path's FindNodes for the nodes it gathers.
    void SetPath(Ref<AIPatrolPath> value) { patrolPath = value; }
    void FindParents();

protected:
    void OnCreated() override;

private:
    Vector3 GetOrigin() const;

    Ref<AIPatrolPath> patrolPath;
};

// A route through one sector, authored in the scene and registered with the engine by id.
class AIPatrolPath : public Component {
    COMPONENT(AIPatrolPath, Component)

public:
    bool IsLoop = false;

    void Init();
    // Has to run again after nodes are added, removed or given another Order, since the list isn't
    // kept up to date by itself.
    void FindNodes();
    Ref<EngineKVO> GetEngine() const { return engine; }
    void SetEngine(Ref<EngineKVO> value);
    int GetUniqueId() const { return uniqueId; }
    // Only stores the number and doesn't register again, so set it before SetEngine.
    void SetUniqueId(int value) { uniqueId = value; }
    Ref<Sector> GetSector() const { return sector; }
    void SetSector(Ref<Sector> value) { sector = value; }

    const std::vector<Ref<AIPatrolPathNodeBehaviour>>& GetNodes() const { return nodes; }
    int GetNodeCount() const { return static_cast<int>(nodes.size()); }
    // Throws std::out_of_range for an index outside 0 to GetNodeCount() - 1; a negative one turns
    // into a huge unsigned number and fails likewise.
    AIPatrolPathNodeBehaviour& GetNodeAtIndex(int index) const { return *nodes.at(index); }

private:
    Ref<EngineKVO> engine;
    Ref<Sector> sector;
    std::vector<Ref<AIPatrolPathNodeBehaviour>> nodes;
    // Below zero means that no id is assigned yet, and SetEngine then asks the engine for one.
    int uniqueId = -1;
};
