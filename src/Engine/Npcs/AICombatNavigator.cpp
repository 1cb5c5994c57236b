/*
 * Steers an NPC pilot's ship through a fight by choosing a manoeuvre, holding it until it is done
 * and turning it into a goal position and a throttle. Tick drives the choice: while the mode is
 * None it picks a new one, otherwise it checks whether the current one should give way or end. An
 * ended manoeuvre falls back to None, so its successor is picked on the following Tick. Starting a
 * mode sets the random offsets and the timeout that it uses, which the navpoint and throttle
 * methods later read. Init has to come first, since the ship and its target are reached through
 * the pilot.
 */
#include "Engine/Npcs/AICombatNavigator.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/NpcPilotBehaviourSettings.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Geometry.h"
#include "Math/Random.h"

DESCRIBE(AICombatNavigator) {}

namespace {

// Times are in seconds and angles in degrees.
constexpr float MinTimeInState = 2;
constexpr float WeaponStatsMaxAge = 10;
constexpr float CombatArrivalThreshold = 50;
// Modes that only want a heading put their goal this far from the ship along it.
constexpr float FarCourseLength = 1000;

constexpr float CloseDistanceMinFudgeDistance = 30;
constexpr float CloseDistanceMaxFudgeDistance = 145;  // on top of the minimum

constexpr float MaintainDistanceMinDuration = 4;
constexpr float MaintainDistanceMaxDuration = 20;
constexpr float CombatVectorMinSetTime = 3;
constexpr float CombatVectorMaxSetTime = 8;

constexpr float MinAttackRunDuration = 5;
constexpr float MaxAttackRunDuration = 20;
constexpr float MaxTimeSinceCombatRunLower = 2;
constexpr float MaxTimeSinceCombatRunUpper = 50;
constexpr float MaxAttackRunRotationFudgeDegrees = 6;
// The share of the yaw worked out for an attack run that is really flown: a wobble of 6 degrees
// turns the course by 2.4.
constexpr float AttackRunYawShare = 0.4f;
constexpr float AttackRunSlowDownDistance = 150;

constexpr float MinDistanceFromTarget = 50;  // between shield rings
constexpr float MaxAvoidRandomAngle = 30;
constexpr float AvoidTargetMaxDuration = 10;
constexpr float AvoidTargetTimeoutDistance = 100;
constexpr float AvoidCooldownDuration = 10;
// Pilots with at least this combat efficiency do not break away from a target that is too close.
constexpr float FearlessCombatEfficiency = 0.9f;

constexpr float StrongestShieldMinDuration = 12;
constexpr float StrongestShieldMaxDuration = 20;
constexpr float StrongestShieldConcentration = 0.75f;  // the rest is shared by the two neighbouring facings
constexpr float NoticeableShieldDifference = 0.05f;

Vector3 TurnedBy(Vector3 direction, float degrees) { return Euler(0, degrees, 0) * direction; }

}  // namespace

void AICombatNavigator::Init(NpcPilot& owner) {
    npcPilot = owner;
    // Derived from the person's seed, so the same pilot has the same temper each time: a seed of
    // 250 gives 0.7 + 0.5 * 0.3 = 0.85.
    constantNeedForSpeed = 0.7f + static_cast<float>(owner.GetPerson()->Seed % 100) / 100 * 0.3f;
}

// Looked up on each call instead of being stored, so the navigator follows the pilot into another
// ship. The pilot must have a current unit.
Unit& AICombatNavigator::GetUnit() const { return *npcPilot->GetCurrentUnit(); }

UnitComponentHolder& AICombatNavigator::GetShip() const { return *npcPilot->GetCurrentUnitComponents(); }

float AICombatNavigator::GetTargetDistance() const { return npcPilot->GetLastCombatTargetDistance(); }

float AICombatNavigator::GetElapsedSinceLastStateChangeTime() const { return Time::Now() - lastStateChangeTime; }

