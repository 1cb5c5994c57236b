/*
 * Runs the beam of a laser turret from shot to fade-out. Shoot starts a growing beam, and
 * UpdateShot advances it: on reaching the target it sticks to the hit point and deals its damage
 * once, and after a miss, a timeout or the loss of an attached target it fades. SetLaserState
 * carries out the transitions, and the end of the beam returns its pooled line. The last target
 * position, the beam length and the hit point in target space are shared between these steps.
 */
#include "Engine/UnitComponents/Turrets/ActiveLaserTurret.h"

#include "Common/Units/DamageDirectType.h"
#include "Engine/Combat/CameraDistance.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/EnginePooler.h"
#include "Engine/FX/ShieldHitRenderer.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/GamePlayerStats.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Settings/Presentation/VideoSettings.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/UnitComponents/Turrets/LaserTurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/DamageType.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"
#include "Math/Ray.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Platform/Rendering/ParticleEmitter.h"
#include "Utils/LogWrapper.h"

DESCRIBE(ActiveLaserTurret) {}

Ref<LaserTurretClass> ActiveLaserTurret::GetLaserTurretClass() const {
    return GetTurretComponent()->GetClassAs<LaserTurretClass>();
}

void ActiveLaserTurret::SetLaserState(ActiveLaserState value) {
    // The new state is stored before anything reacts to it, so a nested call with the same value,
    // as OnFireStateChanged can make, returns at once.
    const ActiveLaserState old = std::exchange(laserState, value);
    if (old == value) return;
    // UpdateFadingBeam measures the fade from this moment.
    laserStateChangeTime = Time::Now();
    if (value == ActiveLaserState::NotActive) {
        CancelFiring();
    } else if (value == ActiveLaserState::Firing) {
        laserLength = 0;
        SetLineColors(1);
    }
    OnLaserStateChanged(old);
}

void ActiveLaserTurret::OnLaserStateChanged(ActiveLaserState) {
    if (laserState == ActiveLaserState::NotActive) ReleaseLineRenderer();
}

void ActiveLaserTurret::OnFireStateChanged(TurretFireState) {
    // A turret that stops firing loses its beam at once, without the fade.
    if (GetFireState() != TurretFireState::Firing) SetLaserState(ActiveLaserState::NotActive);
}

Quaternion ActiveLaserTurret::GenerateInaccuracy() const {
    return GenerateInaccuracyInternal(GameSettings::Current().gameplaySettings->LaserInaccuracyMultiplier);
}

bool ActiveLaserTurret::IsLastFireTargetValid() const {
    const Ref<Unit> target = GetLastFireTarget();
    // The methods that use the target's object or DamageCollider depend on this check, because a
    // target can vanish while the beam is still drawn.
    return IsTargetValid(target) && target->GetActiveUnit() && target->DamageCollider;
}

int ActiveLaserTurret::GetTargetShieldIndex() const {
    // Picks the facing that looks towards the turret, from the turret's position.
    return GetLastFireTarget()->GetShieldIndex(GetObject().GetPosition());
}

// The last fire target has to be set before this call, since UpdateLastTargetPosition reads it and
// not the parameter.
void ActiveLaserTurret::Shoot(Ref<Unit> target) {
    if (!target) return;
    hasHitTarget = false;
    // Otherwise the new beam could prolong the shield effect of the previous shot.
    lastShieldHitInfo = nullptr;
    // The line has to exist before the state changes, because entering Firing sets its colours.
    TryCreateLineRenderer();
    SetLaserState(ActiveLaserState::Firing);
    UpdateLastTargetPosition();
}

