#pragma once

#include <limits>
#include <optional>
#include <utility>

#include "Engine/Fleets/CargoOwnership.h"
#include "Engine/Npcs/NpcCargoCollector.h"
#include "Engine/Npcs/NpcObstacles.h"
#include "Engine/Npcs/NpcPilotNavpoint.h"
#include "Engine/Npcs/NpcPilotTargetter.h"
#include "Engine/Npcs/RotationYawCache.h"
#include "Engine/Npcs/TargetScanner.h"
#include "Engine/Units/UnitController.h"

class AICombatNavigator;
class ActiveMineOrder;
class ActiveUnitShip;
class CargoClass;
class ComponentBase;
class EngineKVO;
class LaserTurretComponent;
class Missile;
class NpcPilotBehaviourCountermeasureSettings;
class NpcPilotSettings;
class Person;
class Projectile;
class ProjectileTurretComponent;
class Rigidbody;
struct ColliderOverlap;
class SectorObject;
class TurretComponent;
class UnitComponentHolder;

// The AI that flies and fights one unit for one person. It sits on the person's object and is ticked by the unit:
// with physics in the active sector, by straight steps elsewhere.
class alignas(64) NpcPilot : public UnitController {
    COMPONENT(NpcPilot, UnitController)

public:
    enum class AIAvoidType { None, Leisurely, Quick, MissileAvoid, OwnMine };
    enum class AIControllerCombatMode { Defensive, Offensive };

private:
    // What a tick of a pilot away from the active sector reads, in the object's first four lines (the object begins on
    // a line): in a large universe each line that a tick touches is a trip to memory. First what every tick reads,
    // then the navpoint of a fleet on the move, what arriving at it reads and writes, the cargo collector's idle time,
    // the skill and the targetter's search flag. The cargo collector follows. (Each use of a std::optional reads its
    // flag as well, at its end.)
    bool hasInit = false;
    bool hasStaticUnit = false;
    bool angularArrive = true;  // the heading is held
    bool isNavpointFromPathfind = false;
    NpcPilotNavpointType targetNavpointType = NpcPilotNavpointType::None;
    AIControllerCombatMode combatMode = AIControllerCombatMode::Defensive;
    Ref<Unit> currentUnit;
    Ref<UnitComponentHolder> currentUnitComponents;
    Ref<Fleet> fleet;
    Ref<Person> person;
    Ref<Unit> combatTarget;
    NpcPilotNavpoint targetNavpoint;
    float nextCombatTargetSearch = 0;
    float lastNavPointDistance = 0;

public:
    Vector3 FormationPosition;  // the slot's offset from the fleet point, before the formation scale

private:
    float desiredAngleY = 0;
    float desiredBearing = 0;  // the yaw still to turn, in [-180, 180)
    float newDesiredTurn = 0;
    float lastPathfindTime = -100;
    RotationYawCache unitYaw;  // of the ship's local rotation
    std::vector<Vector3> pathfindResult;
    double cargoCollectorIdleUntil = 0;  // the game clock until which the cargo collector has nothing to do
    Ref<NpcPilotSettings> pilotSettings;
    // The settings' skill, kept here by them from Init on (see NpcPilotSettings::KeepSkillFor): the cargo collector's
    // every look reads it, and the settings lie an entry and a line of memory apart.
    float skill = 0;
    bool skillKept = false;
    bool cutsThrottleAtOnce = false;  // this frame, by the answer to the hulls about the ship
    NpcPilotTargetter targetter;  // its search flag first; set up by Init

    alignas(64) std::optional<NpcCargoCollector> cargoCollector;  // in a line of its own, read only when due

    // What a tick in combat reads of its own, in one line after the collector's: the distance to the target, the
    // navigator, the turrets' turns and the capacitor's rest. Spread over two lines, a fight out of sight waited on
    // both.
    alignas(64) Ref<AICombatNavigator> combatNavigator;
    Ref<Faction> combatTargetFaction;
    Vector3 lastKnownCombatTargetSectorPosition;
    float lastCombatTargetDistance = 0;
    float componentUseCooldownTime = 0;
    int combatFiringCurrentCheckIndex = -1;
    float nextCheckTurretTime = 0;
    int nextTurretAutoLoadIndex = 0;
    float nextAutoLoadTurretTime = 0;
    float lowCapacitorCooldownCharge = 0;
    float lowCapacitorCooldownTime = 0;
    bool lowCapacitorCooldownActive = false;
    bool combatTargetIsPriority = false;

public:
    bool DestroyWhenNotPilotting = false;
    bool DestroyWhenNoUnit = true;
    bool AllowUseCloak = true;

