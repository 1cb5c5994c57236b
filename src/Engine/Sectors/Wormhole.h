#pragma once

#include "Platform/Scene/Component.h"

class EngineKVO;
class Sector;
class Unit;
class WorldBase;

// A gate to another sector. A stable one is paired with a gate on the far side; an unstable one has no partner and
// picks a new, distant destination from time to time. It keeps its sector's list of neighbours up to date.
class Wormhole : public Component {
    COMPONENT(Wormhole, Component)

public:
    Ref<Wormhole> TargetGate;
    bool IsUnstable = false;
    float DistanceMultiplier = 1;        // on the sector's gate distance, when placed automatically
    Vector3 ManualTargetSectorPosition;  // the exit without a target gate
    Vector3 ManualTargetRotation;        // Euler degrees

    // Set-up and targets
    void Init(Unit& owner);
    Ref<Unit> GetUnit() const { return unit; }
    Ref<Sector> GetSector() const;
    Ref<Sector> CalcTargetSector() const;
    Ref<Sector> GetActualTargetSector() const { return actualTargetSector; }
    void SetActualTargetSector(Ref<Sector> value);  // links the sectors only if the gate is in one already
    Ref<Sector> GetManualTargetSector() const { return manualTargetSector; }
    void SetManualTargetSector(Ref<Sector> value);
    void UpdateActualTargetScene();
    void InitGateTargets();
    void OnTargetGateChanged();
    bool IsEnterable() const;
    void ValidateTargetGate() const;
    void OnEnteredByPlayer() {}

    // Exits
    Vector3 GetTargetSectorPosition() const;
    // GetTargetSectorPosition but for the sign of a zero coordinate, which no distance sees; it leaves the target
    // gate's rotation alone, and so is cheaper for measuring routes.
    Vector3 GetTargetGatePosition() const;
    Vector3 GetSafeTargetSectorPosition(float entererRadius) const;
    Vector3 GetSafeTargetSectorPositionWithExitDistanceMultiplier(float multiplier) const;
    Vector3 GetTargetWorldPosition() const;
    Quaternion GetTargetRotation() const;

    // Placement toward the neighbour on the universe map, facing the sector's centre
    void AutoTransformGate(bool position, bool rotate);
    void AutoTransformGate(const Sector& sector, const WorldBase& world, bool position, bool rotate);
    void AutoTransformGate(float gateDistance, bool position, bool rotate);

    // Names
    std::string GetEditorName() const;
    std::string GetEditorName(Ref<Sector> sector, Ref<Sector> targetSector) const;
    void AutoNameObject();
    std::string GetFriendlyName(bool shortName = false) const;
    std::string GetUnexploredName() const;

    // Unstable gates
    static bool SectorCanTargetOtherSectorWithUnstableWormhole(const Sector& sector, const Sector& otherSector);
    float ScoreUnstableWormholeTargetSector(const Sector& sourceSector, const Sector& sector) const;
    void RandomizeTarget();
    void RandomizeTargetAndSetNextChangeTime();
    void UpdateUnstableWormhole();
    void RemoveAllFactionIntelOfWormholeEntry();
    double GetNextUnstableChgTargetTime() const { return nextUnstableChgTargetTime; }
    void SetNextUnstableChgTargetTime(double value) { nextUnstableChgTargetTime = value; }

private:
    Vector3 GetExitPosition(float distanceFromTargetGate) const;
    Ref<Sector> ChooseUnstableTarget() const;
    void LeadToRandomPlaceIn(Sector& target);

    Ref<Unit> unit;
    Ref<Sector> actualTargetSector;
    Ref<Sector> manualTargetSector;        // overrides the target gate's sector
    double nextUnstableChgTargetTime = 0;  // scenario time
};