void ActiveLaserTurret::UpdateShot() {
    if (laserState == ActiveLaserState::NotActive) return;

    const bool targetValid = IsLastFireTargetValid();
    // When the target is gone, the old position stays, and the beam keeps pointing to where it was
    // last seen.
    if (targetValid) UpdateLastTargetPosition();
    const Vector3 vectorToTarget = GetLastFireInaccuracy() * (lastTargetSectorPosition - GetSectorPosition());
    const float shieldRing =
        targetValid && IsShieldInTheWay() ? GetLastFireTarget()->GetUnitClass()->GetShieldRingRadius() : 0;
    // An active shield brings the target closer by its ring radius: 100 away with a ring of 15
    // gives 85. Inside the ring the distance is 0, not negative.
    lastDistToTarget = std::max(Length(vectorToTarget) - shieldRing, 0.f);

    if (laserState == ActiveLaserState::Firing)
        UpdateGrowingBeam(targetValid, vectorToTarget);
    else if (laserState == ActiveLaserState::HitTarget)
        UpdateAttachedBeam(targetValid);
    else
        UpdateFadingBeam();
    // If the fade has just ended, the line is already released and this call does nothing.
    UpdateLineRenderer(vectorToTarget);
}

void ActiveLaserTurret::UpdateLastTargetPosition() {
    const Unit& target = *GetLastFireTarget();
    // Stored in sector coordinates, to match GetSectorPosition in UpdateShot.
    lastTargetSectorPosition = target.GetSector()->ToLocalPosition(target.GetObject().GetPosition());
}

bool ActiveLaserTurret::IsShieldInTheWay() const {
    const Unit& target = *GetLastFireTarget();
    // The enabled test comes first, since the next condition uses the shield component without a
    // null check.
    return GetTurretClass()->shieldDamageType != ShieldDamageType::Ignore && target.IsShieldEnabled() &&
           !target.GetComponents()->shieldComponent->IsShieldDepleted(GetTargetShieldIndex());
}

void ActiveLaserTurret::UpdateGrowingBeam(bool targetValid, const Vector3& vectorToTarget) {
    // Growing first lets the collision test cover the stretch added in this frame.
    IncreaseLaserLength();
    if (const auto hit = targetValid ? DetectTargetUnitCollision(*GetLastFireTarget(), vectorToTarget) : std::nullopt) {
        // Kept in the target's own space, so the end of the beam follows the target as it moves
        // and turns. It has to be stored before OnLaserHitTarget, which places particles and
        // damage there.
        AttachBeam(GetLastFireTarget()->GetObject().InverseTransformPoint(hit->Point));
        // Cuts the beam back to the surface. The range reduction of the damage reads this length.
        laserLength = hit->Distance;
        OnLaserHitTarget();
        return;
    }
    const bool hasTimedOut = Time::Now() - GetLastFireTime() > GetLaserTurretClass()->FiringTimeout;
    // With the target 85 away, the beam gives up once it is longer than 170.
    const bool hasOvershot = laserLength > 2 * lastDistToTarget;
    if (hasTimedOut || hasOvershot) SetLaserState(ActiveLaserState::FadeOut);
}

void ActiveLaserTurret::UpdateAttachedBeam(bool targetValid) {
    // Duration counts from the shot and not from the hit, so a long approach shortens the time the
    // beam stays attached.
    if (!targetValid || Time::Now() - GetLastFireTime() > GetLaserTurretClass()->Duration)
        SetLaserState(ActiveLaserState::FadeOut);
    if (targetValid) UpdateShieldImpact();
}

void ActiveLaserTurret::UpdateFadingBeam() {
    // A missed beam flies on while it fades; an attached one gets its length from the hit point in
    // UpdateLineRenderer.
    if (!hasHitTarget) IncreaseLaserLength();
    // With a FadeOutTime of 0.5, alpha is 0.8 after 0.1 seconds and reaches 0 at 0.5, which ends
    // the beam.
    const float alpha = 1 - (Time::Now() - laserStateChangeTime) / GetLaserTurretClass()->FadeOutTime;
    if (alpha > 0)
        SetLineColors(alpha);
    else
        SetLaserState(ActiveLaserState::NotActive);
}

void ActiveLaserTurret::IncreaseLaserLength() {
    SetLaserLength(laserLength + GetLaserTurretClass()->LaserMoveSpd * Time::Delta());
}

void ActiveLaserTurret::SetLaserLength(float value) {
    const float overshoot = GameSettings::Current().gameplaySettings->LaserOvershootMultiplier;
    // A range of 100 with a multiplier of 1.2 stops the beam at 120.
    laserLength = std::min(value, GetTurretClass()->MaxFiringRange * overshoot);
}