    // Lifecycle and bindings
    void Init();
    void Tick(float elapsedTime);
    // What a tick away from the active sector reads of the pilot, for the engine to ask for ahead of it (see
    // Unit::RequestTickFields): its first four lines, then, once they have come, the cargo collector's if it is due,
    // which those lines say.
    void RequestTickFields() const;
    void RequestCargoCollectorWhenDue() const;
    // Then, for a pilot with a target, the line that its tick in combat reads, and the target's entry.
    void RequestCombatLineWhenFighting() const;
    // A unit later, once those have come: the target's hot line, the combat navigator's entry and the holder's turret
    // ranges; and a unit after that, the target's place and the navigator. For the engine's fighters alone, which it
    // keeps from the first step.
    void RequestCombatReads() const;
    void RequestCombatObjects() const;
    // For a pilot whose ship, the one of `holder`, has a cloak: the line of the pilot that its choice of whether to
    // cloak reads, and the cloak's entry.
    void RequestCloakingReads(const UnitComponentHolder& holder) const;
    // For a pilot with a target whose next pick of a launcher to load is due and may find one, in three steps a unit
    // apart, once the line of combat has come: the line of the holder's list that holds the launcher's reference, its
    // entry, and then its first line.
    void RequestLauncherToLoad(int step) const;
    bool DestroyWhenNotNeeded();
    void SafeDestroy();
    std::string ToString() const;
    std::string GetDebugName() const override { return ToString(); }
    Ref<EngineKVO> GetEngine() const { return engine; }
    Ref<Person> GetPerson() const { return person; }
    void SetPerson(Ref<Person> value);
    Ref<Unit> GetCurrentUnit() const { return currentUnit; }
    void SetCurrentUnit(Ref<Unit> value);
    Ref<UnitComponentHolder> GetCurrentUnitComponents() const { return currentUnitComponents; }
    void SetCurrentUnitComponents(Ref<UnitComponentHolder> value);
    void FindUnit();
    Ref<Fleet> GetFleet() const { return fleet; }
    void SetFleet(Ref<Fleet> value);
    bool IsFleetLeader() const;
    Ref<Faction> GetFaction() const;
    Ref<Sector> GetSector() const;
    Vector3 GetSectorPosition() const;
    Ref<Rigidbody> GetUnitRigidBody() const;

    // Skill
    Ref<NpcPilotSettings> GetSettings() const { return pilotSettings; }
    void FindOrCreateControllerProfile();
    void SetCombatEfficiencyFromFactionRange(const Faction& newFaction);
    float BySkill(float clumsy, float skilled) const;
    // From the settings whose skill this pilot keeps.
    void OnSkillChanged(float value) { skill = value; }
    void OnSettingsGone() { skillKept = false; }

    // Notices from the person, the unit and its equipment
    void OnPilotStatusChanging(Ref<UnitComponentHolder> ship);
    void OnPilotStatusChanged(bool isPilot);
    void OnUnitSectorChanged();
    void NotifyComponentAdded(ComponentBase& component);
    void NotifyTurretAdded(TurretComponent&) { UpdateMineDropperTurretsRefs(); }
    void NotifyTurretRemoved(TurretComponent&) { UpdateMineDropperTurretsRefs(); }
    void NotifyMissileLock(Missile& missile, int missileLockCount);
    void NotifyFleetOutOfCombatInteceptionState();

    // Navigation
    const NpcPilotNavpoint& GetNavpoint() const { return targetNavpoint; }
    NpcPilotNavpointType GetNavpointType() const { return targetNavpointType; }
    void ClearNavpoint() { targetNavpointType = NpcPilotNavpointType::None; }
    bool IsPathfindingToNavpoint() const { return isNavpointFromPathfind; }
    const std::vector<Vector3>& GetPathfindWaypoints() const { return pathfindResult; }
    float GetLastPathfindTime() const { return lastPathfindTime; }  // the lowest float while no path is held
    void ClearThrottle();
    void ClearDesiredBearing();
    void ClearThrottleAndBearing();
    void SetDesiredBearing(float bearing);
    void SetDesiredBearingFromTargetSectorPosition(Vector3 position);
    // The turn demand that brings a ship turning at `speed` to rest on `bearing` degrees.
    static float ApplyDesiredBearing(float bearing, float speed, float acceleration, float turnAggression);