bool AICombatNavigator::CanChangeState() const { return GetElapsedSinceLastStateChangeTime() > MinTimeInState; }

float AICombatNavigator::GetMaxAttackDistanceThreshold() const {
    if (GetShip().GetLastConventionalTurretCount() < 1) return GetShip().GetUnitClass()->AIMaxAttackDist * 0.75f;
    // With a longest turret range of 1000 the ship starts closing in beyond 800 and, by the
    // minimum below, goes on until it is nearer than 650. The gap between the two keeps it from
    // flipping in and out of CloseDistance at a single border.
    return GetShip().GetHighestRangedTurret() * 0.8f;
}

float AICombatNavigator::GetMinAttackDistanceThreshold() const {
    if (GetShip().GetLastConventionalTurretCount() < 1) return GetShip().GetUnitClass()->AIMaxAttackDist * 0.5f;
    return std::max(GetShip().GetHighestRangedTurret() * 0.65f, 50.0f);
}

void AICombatNavigator::CacheWeaponStats() {
    lastTimeCachedWeapons = Time::Now();
    CompileTurretStats();
}

void AICombatNavigator::CompileTurretStats() {
    attackRunTurrets.clear();
    hasRearFacingTurrets = false;
    for (const Ref<TurretComponent>& turret : GetShip().Turrets) {
        if (!turret->GetTurretClass()->AIConventionalWeapon) continue;
        // Ammunition is not tested here, because AnyAttackRunTurretIsCharged tests it whenever it
        // is asked. The rear-facing flag below does include it and so can lag behind until the
        // next refresh.
        if (turret->IsLocalDirectionInFiringArc(Axis::Forward)) attackRunTurrets.push_back(turret);
        if (!turret->IsOutOfAmmo() && turret->IsLocalDirectionInFiringArc(-Axis::Forward)) hasRearFacingTurrets = true;
    }
}

void AICombatNavigator::Tick() {
    if (Time::Now() > lastTimeCachedWeapons + WeaponStatsMaxAge) CacheWeaponStats();
    if (navigationMode == AICombatNavigationMode::None)
        SetNavigationMode(GetNewNavigationMode());
    else
        UpdateNavigationMode();

    // Speed varies at random only in the active sector; elsewhere the multiplier is held at 1, so
    // a pause drawn earlier cannot leave the ship standing.
    if (!GetUnit().IsInActiveSector())
        randomSpeedMultiplier = 1;
    else if (Time::Now() > nextRandomizeSpeedTime)
        AssignRandomSpeed();
}

AICombatNavigationMode AICombatNavigator::GetNewNavigationMode() {
    using enum AICombatNavigationMode;
    // The order sets the priority: getting into range comes before breaking away, and both come
    // before attacking.
    if (IsTooFarAwayFromTarget()) return CloseDistance;
    if (ShouldAvoidTarget()) return AvoidTarget;
    // While the capacitor recovers, both the attack run and the roll for keeping distance are
    // skipped, and the pilot goes straight to the shield check.
    if (!npcPilot->IsLowCapacitorCooldownActive()) {
        if (IsAttackRunDue()) return AttackRun;
        // An aggression of 1 keeps its distance in 85 of 100 draws; a calmer pilot more often goes
        // on to consider turning its strongest shield.
        if (Random::Value() <= npcPilot->GetPerson()->Aggression * 0.85f) return MaintainPreferredDistance;
    }
    CalculateStrongestShield();
    // Without a facing worth turning to the target, keeping distance is the fallback, so this
    // method does not return None.
    return strongestShieldIndex ? StrongestShield : MaintainPreferredDistance;
}

