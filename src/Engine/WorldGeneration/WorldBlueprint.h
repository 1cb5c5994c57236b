#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Units/SectorType.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class AsteroidType;
struct SectorBlueprint;

// The plan of a universe before any of it exists: sectors with their places on the map, names and kinds, and the
// gates between them. The sandbox screen previews it, and seeding turns it into real sectors.

// One end of a gate pair: the sector it leads to.
struct SectorConnection {
    explicit SectorConnection(SectorBlueprint& target) : TargetSector(&target) {}

    SectorBlueprint* TargetSector;                            // owned by the same blueprint
    Vector3 GetDirection(const SectorBlueprint& from) const;  // zero when the two coincide
};

struct SectorBlueprint {
    int Id = 0;  // index in the blueprint
    Vector3 Position;
    float GateDistanceMultiplier = 1;
    // Every connection has its reverse in the target's list. Connections are shared, so that a wormhole can be
    // looked up by the connection that it stands for.
    std::vector<std::shared_ptr<SectorConnection>> Connections;
    SectorType sectorType = SectorType::Unspecified;
    Ref<AsteroidType> asteroidType;
    std::string Name;  // empty keeps the sector template's own name
    float SecurityLevel = 0.5f;

    bool HasPlanets() const { return HasAny(sectorType, SectorType::Planet); }
    bool HasAsteroids() const { return HasAny(sectorType, SectorType::Asteroid); }
    bool HasGasClouds() const { return HasAny(sectorType, SectorType::Nebula); }

    // Whether a connection points within half the tolerance (radians) of the direction.
    bool ConnectionExistsAtDirection(Vector3 direction, float toleranceRadians) const;
    bool ConnectionExistsAtDirection(const SectorBlueprint& target, float toleranceRadians) const;
    bool IsConnectedTo(const SectorBlueprint& target) const;
};

struct WorldBlueprint {
    std::vector<std::shared_ptr<SectorBlueprint>> SectorNodes;  // in the order of creation
};

// Searches over the connections of a blueprint, breadth first.
namespace FindNearestSectorBlueprint {
struct Result {
    SectorBlueprint* Sector;
    int Jumps;
};
// The nearest sector, counted in connections, that the predicate accepts; up to that many jumps away.
std::optional<Result> Find(SectorBlueprint& start, const std::function<bool(const SectorBlueprint&)>& predicate,
                           int maxJumpDistance);
}  // namespace FindNearestSectorBlueprint

namespace JumpDistanceCalculator {
int GetJumpDistance(const SectorBlueprint& sector, const SectorBlueprint& target);  // -1 when unreachable
}
