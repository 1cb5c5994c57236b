/*
 * Runs a pilot's defences: laying mines, firing countermeasures at missiles and working the cloak.
 * Mines and countermeasures both pass a chain of checks before a launch, end in the shared
 * component cooldown and take several limits from the pilot's skill. Mines come from a cached list
 * of launchers, which has to be rebuilt when the ship's turrets change. The cloak follows a
 * preference worked out anew at each update from the fight, the distance of enemies and the
 * fleet's wish.
 */
#include "Engine/Npcs/NpcPilot.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcPilotBehaviourSettings.h"
#include "Engine/People/Person.h"
#include "Engine/Projectiles/ExplosionClass.h"
#include "Engine/Projectiles/Missile.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Platform/Physics/Rigidbody.h"

namespace {

constexpr float OwnMineEscapeDuration = 5;
constexpr float MissileLockRemarkDelay = 2;
constexpr float CloakHoldAfterLastOrder = 4;  // seconds, in case another order follows
// Stops a visible ship from starting to cloak with an enemy this near; one already cloaked is not
// brought out by it.
constexpr float TooCloseToCloakDistance = 350;

}  // namespace

void NpcPilot::UpdateMineDropperTurretsRefs() {
    // Emptied even when the ship has no components, so that no launcher of a former ship stays in
    // the list.
    mineDropperTurrets.clear();
    if (!currentUnitComponents) return;
    for (const Ref<TurretComponent>& turret : currentUnitComponents->Turrets) {
        const auto launcher = turret.As<ProjectileTurretComponent>();
        if (launcher && launcher->GetProjectileTurretClass()->ProjectileTurretType == TurretType::Mine)
            mineDropperTurrets.push_back(launcher);
    }
}

void NpcPilot::UpdateMineTurretFiring() {
    if (!HasComponentUseCooldownTimeExpired() || !combatTarget || mineDropperTurrets.empty() || !GetUnitRigidBody())
        return;
    const GameSettings& settings = GameSettings::Current();
    if (Length(GetUnitRigidBody()->GetVelocity()) <= settings.AIMinSpeedToDeployMine) return;

    for (const Ref<ProjectileTurretComponent> turret : mineDropperTurrets) {
        // Ready is asked with no target, since a mine is dropped and not aimed. A projectile
        // without an explosion has no blast radius to judge by and is passed over.
        if (!turret || !turret->IsReadyToFire({}) || !turret->GetCurProjectileClass()->explosionClass) continue;
        const float blastRadius = turret->GetCurProjectileClass()->explosionClass->MaxDistance;
        // Measured from this ship and not from where the mine comes to rest: with a blast radius
        // of 100, a friendly unit 90 away forbids the drop.
        if (settings.npcPilotBehaviourMineDropSettings->AIActivePilotMineCheckFriendlies &&
            nearestNonHostileTargetDistance <= blastRadius)
            continue;
        if (!WouldMineCatchTarget(*turret, blastRadius)) continue;

        turret->Fire(combatTarget);
        GetSector()->RegisterMineDeployment();
        // Makes the pilot flee its own mine at once. As OwnMine is neither None nor Leisurely,
        // GetPreferredThrottle gives full throttle for it, which the escape reckoned in
        // WouldMineCatchTarget relies on.
        StartAvoidTarget({}, blastRadius, OwnMineEscapeDuration, AIAvoidType::OwnMine);
        UpdateNextComponentUseCooldownTimeForWeaponsFire();
        return;
    }
}

// Whether the target, and not this ship, will be in the blast when the mine comes to rest.
bool NpcPilot::WouldMineCatchTarget(const ProjectileTurretComponent& turret, float blastRadius) const {
    const ProjectileClass& mine = *turret.GetCurProjectileClass();
    // Everything is judged at the moment the mine stops: with a range of 200 and a speed of 50
    // that is 4 seconds ahead, and both ships are moved on by that time in a straight line.
    const float travelTime = mine.MaxMoveRange / mine.MoveSpeed;
    const Vector3 restingPoint = turret.GetObject().GetPosition() + turret.GetObject().GetForward() * mine.MaxMoveRange;
    const auto missBy = [&](const Unit& unit, Vector3 velocity) {
        return Maths::GetDistanceIgnoreY(unit.GetObject().GetPosition() + velocity * travelTime, restingPoint);
    };
    // This ship is taken to flee at its top speed along its nose, whatever its speed now. The
    // target keeps its present velocity, or stands still if it has no rigid body.
    const Vector3 escapeVelocity = currentUnit->GetObject().GetForward() * currentUnitComponents->GetCurrentMaxSpeed();
    const Vector3 targetVelocity = combatTarget->GetRBody() ? combatTarget->GetRBody()->GetVelocity() : Vector3();

    const NpcPilotBehaviourMineDropSettings& settings = *GameSettings::Current().npcPilotBehaviourMineDropSettings;
    // Both must hold. For a blast radius of 100 with multipliers of 1.2 and 0.8, the ship has to
    // end more than 120 from the mine and the target less than 80.
    return missBy(*currentUnit, escapeVelocity) > blastRadius * BySkill(settings.AvoidDamageDistanceMultiplierLower,
                                                                        settings.AvoidDamageDistanceMultiplierUpper) &&
           missBy(*combatTarget, targetVelocity) <
               blastRadius * BySkill(settings.TargetDistanceMultiplierUpper, settings.TargetDistanceMultiplierLower);
}

