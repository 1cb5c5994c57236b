/*
 * Finds the patrol node nearest to a position and words the patrol and sector exploring orders.
 * The search works through the virtual node access of PatrolOrderBase, so it serves both stored
 * nodes and a path from the scene.
 */
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"

#include "Engine/Sectors/Sector.h"
#include "Platform/Text/Strings.h"

DESCRIBE(PatrolOrderBase) { schema.Fields(FIELD(IsLooping), FIELD(PathDirection)); }
DESCRIBE(PatrolOrder) { schema.Fields(FIELD(IsLoop), FIELD(Nodes)); }
DESCRIBE(PatrolPathOrder) { schema.Fields(FIELD(PatrolPath)); }
DESCRIBE(AutonomousRoamLocationsOrder) {}
DESCRIBE(ExploreOrder) {}
DESCRIBE(ExploreSectorOrder) { schema.Fields(FIELD(sector)); }

int PatrolOrderBase::FindNearestNodeIndex(Sector& sector, Vector3 sectorPosition) const {
    // Jumps outweigh distance: a node two jumps away counts as 200000, and one in the same sector
    // by its straight distance, say 5000.
    constexpr float DistancePerJump = 100000;
    const auto distanceTo = [&](const IPatrolPathNode& node) {
        // A node without a sector is treated like one that cannot be reached and gets the largest
        // distance.
        const int jumps = node.GetSector() ? sector.GetJumpDistanceTo(*node.GetSector()) : -1;
        if (jumps < 0) return MaxFloat;
        return jumps > 0 ? static_cast<float>(jumps) * DistancePerJump
                         : Distance(sectorPosition, node.GetSectorPosition());
    };
    int nearest = -1;
    // The first node is taken unseen, and on a tie the lower index stays.
    for (int index = 0; index < GetNodeCount(); ++index)
        if (nearest < 0 || distanceTo(GetNodeAtIndex(index)) < distanceTo(GetNodeAtIndex(nearest))) nearest = index;
    return nearest;
}

std::string PatrolOrder::GetDescription() const {
    constexpr std::size_t MaxNamedSectors = 3;
    std::set<Ref<Sector>> sectors;
    std::vector<std::string> names;
    // The insert comes before the size test, so sectors beyond the third are still counted. Nodes
    // in A, B, A, C, D and E give "Patrol A, B, C + 2 more".
    for (const AIPatrolPathNode& node : Nodes)
        if (node.GetSector() && sectors.insert(node.GetSector()).second && names.size() < MaxNamedSectors)
            names.push_back(node.GetSector()->Name);
    if (names.empty()) return "Patrol";
    const std::size_t unnamed = sectors.size() - names.size();
    return "Patrol " + Strings::Join(names, ", ") + (unnamed > 0 ? Format(" + {0} more", unnamed) : "");
}

std::string ExploreSectorOrder::GetDescription() const {
    return sector && !sector->Name.empty() ? "Explore " + sector->Name : "Explore";
}