void AICombatNavigator::SetNavigationMode(AICombatNavigationMode value) {
    // Asking for the current mode again must not restart it: UpdateNavigationMode may request
    // CloseDistance on every tick, and a restart would draw a new offset and reset the minimum
    // time each time.
    if (value == navigationMode) return;
    navigationMode = value;
    lastStateChangeTime = Time::Now();
    switch (value) {
        case AICombatNavigationMode::MaintainPreferredDistance:
            AssignNewMaintainDistanceVector();
            modeTimeoutTime = Time::Now() + Random::Range(MaintainDistanceMinDuration, MaintainDistanceMaxDuration);
            break;
        case AICombatNavigationMode::AttackRun:
            CalculateAttackRunRotationFudge();
            modeTimeoutTime = Time::Now() + MaxAttackRunDuration;
            break;
        case AICombatNavigationMode::AvoidTarget:
            avoidRotationYFudge = Euler(0, Random::Range(-MaxAvoidRandomAngle, MaxAvoidRandomAngle), 0);
            modeTimeoutTime = Time::Now() + AvoidTargetMaxDuration;
            break;
        case AICombatNavigationMode::StrongestShield:
            modeTimeoutTime = Time::Now() + Random::Range(StrongestShieldMinDuration, StrongestShieldMaxDuration);
            break;
        // Reached for CloseDistance and None. Neither sets a timeout, and ContinueManoeuvre does
        // not use one for them.
        default: UpdateCloseDistanceFudge();
    }
}

void AICombatNavigator::UpdateNavigationMode() {
    // After the minimum time, range and avoidance may interrupt a manoeuvre. StrongestShield is
    // exempt and ends only by its timeout or when no facing is worth showing any more.
    if (CanChangeState() && navigationMode != AICombatNavigationMode::StrongestShield) {
        if (IsTooFarAwayFromTarget())
            SetNavigationMode(AICombatNavigationMode::CloseDistance);
        else if (ShouldAvoidTarget())
            SetNavigationMode(AICombatNavigationMode::AvoidTarget);
    }
    // A mode that was entered just above survives this check, because the time since the change is
    // still below the minimum.
    if (!ContinueManoeuvre()) SetNavigationMode(AICombatNavigationMode::None);
}

bool AICombatNavigator::ContinueManoeuvre() {
    const bool timedOut = CanChangeState() && Time::Now() > modeTimeoutTime;
    switch (navigationMode) {
        case AICombatNavigationMode::MaintainPreferredDistance:
            if (Time::Now() > nextMaintainDistanceVectorTime) AssignNewMaintainDistanceVector();
            return !timedOut;
        case AICombatNavigationMode::CloseDistance:
            return !CanChangeState() || GetTargetDistance() >= GetMinAttackDistanceThreshold();
        case AICombatNavigationMode::AttackRun:
            // Refreshed on every tick of the run, so the wait for the next run counts from the end
            // of this one and not from its start.
            timeInLastCombatRun = Time::Now();
            // The yaw is drawn again about once a second, so the run wavers and follows changes in
            // the shields.
            if (Time::Now() > lastCalculatedAttackRunRotationFudge + 1) CalculateAttackRunRotationFudge();
            return !timedOut && !IsAttackRunOver();
        case AICombatNavigationMode::AvoidTarget:
            if (!CanChangeState()) return true;
            // Pushed forward for as long as the mode lasts, so the cooldown runs from its end. It
            // also keeps ShouldAvoidTarget from being true while the ship is already breaking
            // away.
            avoidCooldownTime = Time::Now() + AvoidCooldownDuration;
            return !timedOut && GetTargetDistance() <= AvoidTargetTimeoutDistance;
        case AICombatNavigationMode::StrongestShield:
            // Shields are weighed again about once a second; between those checks the last chosen
            // facing stands.
            if (Time::Now() <= lastStrongestShieldCalculation + 1) return !timedOut;
            CalculateStrongestShield();
            return !timedOut && strongestShieldIndex;
        default: return true;
    }
}

bool AICombatNavigator::IsTooFarAwayFromTarget() const { return GetTargetDistance() > GetMaxAttackDistanceThreshold(); }