    // Formation and docking
    bool IsMovingToFormation() const { return movingToFormation; }
    void SetMovingToFormation(bool value) { movingToFormation = value; }
    Vector3 GetFormationSectorPosition() const;
    bool UnitIsInFleet(Unit& unit) const;
    bool UnitIsCurrentGroupWaypoint(const Unit& unit) const;
    bool UnitOverlapsGroupWaypoint(const Unit& unit) const;
    bool CheckIfSeparatedFromGroup() const;
    bool CanUndock();
    bool DockCooldownElapsed() const;
    void SetDockCooldownTime();
    void UpdateNextComponentUseCooldownTimeForUndock();
    void ValidateDistanceFromHanger(const Unit& hangarUnit) const;

    // Avoidance
    void StartAvoidTarget(Ref<SceneObject> object, float distance, float duration, AIAvoidType type);
    void StartAvoidMissile(Missile& missile);
    void RequestAvoidUnit(Unit& requestingUnit, float maxDistance);
    void ClearAvoidTarget();
    Ref<SceneObject> GetAvoidTarget() const { return avoidTarget; }
    AIAvoidType GetAvoidType() const { return avoidType; }
    bool TargetBearingRequiresAvoid(const SceneObject& target, float bearingThreshold) const;
    Ref<Projectile> GetAvoidMine() const;
    static float GetMineAvoidDist(float explosionRange);
    float GetNearestNonHostileDist() const;  // the largest float when nobody is near

    // Targeting
    Ref<Unit> GetCombatTarget() const { return combatTarget; }
    void SetCombatTarget(Ref<Unit> value);
    AIControllerCombatMode GetCombatMode() const { return combatMode; }
    void SetCombatMode(AIControllerCombatMode value) { combatMode = value; }
    bool IsOffensive() const { return combatMode == AIControllerCombatMode::Offensive; }
    bool IsInCombat() const;
    bool HasCombatTargetOrGroupInCombat() const { return IsInCombat(); }
    float GetLastCombatTargetDistance() const { return lastCombatTargetDistance; }
    Vector3 GetLastKnownCombatTargetSectorPosition() const { return lastKnownCombatTargetSectorPosition; }
    float GetNextCombatTargetSearch() const { return nextCombatTargetSearch; }
    void SetNextCombatTargetSearch(float value) { nextCombatTargetSearch = value; }
    bool IsTargetValid(Ref<Unit> target) const;
    bool IsUnitInTargettingRange(const Unit& unit, float distance) const;
    float GetTargetInterceptionLowerDistance() const;
    Ref<AICombatNavigator> GetCombatNavigator() const { return combatNavigator; }
    const std::optional<NpcTargetScanner>& GetTargetScanner() const { return targetScanner; }

    // Weapons and equipment
    float GetComponentUseCooldownTime() const { return componentUseCooldownTime; }
    void SetComponentUseCooldownTime(float value) { componentUseCooldownTime = value; }
    bool HasComponentUseCooldownTimeExpired() const;
    bool IsLowCapacitorCooldownActive() const { return lowCapacitorCooldownActive; }
    void SetLowCapacitorCooldownActive(bool value);
    void AutomateTurrets(bool enabled);
    void AutoLoadAllTurrets();
    float GetRestrictedWeaponFireDelayTime(const TurretComponent& turret) const;
    static bool TurretRequiresChangeOfAmmo(const ProjectileTurretComponent& turret, bool usesAmmo, Ref<Unit> target,
                                           float targetDistance);
    static void CacheCompatibleAmmoTypes(Unit& unit, std::vector<int>& cargoClassIds);
    void UpdateMineDropperTurretsRefs();
    bool GetPreferredCloak() const;

    // Cargo and mining
    bool IsCargoClassCompatible(const CargoClass& cargoClass);  // it is ammunition for one of our turrets
    float ScoreCargoToCollect(Unit& cargoUnit, CargoClass& cargoClass, int availableQuantity,
                              CargoOwnership cargoOwnership);
    bool UseActiveMining() const;
    static float CalculateMineTurretDamage(const LaserTurretComponent& mineTurret);
    static float CalculateMineTurretDamagePerSecond(const LaserTurretComponent& mineTurret);

private:
    static constexpr float Far = std::numeric_limits<float>::max();

