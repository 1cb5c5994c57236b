/*
 * Declares the state machine behind a pilot's combat flying: one current mode, the times that
 * govern it, and cached facts about turrets and shields. Tick takes no input, so whatever it
 * decides has to be kept in the members between calls. SetNavPointFromCombat and
 * GetPreferredThrottle are const and no member is mutable, so asking for a navpoint or a throttle
 * cannot itself assign a new mode or timer.
 */
#pragma once

#include <limits>

#include "Engine/Npcs/NpcPilotNavpoint.h"
#include "Platform/Scene/Component.h"

class NpcPilot;
class TurretComponent;
class Unit;
class UnitComponentHolder;

// The ways in which an AI pilot moves in a fight.
enum class AICombatNavigationMode {
    None,
    MaintainPreferredDistance,
    CloseDistance,
    AttackRun,
    AvoidTarget,
    StrongestShield
};

// Chooses the manoeuvre that an attacking pilot flies, and turns it into a navpoint and a throttle.
class AICombatNavigator : public Component {
    COMPONENT(AICombatNavigator, Component)

public:
    // The pilot reference starts empty, so the owner has to be handed over here before anything
    // that needs it is called.
    void Init(NpcPilot& owner);
    void Tick();
    void SetNavPointFromCombat(NpcPilotNavpoint& navpoint) const;
    float GetPreferredThrottle() const;
    void ArrivedAtNavpoint();
    void CacheWeaponStats();

    Ref<NpcPilot> GetNpcPilot() const { return npcPilot; }
    AICombatNavigationMode GetNavigationMode() const { return navigationMode; }
    void SetNavigationMode(AICombatNavigationMode value);
    // Tells of the combat manoeuvre alone: flight from missiles and mines is kept in the pilot's
    // own avoidType and does not show here.
    bool IsAvoidingCombatTarget() const { return navigationMode == AICombatNavigationMode::AvoidTarget; }
    float GetMaxAttackDistanceThreshold() const;
    float GetMinAttackDistanceThreshold() const;
    // Check for an empty result before using it as an index.
    std::optional<int> TryGetStrongestShieldIndex() const;

private:
    Unit& GetUnit() const;
    UnitComponentHolder& GetShip() const;
    float GetTargetDistance() const;
    float GetElapsedSinceLastStateChangeTime() const;
    bool CanChangeState() const;

    void CompileTurretStats();
    AICombatNavigationMode GetNewNavigationMode();
    void UpdateNavigationMode();
    bool ContinueManoeuvre();

    bool IsTooFarAwayFromTarget() const;
    bool ShouldAvoidTarget() const;
    bool CanAvoidTarget() const;
    bool IsHeadingTowardsTarget() const;
    bool IsTooCloseToTarget() const;
    bool IsAttackRunDue() const;
    bool IsAttackRunOver() const;
    bool MinAttackRunDistanceReached() const;
    bool AnyAttackRunTurretIsCharged() const;
    float GetAttackRunNeed() const;
    float GetMaxForwardShieldNormallized() const;
    float GetAttackRunRotationYFudge() const;

    void CalculateAttackRunRotationFudge();
    void CalculateStrongestShield();
    void AssignNewMaintainDistanceVector();
    void UpdateCloseDistanceFudge();
    void AssignRandomSpeed();

    Ref<NpcPilot> npcPilot;
    AICombatNavigationMode navigationMode = AICombatNavigationMode::None;
    float lastStateChangeTime = 0;
    float modeTimeoutTime = 0;

    // The lowest float makes the time since the last caching look huge at first; starting from 0,
    // a clock reading 1 would show only 1 second elapsed.
    float lastTimeCachedWeapons = std::numeric_limits<float>::lowest();
    std::vector<Ref<TurretComponent>> attackRunTurrets;  // those that can fire straight ahead
    bool hasRearFacingTurrets = false;

    Vector3 closeDistanceFudgeOffset;
    Vector3 maintainDistanceVector;
    float nextMaintainDistanceVectorTime = 0;
    float timeInLastCombatRun = 0;
    float attackRunRotationYFudgeDegrees = 0;
    float lastCalculatedAttackRunRotationFudge = 0;
    Quaternion avoidRotationYFudge;
    float avoidCooldownTime = 0;
    // Empty means that no shield is chosen, which a plain int could not tell from index 0.
    std::optional<int> strongestShieldIndex;
    float lastStrongestShieldCalculation = 0;

    float randomSpeedMultiplier = 1;
    float nextRandomizeSpeedTime = 0;
    float constantNeedForSpeed = 1;
};