std::optional<ActiveLaserTurret::BeamHit> ActiveLaserTurret::DetectTargetUnitCollision(
    const Unit& target, const Vector3& vectorToTarget) const {
    // A vector of almost no length gives the ray no usable direction, so the turret's forward axis
    // stands in.
    const bool isOnTopOfTarget = LengthSquared(vectorToTarget) < 1e-10f;
    const Ray ray(GetObject().GetPosition(), isOnTopOfTarget ? GetObject().GetForward() : vectorToTarget);
    // The ray is as long as the beam has grown so far, so a distant target is hit only when the
    // beam gets there. It is tested against the target's collider alone.
    const std::optional<RaycastHit> hit = target.DamageCollider->Raycast(ray, laserLength);
    if (!hit) return std::nullopt;
    return BeamHit{hit->Distance, hit->Point};
}

void ActiveLaserTurret::AttachBeam(const Vector3& targetLocalPosition) {
    lastLaserHitRelativePosition = targetLocalPosition;
    hasHitTarget = true;
}

Vector3 ActiveLaserTurret::GetHitPosition() const {
    return GetLastFireTarget()->GetObject().TransformPoint(lastLaserHitRelativePosition);
}

void ActiveLaserTurret::OnLaserHitTarget() {
    if (GameSettings::Current().performanceSettings->CreateImpactParticles) CreateImpactParticles();
    SetLaserState(ActiveLaserState::HitTarget);
    // Damage comes last because it can destroy the target, which the particles still need for
    // their position and parent.
    ApplyDamage();
}

void ActiveLaserTurret::ApplyDamage() {
    const GameSettings& settings = GameSettings::Current();
    const LaserTurretClass& laser = *GetLaserTurretClass();
    Unit& target = *GetLastFireTarget();
    const float rangeFactor = settings.ReduceLaserDamageWithRange ? ReduceLaserDamageWithRange() : 1;
    const float damage = rangeFactor * laser.GetRandomDamageFromEnergy();

    LogWrapper::Trace("Applying damage {0} to {1}", damage, target);
    if (!settings.debugSettings->DamageEnabled) return;
    if (!target.GetDestructable()) {
        LogWrapper::Trace("Cannot applyDamage. Target does not have Destructable");
        return;
    }

    // Read before the damage is dealt, so that OnDestroyedTarget gets the faction the target had
    // while it was alive.
    const Ref<Faction> targetFaction = target.GetFaction();
    const DamageType hit{.Damage = damage,
                         .MiningDamage = laser.MiningDamageMultiplier * damage,
                         .shieldDamageType = laser.shieldDamageType};
    // Keeps the shield effect of this hit, if there is one, for UpdateShieldImpact to prolong.
    lastShieldHitInfo = target.GetDestructable()
                            ->ApplyDamage(GetHitPosition(), GetFaction(), GetUnit(), DamageDirectType::Direct, hit)
                            .shieldHitInfo;
    if (target.IsDestroyed()) OnDestroyedTarget(target, targetFaction);
}

float ActiveLaserTurret::ReduceLaserDamageWithRange() const {
    const LaserTurretClass& laser = *GetLaserTurretClass();
    if (laserLength >= laser.MaxFiringRange) return 1;
    const float atMaxRange = Random::Range(laser.MaxRangeMinDamageMultiplier, laser.MaxRangeMaxDamageMultiplier);
    // The loss grows evenly with length. For a range of 100, a beam of 50 and a random end value
    // of 0.6, the factor is 0.8.
    return Lerp(1.f, atMaxRange, laserLength / laser.MaxFiringRange);
}

// Counts a kill for the player's statistics if a mining laser on a player's unit destroyed a ship
// or station of another, hostile faction.
void ActiveLaserTurret::OnDestroyedTarget(const Unit& target, Ref<Faction> targetFaction) const {
    if (!GetTurretClass()->IsMiningLaser() || !GetUnit()->IsOwnedByPlayer() || !UnitExtensions::IsStationOrShip(target))
        return;
    if (!targetFaction || targetFaction == GetFaction() || !targetFaction->IsHostileTo(GetFaction())) return;
    if (const Ref<GamePlayerStats> stats = EngineKVO::Instance()->GetLocalPlayer()->GetStats())
        ++stats->ShipsMinedToDeath;
}