bool AICombatNavigator::ShouldAvoidTarget() const {
    // CanAvoidTarget must come before IsTooCloseToTarget, which dereferences the combat target
    // without testing for one.
    return npcPilot->GetSettings()->GetCombatEfficiency() < FearlessCombatEfficiency && CanAvoidTarget() &&
           IsHeadingTowardsTarget() && IsTooCloseToTarget();
}

bool AICombatNavigator::CanAvoidTarget() const {
    return npcPilot->GetCombatTarget() && Time::Now() > avoidCooldownTime;
}

bool AICombatNavigator::IsHeadingTowardsTarget() const {
    const Vector3 toTarget = npcPilot->GetLastKnownCombatTargetSectorPosition() - GetUnit().GetSectorPosition();
    // 0.5 is the cosine of 60 degrees, so the target counts as ahead within a cone of 60 degrees
    // to each side of the nose.
    return Dot(Normalized(toTarget), GetUnit().GetObject().GetForward()) > 0.5f;
}

bool AICombatNavigator::IsTooCloseToTarget() const {
    const float rings = GetUnit().GetUnitClass()->GetShieldRingRadius() +
                        npcPilot->GetCombatTarget()->GetUnitClass()->GetShieldRingRadius();
    // Measured between the shield rings: with radii of 30 and 20, a distance of 90 leaves a gap of
    // 40, which is too close.
    return GetTargetDistance() - rings < MinDistanceFromTarget;
}

bool AICombatNavigator::IsAttackRunDue() const {
    if (attackRunTurrets.empty()) return false;
    // The greater the need, the shorter the wait: 1 gives 2 seconds, 0.5 gives 26 and 0 gives 50.
    const float gap = Lerp(MaxTimeSinceCombatRunUpper, MaxTimeSinceCombatRunLower, GetAttackRunNeed());
    return Time::Now() > timeInLastCombatRun + gap && AnyAttackRunTurretIsCharged();
}

bool AICombatNavigator::IsAttackRunOver() const {
    if (!CanChangeState()) return false;
    // Running out of charged turrets ends the run as soon as the minimum state time is over;
    // coming near the target ends it only after 5 seconds.
    return !AnyAttackRunTurretIsCharged() ||
           (GetElapsedSinceLastStateChangeTime() > MinAttackRunDuration && MinAttackRunDistanceReached());
}

bool AICombatNavigator::MinAttackRunDistanceReached() const {
    return GetTargetDistance() < GameSettings::Current().AiUnitControllerSettings->MinAttackRunDistance;
}

bool AICombatNavigator::AnyAttackRunTurretIsCharged() const {
    return std::ranges::any_of(attackRunTurrets, [](const auto& turret) {
        // The list is refreshed only every ten seconds or so, so an entry may have gone null or
        // run dry since.
        return turret && !turret->IsOutOfAmmo() && turret->HasMinimumEnergyCharge();
    });
}

// A ship that can also fight running away spares its forward shields when they are weak.
float AICombatNavigator::GetAttackRunNeed() const {
    // Drawn anew on each call. An aggression of 1 looks at the shields in about 20 of 100 draws
    // and otherwise reports full need; an aggression of 0 looks at them nearly every time.
    return hasRearFacingTurrets && Random::Value() > npcPilot->GetPerson()->Aggression * 0.8f
               ? GetMaxForwardShieldNormallized()
               : 1;
}

float AICombatNavigator::GetMaxForwardShieldNormallized() const {
    float level = 0;
    UnitExtensions::GetStrongestOfForwardShields(GetUnit(), level);
    return level;
}