    void JoinFleet();
    void OnUnitChanging(Ref<Unit> newUnit);
    void BindUnit(bool replacesAnother);
    void SetupUnitForNpcPilotting();
    bool IsDocked() const;
    bool IsFlying() const;
    void UpdateCommon(float elapsedTime);
    void UpdateUndockedActivities();

    void UpdateWhenInActiveSector();
    void TickInactive(float elapsedTime);
    bool TrySetNavpoint();
    void SetNavpointFromCombat();
    float MoveToNavpointInActiveSector();  // gives the throttle
    void MoveToNavpointInactive(float elapsedTime);
    void FaceAlong(Vector3 offset);
    void ArrivedAtNavpoint();
    void MoveSlotOutOfObstacles();
    bool CanPathfind(float targetDistance) const;
    bool RequiresNewPathfind() const;
    bool IsTouchingDock(const Unit& navpointUnit) const;
    bool MayMeetFixedHull() const;
    bool GridHoldsFixedBodyIn(std::pair<Vector3, Vector3> box) const;  // lowest and highest corners, in the sector
    bool IsStaticObstacleAhead() const;
    std::optional<Vector3> GetStaticHullOnCourse() const;  // the way into it, or none
    void FindTouchedHulls();
    // The pilot's one answer to the hulls its ship touches or has ahead this frame.
    struct HullAnswer {
        std::optional<Vector3> heading;  // from the ship, where it heads in place of its navpoint
        Vector3 throttleWay;             // what the arrival law judges its thrust against
        bool thrust = true;
        bool cutAtOnce = false;  // the thrust goes at once, where in view it would ramp down
    };
    // `hulls`: the way into each hull the ship touches, the nearest first; `pressed`: its nose points into one;
    // `blockedAhead`: a hull lies ahead and no way round is flown; `steers`: it is short of its navpoint.
    HullAnswer AnswerHulls(Vector3 navpointVector, const std::vector<Vector3>& hulls, bool pressed, bool blockedAhead,
                           bool steers) const;
    bool PathToNavpointIsBlocked(Vector3 navpointVector, float& collisionDistance) const;
    bool UpdateDetour(Vector3 navpointVector, bool obstacleAhead);  // false: there is no way
    void ClearPathfindingData();

    float GetPreferredThrottle() const;
    float GetDesiredThrottle(const NpcPilotNavpoint& navpoint, Vector3 navpointVector) const;
    float Arrive(float maxThrottle, float dotThreshold, float distance, float dotToNavpoint) const;
    void UpdateThrottle(float desiredThrottle);
    void UpdateDesiredBearing();
    void SetDesiredBearingToMatchFleet();
    void AngularArrive();
    void ControlUnitTurn(const ActiveUnitShip& activeShip);
    float GetShipNewDesiredTurn(const ActiveUnitShip& activeShip) const;
    void UpdateTurn();
    void ResetNavpointArrivalDefaults(NpcPilotNavpoint& navpoint) const;
    void ResetNavpointSlowArrivalDefaults();

    bool UpdateNavpointFromFleet();
    bool UpdateNavpointFromIdleFleet();
    bool UpdateNavpointFromMovingFleet();
    bool UpdateNavpointFromRegroupingFleet();
    bool UpdateNavpointFromGate();
    bool SetNavpointToFormationPosition();
    bool SetNavpointToFormationPositionWhenIdle();
    bool SetNavpointToApproachDock(Ref<SectorObject> dock);
    void SetNavpointToArriveAtSectorPosition(Vector3 position);
    void HandleGroupPilotNavigated();
    void OnArrivedAtGroupNavpoint();
    void CreateRegroupOrderWhenSeparated();
    bool TryUndockForFleetNavpointWhenPossible();
    void SyncFleetPositionWithDock();

    void UpdateMissileAvoidance();
    void UpdateMineAvoidance();
    void UpdateAvoidTarget();