void ActiveLaserTurret::TryCreateLineRenderer() {
    const Ref<SceneObject> prefab = GetLaserTurretClass()->LaserLineRendererPrefab;
    // Without a prefab the shot still runs and does damage; the line methods return early when
    // there is no line.
    lastFireLineRenderer = prefab ? EngineKVO::Instance()->GetPooledObject<LineRenderer>(*prefab) : nullptr;
    if (!lastFireLineRenderer) return;

    SceneObject& beam = lastFireLineRenderer->GetObject();
    beam.SetParent(GetObject());
    beam.SetLocalPosition({});
    beam.SetLocalRotation({});
    // Both ends start at the turret, so a line from the pool does not show its earlier position.
    lastFireLineRenderer->Positions = {GetObject().GetPosition(), GetObject().GetPosition()};
    lastFireLineRenderer->SetEnabled(true);
}

void ActiveLaserTurret::UpdateLineRenderer(Vector3 vectorToTarget) {
    if (!lastFireLineRenderer) return;
    const Vector3 start = GetObject().GetPosition();
    if (hasHitTarget && IsLastFireTargetValid()) {
        vectorToTarget = GetHitPosition() - start;
        // An attached beam is measured anew here, as turret and target may both have moved; the
        // range cap still applies.
        SetLaserLength(Length(vectorToTarget));
    }
    lastFireLineRenderer->Positions = {start, start + Normalized(vectorToTarget) * laserLength};

    const float scroll = (Time::Now() - GetLastFireTime()) * GameSettings::Current().videoSettings->LaserScaleRate;
    // Tiling follows the length, so the texture is not stretched: a beam of 50 with a texture size
    // of 10 repeats it 5 times.
    lastFireLineRenderer->TextureTiling = {laserLength / GetLaserTurretClass()->LaserTextureRealWorldSize, 1};
    lastFireLineRenderer->TextureOffset = {-scroll, 0};
}

void ActiveLaserTurret::ReleaseLineRenderer() {
    // Emptying the member first means that a repeated release finds nothing and cannot recycle the
    // line twice.
    const Ref<LineRenderer> line = std::exchange(lastFireLineRenderer, {});
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!line || !engine || !engine->Pooler) return;
    // Switched off before it goes back, so it does not stay visible in the pool.
    line->SetEnabled(false);
    engine->Pooler->RecyclePoolObject(line->GetObject());
}

void ActiveLaserTurret::SetLineColors(float alpha) {
    if (!lastFireLineRenderer) return;
    lastFireLineRenderer->StartColour = {1, 1, 1, 0.8f};
    // The fade affects the far end; the turret end keeps its alpha of 0.8.
    lastFireLineRenderer->EndColour = {1, 1, 1, alpha};
}

void ActiveLaserTurret::CreateImpactParticles() const {
    constexpr float maxCameraDistance = 500;
    Unit& target = *GetLastFireTarget();
    // Impacts 500 or more from the camera get no particles.
    if (CameraDistance::To(target.GetObject().GetPosition()) >= maxCameraDistance) return;

    for (const Ref<SceneObject>& prefab : GetLaserTurretClass()->ImpactPrefabs) {
        if (!prefab) continue;
        const Ref<ParticleEmitter> impact =
            EngineKVO::Instance()->PlayPooledParticleSystem(*prefab, GetHitPosition(), {});
        // A projectile would carry the effect into its pool, and show it again at its next launch.
        if (impact && target.GetUnitType() != UnitType::Projectile) impact->GetObject().SetParent(target.GetObject());
    }
}

void ActiveLaserTurret::UpdateShieldImpact() const {
    // Moving the start of the expiry to the present keeps the shield effect alive while the beam
    // is attached; it begins to run out when these calls stop.
    if (lastShieldHitInfo) lastShieldHitInfo->StartExpiryTime = Time::Now();
}