float AICombatNavigator::GetAttackRunRotationYFudge() const {
    const float wobble = Random::Range(-MaxAttackRunRotationFudgeDegrees, MaxAttackRunRotationFudgeDegrees);
    float strongest = 0;
    float weakest = 0;
    const int facing = UnitExtensions::GetStrongestOfForwardShields(GetUnit(), strongest);
    UnitExtensions::GetWeakestOfForwardShield(GetUnit(), weakest);
    // The course is biased only if a side shield is the strongest, the weakest forward one is
    // below half and the two differ noticeably. Otherwise the random wobble is all there is.
    if (facing == ShieldComponent::ForwardShieldIndex || weakest >= 0.5f ||
        strongest - weakest <= NoticeableShieldDifference)
        return wobble;
    // Facing 1 turns the opposite way from the other side, so that the stronger of the two is
    // brought round towards the target.
    return wobble + (facing == 1 ? -EngineKVO::DegreesPerShieldPoint : EngineKVO::DegreesPerShieldPoint);
}

void AICombatNavigator::CalculateAttackRunRotationFudge() {
    lastCalculatedAttackRunRotationFudge = Time::Now();
    attackRunRotationYFudgeDegrees = GetAttackRunRotationYFudge();
}

void AICombatNavigator::CalculateStrongestShield() {
    lastStrongestShieldCalculation = Time::Now();
    strongestShieldIndex = TryGetStrongestShieldIndex();
}

std::optional<int> AICombatNavigator::TryGetStrongestShieldIndex() const {
    const Ref<ShieldComponent> shield = GetShip().shieldComponent;
    if (!shield) return std::nullopt;
    // Wrapping the index lets the neighbours of the first and last facings be read as facing - 1
    // and facing + 1.
    const auto level = [&](int facing) { return shield->GetShieldPointNormalized(EngineKVO::WrapShieldIndex(facing)); };
    const auto concentration = [&](int facing) {
        // Neighbours count because the target will not stay exactly in front of one facing. A
        // facing at 0.9 between two at 0.1 scores 0.675 + 0.025 = 0.7 and loses to one at 0.8
        // between two at 0.8, which scores 0.8.
        return StrongestShieldConcentration * level(facing) +
               (1 - StrongestShieldConcentration) / 2 * (level(facing - 1) + level(facing + 1));
    };

    int best = 0;
    float mostPoints = 0;
    for (int facing = 0; facing < ShieldComponent::FacingCount; ++facing) {
        // The strict comparison keeps the lower index on a tie.
        if (concentration(facing) > concentration(best)) best = facing;
        mostPoints = std::max(mostPoints, shield->GetShieldPoints(facing));
    }
    const float lowest = UnitExtensions::GetLowestShieldNormalized(GetUnit());
    const float highest = UnitExtensions::GetHighestShieldNormalized(GetUnit());
    // Turning pays only if the facings differ, some facing holds more than 25 actual points and at
    // least one is below 70 percent; evenly worn or nearly full shields give no answer.
    const bool isWorthTurning = highest - lowest > NoticeableShieldDifference && mostPoints > 25 && lowest < 0.7f;
    return isWorthTurning ? std::optional(best) : std::nullopt;
}

void AICombatNavigator::AssignNewMaintainDistanceVector() {
    maintainDistanceVector =
        Geometry::RandomXZUnitVector() * Lerp(GetMinAttackDistanceThreshold(), GetMaxAttackDistanceThreshold(), 0.5f);
    nextMaintainDistanceVectorTime = Time::Now() + Random::Range(CombatVectorMinSetTime, CombatVectorMaxSetTime);
}

void AICombatNavigator::UpdateCloseDistanceFudge() {
    const Vector3 direction = Geometry::RandomXZUnitVector();
    // The offset is 30 to 175 long, so ships closing in on one target do not all head for the same
    // spot.
    closeDistanceFudgeOffset =
        direction * (CloseDistanceMinFudgeDistance + Random::Value() * CloseDistanceMaxFudgeDistance);
}

void AICombatNavigator::AssignRandomSpeed() {
    const auto hold = [this](float multiplier, float minSeconds, float maxSeconds) {
        randomSpeedMultiplier = multiplier;
        nextRandomizeSpeedTime = Time::Now() + Random::Range(minSeconds, maxSeconds);
    };
    // One draw in ten stops the ship for a moment, three in ten let it run at full speed, and the
    // rest hold something between half and full.
    const float whim = Random::Value();
    if (whim > 0.9f)
        hold(0, 2, 3.5f);
    else if (whim > 0.6f)
        hold(1, 3, 6);
    else
        hold(Random::Range(0.5f, 1.0f), 2, 5);
}

