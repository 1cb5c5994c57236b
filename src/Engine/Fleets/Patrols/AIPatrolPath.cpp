/*
 * Ties patrol points in the scene to their path and the path to the engine. Init registers the
 * path, finds its sector and then gathers the nodes, which take their sector from the path.
 */
#include "Engine/Fleets/Patrols/AIPatrolPath.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"

DESCRIBE_RECORD(AIPatrolPathNode) { schema.Fields(FIELD(sectorPosition), FIELD(sector)); }
DESCRIBE(AIPatrolPathNodeBehaviour) { schema.Fields(FIELD(Order), FIELD(patrolPath)); }
DESCRIBE(AIPatrolPath) { schema.Fields(FIELD(IsLoop), FIELD(sector), FIELD(uniqueId)); }

void AIPatrolPathNodeBehaviour::OnCreated() {
    // A path that is already set is kept.
    if (!patrolPath) FindParents();
}

void AIPatrolPathNodeBehaviour::FindParents() { patrolPath = GetComponentInParent<AIPatrolPath>(); }

Vector3 AIPatrolPathNodeBehaviour::GetOrigin() const {
    const Ref<Sector> enclosing = GetComponentInParent<Sector>();
    return enclosing ? enclosing->GetObject().GetPosition() : Vector3();
}

// The offset from the enclosing sector's origin, or the plain world position when no sector
// encloses the node.
Vector3 AIPatrolPathNodeBehaviour::GetSectorPosition() const { return GetObject().GetPosition() - GetOrigin(); }

void AIPatrolPathNodeBehaviour::SetSectorPosition(Vector3 value) { GetObject().SetPosition(GetOrigin() + value); }

Ref<Sector> AIPatrolPathNodeBehaviour::GetSector() const { return patrolPath ? patrolPath->GetSector() : nullptr; }

void AIPatrolPath::Init() {
    SetEngine(EngineKVO::Instance());
    if (!sector) sector = GetComponentInParent<Sector>();
    FindNodes();
}

void AIPatrolPath::FindNodes() {
    nodes = GetComponentsInChildren<AIPatrolPathNodeBehaviour>();
    std::ranges::stable_sort(nodes, {}, [](const auto& node) { return node->Order; });
    // Overwrites whatever path a node had before.
    for (const auto& node : nodes) node->SetPath(this);
}

void AIPatrolPath::SetEngine(Ref<EngineKVO> value) {
    if (value == engine) return;
    // Leaves the old engine before joining the new one, so the path isn't registered with both.
    if (engine) engine->DeregisterPath(*this);
    engine = value;
    if (!engine) return;
    // The id must be settled before registering; one that is already zero or more is kept.
    if (uniqueId < 0) uniqueId = engine->GetUniquePatrolPathId();
    engine->RegisterPath(*this);
}
