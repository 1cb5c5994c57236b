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

    bool IsActive = false;
    Ref<ActiveFleetOrder> SourceOrder;
    WorldNavpointTargetType TargetType = WorldNavpointTargetType::None;
    Ref<Sector> OriginalSector;
    Vector3 SectorPosition;
    Vector3 RelativeTargetPosition;  // in the target object's own frame
    bool HadTargetSceneObject = false;

    float ArrivalThreshold = 0;  // on top of the fleet's and the target's radii
    std::optional<float> MaxReach;  // the most the whole reach of the destination may be
    float PreferredMoveSpeedMultiplier = 1;
    bool MatchTargetOrienation = false;
    std::optional<Quaternion> Rotation;  // taken on arrival

    std::vector<WorldNavpoint> Waypoints;  // the current one first
    bool HasAttemptedToCalculatedPath = false;
    Ref<Sector> LastPathCalculationTargetSector;
    bool WaitingForLeaderToReachNavPoint = false;
    std::optional<float> MaxPilotDistFromNavpoint;  // the worst lag reported since the last speed update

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

private:
    Ref<SectorObject> targetSceneObject;
};