void AICombatNavigator::ArrivedAtNavpoint() {
    // Reaching the point early calls for a new one at once, without waiting for its timer; the
    // other modes work out their goals from the ship or the target.
    if (navigationMode == AICombatNavigationMode::MaintainPreferredDistance) AssignNewMaintainDistanceVector();
}

float AICombatNavigator::GetPreferredThrottle() const {
    const auto steady = [this](float calm, float eager) { return Lerp(calm, eager, constantNeedForSpeed); };
    // A need for speed of 0.85 between 0.6 and 1 gives 0.94, which a random multiplier of 0.5
    // halves to 0.47. A multiplier of 0 cuts the throttle altogether.
    const auto varying = [&](float calm, float eager) { return randomSpeedMultiplier * steady(calm, eager); };
    // Saving energy overrides whatever the mode would ask for.
    if (npcPilot->IsLowCapacitorCooldownActive()) return varying(0.15f, 0.6f);
    switch (navigationMode) {
        case AICombatNavigationMode::MaintainPreferredDistance: return varying(0.6f, 1);
        case AICombatNavigationMode::AttackRun:
            // The approach ignores the random multiplier, so a run does not stall on its way in;
            // close to the target the speed varies and drops.
            return GetTargetDistance() < AttackRunSlowDownDistance ? varying(0.15f, 0.9f) : steady(0.8f, 1);
        case AICombatNavigationMode::StrongestShield: return varying(0.25f, 1);
        case AICombatNavigationMode::None: return 0.75f;
        // Closing in and breaking away both use full throttle.
        default: return 1;
    }
}

void AICombatNavigator::SetNavPointFromCombat(NpcPilotNavpoint& navpoint) const {
    navpoint.ThrottleDotThreshold = 0;
    navpoint.ArrivalThreshold = CombatArrivalThreshold;
    navpoint.Arrive = false;

    const Vector3 ship = GetUnit().GetSectorPosition();
    const Vector3 target = npcPilot->GetLastKnownCombatTargetSectorPosition();
    const Vector3 towardsTarget = Normalized(target - ship);
    // A reference into the navpoint, so a branch that assigns nothing leaves the previous goal
    // standing.
    Vector3& goal = navpoint.SectorPosition;
    switch (navigationMode) {
        case AICombatNavigationMode::MaintainPreferredDistance: goal = target + maintainDistanceVector; break;
        case AICombatNavigationMode::AttackRun:
            // In the active sector the line to the target is swung by the yaw share but keeps its
            // length. Elsewhere the goal is a point 50 to 150 short of the target, drawn anew on
            // each call.
            goal = GetUnit().IsInActiveSector()
                       ? ship + TurnedBy(target - ship, AttackRunYawShare * attackRunRotationYFudgeDegrees)
                       : target - towardsTarget * Random::Range(50.0f, 150.0f);
            break;
        case AICombatNavigationMode::AvoidTarget:
            // Subtracting the turned direction sends the ship away from the target, up to 30
            // degrees off the straight line.
            goal = ship - avoidRotationYFudge * towardsTarget * FarCourseLength;
            break;
        case AICombatNavigationMode::StrongestShield:
            // Facing 0 flies straight at the target; facing 2 turns the course back by two
            // facings' worth of degrees, so that this facing points at the target instead of the
            // nose.
            if (strongestShieldIndex)
                goal = ship + TurnedBy(towardsTarget,
                                       static_cast<float>(*strongestShieldIndex) * -EngineKVO::DegreesPerShieldPoint) *
                                  FarCourseLength;
            break;
        default: goal = target + closeDistanceFudgeOffset;
    }
}
