#pragma once

#include "Engine/Sectors/WorldNavpoint.h"
#include "Platform/Scene/Component.h"

class ActiveFleetOrder;
class Sector;
class SectorObject;

// Where a fleet is going (an object or a position) and the waypoints that lead there.
class AIObjectiveTarget {
public:
    enum class InvalidNavpointResult {
        Valid,
        NullOrInvalidTargetSectorObject,
        DockTargetWithNoSectorObject,
        GateTargetWithNoSectorObject,
        NoTargetSector
    };

    // What a fleet's tick and its pilots read of the target fill the first cache line of it, so that a fleet on its
    // way reads one line of its target and not three.
    bool IsActive = false;
    bool HadTargetSceneObject = false;
    bool HasAttemptedToCalculatedPath = false;
    bool WaitingForLeaderToReachNavPoint = false;
    WorldNavpointTargetType TargetType = WorldNavpointTargetType::None;

private:
    Ref<SectorObject> targetSceneObject;

public:
    Ref<Sector> OriginalSector;
    std::vector<WorldNavpoint> Waypoints;           // the current one first
    std::optional<float> MaxPilotDistFromNavpoint;  // the worst lag reported since the last speed update
    float PreferredMoveSpeedMultiplier = 1;         // read by every speed update of a fleet under way
    float ArrivalThreshold = 0;                     // on top of the fleet's and the target's radii

    Ref<ActiveFleetOrder> SourceOrder;
    Ref<Sector> LastPathCalculationTargetSector;  // read only while following a target that moves
    Vector3 SectorPosition;
    Vector3 RelativeTargetPosition;  // in the target object's own frame
    std::optional<float> MaxReach;   // the most the whole reach of the destination may be
    bool MatchTargetOrienation = false;
    std::optional<Quaternion> Rotation;  // taken on arrival

    Ref<SectorObject> GetTargetSectorObject() const { return targetSceneObject; }
    void SetTargetSectorObject(Ref<SectorObject> value);
    Ref<SectorObject> GetTargetRootSceneObject() const;
    bool IsMovingTarget() const;

    Ref<Sector> GetTargetSector() const;
    Vector3 GetTargetSectorPosition() const;
    Vector3 GetTargetWorldPosition() const;
    bool HasStalePath() const;
    InvalidNavpointResult GetIsValid() const;
    void Reset();  // keeps only SourceOrder
};