void NpcPilot::UpdateCountermeasureDeployment(const NpcPilotBehaviourCountermeasureSettings& settings) {
    if (!settings.UpdateEnabled || Time::Now() <= countermeasureDeployNextCheckTime) return;
    // Set before the draw, so that a failed draw also waits out the interval. Drawing again on
    // every update would soon make even a small probability a certainty.
    countermeasureDeployNextCheckTime = Time::Now() + settings.UpdateInterval;
    if (Random::Value() >= BySkill(settings.MinDeploymentProbability, settings.MaxDeploymentProbability)) return;
    float distance = 0;
    if (const Ref<Missile> missile = currentUnit->GetNearestMissileLock(distance))
        DeployCountermeasuresForMissile(settings, distance, *missile);
}

// A better pilot reacts sooner, but lets the missile come closer.
void NpcPilot::DeployCountermeasuresForMissile(const NpcPilotBehaviourCountermeasureSettings& settings, float distance,
                                               const Missile& missile) {
    if (missile.GetProjectile()->GetLifeTime() <=
        BySkill(settings.MaxMissileLifetimeUpper, settings.MinMissileLifetimeLower))
        return;
    if (distance >= BySkill(settings.MaxDeploymentRangeUpper, settings.MaxDeploymentRangeLower)) return;
    ProjectileTurretComponent& launcher = *currentUnitComponents->GetCountermeasureTurret();
    if (!settings.DeploymentEnabled || !launcher.IsReadyToFire({})) return;

    launcher.Fire({});
    // Replaces the short check interval set by the caller with a longer or shorter random pause,
    // so that one missile does not empty the launcher.
    countermeasureDeployNextCheckTime =
        Time::Now() + Random::Range(settings.MinDeployCooldownTime, settings.MaxDeployCooldownTime);
    UpdateNextComponentUseCooldownTimeForWeaponsFire();
}

void NpcPilot::NotifyMissileLock(Missile&, int missileLockCount) {
    // Only the step to one lock brings a remark; a second or third missile on top of it passes in
    // silence.
    if (missileLockCount == 1 && person)
        person->RaiseDialogEventRandomly(EngineKVO::Instance()->DialogEvents->MissileLock, MissileLockRemarkDelay);
}

void NpcPilot::UpdateCloaking() {
    const Ref<CloakComponent> cloak = currentUnit->GetCloakComponent();
    if (!cloak) return;
    // For 4 seconds after its last order ends, the fleet's ships neither start nor stop their
    // cloaks, so a quick next order does not make them flicker.
    if (fleet && !fleet->GetActiveOrder() &&
        Time::Now() - fleet->GetLastTimeActiveOrderChanged() < CloakHoldAfterLastOrder)
        return;

    // Whether a cloak may be cancelled is whether it is cloaked, which the holder keeps beside its other lines: the
    // cloak itself, a block of the heap away, is read only where it may start or stop.
    if (GetPreferredCloak()) {
        // A cloak still on its way in or out is left to finish: it can be started only from fully
        // visible and stopped only from fully cloaked.
        if (currentUnit->IsFullyDecloaked() && cloak->IsReadyToFireIgnoringTarget()) cloak->StartCloak();
    } else if (currentUnit->GetCloakState() == CloakState::Cloaked) {
        cloak->StartDecloak();
    }
}

bool NpcPilot::GetPreferredCloak() const {
    if (!AllowUseCloak || !fleet) return false;
    // An attacker shows itself once its fleet is under attack, it has no target, or the target is
    // within interception distance. Farther off it goes on to the fleet's wish and may close in
    // under cloak.
    if (IsOffensive() && IsInCombat() &&
        (fleet->IsUnderAttack() || !combatTarget || lastCombatTargetDistance < GetTargetInterceptionLowerDistance()))
        return false;
    if (!IsOffensive() && currentUnit->IsFullyDecloaked() && nearestHostileTargetDistance < TooCloseToCloakDistance)
        return false;
    return fleet->GetPrefersCloak();
}
