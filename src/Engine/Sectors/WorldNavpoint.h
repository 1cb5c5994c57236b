#pragma once

#include <optional>

#include "Common/Enum.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class Sector;
class SectorObject;
class Unit;

// What a point of a route asks of the ship there: nothing, to dock, or to pass through a gate.
enum class WorldNavpointTargetType {
    None = 0,
    Dock = 1,
    Gate = 2,
};
ENUM_NAMES(WorldNavpointTargetType, None, Dock, Gate)

// One point of a route, and the object to dock at or pass through there, if any.
struct WorldNavpoint {
    Ref<Sector> sector;
    Vector3 SectorPosition;
    Ref<SectorObject> TargetSectorObject;
    WorldNavpointTargetType TargetType = WorldNavpointTargetType::None;
    float ArrivalThreshold = 0;  // 0 leaves it to the follower
    std::optional<float> MaxFleetReach;  // a fleet counts the point as reached no farther off than this

    static WorldNavpoint FromUnit(Unit& unit);
    static WorldNavpoint FromSectorPosition(Ref<Sector> sector, Vector3 sectorPosition);

    Ref<Unit> GetTargetRootSceneObject() const;
    Vector3 GetTargetWorldPosition() const;
    Vector3 GetTargetSectorPosition() const { return SectorPosition; }
    Ref<Sector> GetTargetSector() const { return sector; }
    bool IsStaticTarget() const;
};
