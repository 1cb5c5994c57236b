#pragma once

#include "Platform/Scene/Component.h"

class Sector;
class Unit;

// Where the player wants to go: a unit, or a position in a sector.
struct PlayerWaypoint {
    bool HadSceneObject = false;  // made for a unit, and invalid without it
    Ref<Sector> sector;
    Vector3 SectorPosition;
    Ref<Unit> TargetUnit;

    static PlayerWaypoint FromUnit(Ref<Unit> unit) { return {true, {}, {}, unit}; }
    static PlayerWaypoint FromSectorPosition(Ref<Sector> sector, Vector3 position) {
        return {false, sector, position, {}};
    }
    Ref<Sector> GetTargetSector() const;
    Vector3 GetTargetSectorPosition() const;
};