    void StandDownFromCombatWhenRequired();
    void UpdateCombatTargetting(float elapsedTime);
    void OnTargetterFinishedCombatTargetSearch(Ref<Unit> bestTarget);
    float GetAggression() const;
    bool IsBestTargetAcceptable() const;
    void EngageTarget(Unit& target);
    void AnnounceNewTarget(Unit& target);
    void OnLostContactWithTarget(Unit& oldTarget, bool dueToCloak);
    void UpdateCombat();
    void UpdateCombatTargetDist();
    bool IsCombatTargetOutOfDetectionRange();
    void CombatTargetDamaged(Ref<Faction> inflictorFaction, float damage);
    void CreateCombatNavigatorIfNull();

    void ControlWeaponsInCombat();
    void UpdateCombatFiring();
    void UpdateCombatFiringWhenActive();
    void UpdateCombatFiringWhenInactive();
    bool TryFireAtCombatTarget(TurretComponent& turret, bool ignoreFiringArc);
    void SetTurretNextFireTime(TurretComponent& turret);
    void SetRestrictedWeaponsFireTime();
    void UpdateNextComponentUseCooldownTimeForWeaponsFire();
    bool ShouldTurretsBeAutomatedForCombatTarget() const;
    void UpdateTurretAutoLoad();
    void AutoLoadTurret(ProjectileTurretComponent& turret);
    void RecacheCompatibleAmmoTypesIfRequired();

    void UpdateMineTurretFiring();
    bool WouldMineCatchTarget(const ProjectileTurretComponent& turret, float blastRadius) const;
    void UpdateCountermeasureDeployment(const NpcPilotBehaviourCountermeasureSettings& settings);
    void DeployCountermeasuresForMissile(const NpcPilotBehaviourCountermeasureSettings& settings, float distance,
                                         const Missile& missile);
    void UpdateCloaking();

    void UpdateMining(ActiveMineOrder& mineOrder);
    void UpdateMiningWhenActive(Unit& mineTarget, ActiveMineOrder& mineOrder);
    void UpdateMiningWhenInactive(Unit& mineTarget, ActiveMineOrder& mineOrder);

    Ref<EngineKVO> engine;
    NpcObstacles obstacles;  // what this frame's looks in the active sector pass over
    std::vector<Vector3> touchedHulls;  // this frame: the way into each hull the ship touches, the nearest first
    std::vector<std::pair<float, Vector3>> hullsByDistance;  // scratch of FindTouchedHulls
    std::vector<ColliderOverlap> hullOverlaps;               // scratch of FindTouchedHulls
    std::vector<Ref<Unit>> lastTouchingHulls;                // the hulls the ship touched in the last frame
    std::vector<Ref<Unit>> touchingHulls;                    // scratch of FindTouchedHulls
    mutable std::optional<bool> fixedHullMayBeNear;          // this frame, once asked (see MayMeetFixedHull)
    // This frame, the ship's place in its sector and its forward: nothing moves or turns the ship while its pilot
    // steers, from the look at its hulls to the thrust it gives.
    Vector3 place;
    Vector3 nose;
    // This frame, the least distance to its navpoint at which the ship may seek a way round; none where it may not.
    std::optional<float> pathfindThreshold;

    float lastCombatNavpointDistanceCheck = 0;
    bool movingToFormation = false;
    float dockCoolDownTime = 0;

    AIAvoidType avoidType = AIAvoidType::None;
    Ref<SceneObject> avoidTarget;
    Ref<Missile> avoidingMissile;
    float avoidDistance = 0;
    float avoidTimeout = 0;
    float nextMissileAvoidUpdate = 0;
    float nextAvoidMineCheckTime = 0;

    std::optional<NpcTargetScanner> targetScanner;  // only once the pilot has flown without a fleet
    float nearestHostileTargetDistance = Far;
    float nearestNonHostileTargetDistance = Far;
    std::vector<Ref<ProjectileTurretComponent>> mineDropperTurrets;
    float nextMineSolutionCalc = 0;
    float countermeasureDeployNextCheckTime = 0;

    std::vector<int> compatibleAmmoTypes;  // cargo class ids
    std::optional<float> lastCachedCompatibleAmmoTypes;
};

// Marks the pilot that flies the player's ship on autopilot.
class AutoPilot : public Component {
    COMPONENT(AutoPilot, Component)

public:
    Ref<NpcPilot> GetController() const { return controller; }

protected:
    void OnCreated() override;

private:
    Ref<NpcPilot> controller;
};
