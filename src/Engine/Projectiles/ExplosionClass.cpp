/*
 * Shows an explosion and works out what it does to units. ApplyToAllSectorUnits asks the physics
 * space for colliders in reach and passes the units that qualify to Affect, while ApplyToUnit
 * takes one known unit without a search and also shows the effect. Affect deals damage that falls
 * off with distance, then runs the active effects. The methods change no field here, so one
 * definition can serve many blasts, each described by its own Blast.
 */
#include "Engine/Projectiles/ExplosionClass.h"

#include "Common/Units/DamageDirectType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Combat/CameraDistance.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Projectiles/ActiveEffectBase.h"
#include "Engine/Projectiles/ExplosionModifier.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Ray.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Rendering/Light.h"
#include "Platform/Rendering/ParticleEmitter.h"
#include "Platform/Scene/SceneObject.h"

DESCRIBE(ExplosionClass) {
    schema.Fields(FIELD(LightPrefab), FIELD(AudioSourcePrefab), FIELD(ParticlePrefabs), FIELD(DamageEnabled),
                  FIELD(MaxDamage), FIELD(MaxDistance), FIELD(shieldDamageType), FIELD(ExplosiveForceMultiplier),
                  FIELD(ForceFalloutPower), FIELD(ActiveEffects), FIELD(ExplosionModifiers));
}

void ExplosionClass::CreateExplosionEffect(const Vector3& worldPosition, Ref<SceneObject> parent) const {
    EngineKVO& engine = *EngineKVO::Instance();
    const float cameraDistance = CameraDistance::To(worldPosition);

    // A source with a MaxDistance of 300 is skipped once the camera is 600 or more away.
    if (AudioSourcePrefab && cameraDistance < 2 * AudioSourcePrefab->MaxDistance)
        engine.PlayPooledAudioSource(*AudioSourcePrefab, worldPosition);

    const float lightReach = GameSettings::Current().performanceSettings->LightingFxMaxCameraDistanceMultiplier;
    // The cutoff grows with the light's own range: a Range of 40 and a multiplier of 10 light the
    // scene only within 400 of the camera.
    if (LightPrefab && GameController::Instance()->LightingFXEnabled &&
        cameraDistance < LightPrefab->Range * lightReach)
        Instantiate(*LightPrefab, worldPosition, {}, parent);

    for (const Ref<SceneObject>& prefab : ParticlePrefabs) {
        const Ref<ParticleEmitter> particles = engine.PlayPooledParticleSystem(*prefab, worldPosition, {});
        // The pool may return no particle system, so the result is tested before it is attached.
        if (particles && parent) particles->GetObject().SetParent(parent);
    }
}

void ExplosionClass::ApplyToAllSectorUnits(const Blast& blast, Ref<Unit> exclusionUnit) const {
    // Without damage or active effects no unit could be changed, so the physics query is spared.
    if (!DamageEnabled && ActiveEffects.empty()) return;

    for (const Ref<Collider>& collider :
         blast.sector->GetPhysicsSpace().OverlapSphere(blast.WorldPosition, GetSearchRadius(blast), GetLayerMask())) {
        const Ref<Unit> unit = collider ? collider->GetComponent<Unit>() : nullptr;
        // Harm to one unit can set off others before the loop reaches them, so each is tested at
        // its turn and not up front.
        if (unit && unit != exclusionUnit && unit->IsValidAndNotDestroyed() && !unit->IsDocked() &&
            unit->GetSector() == blast.sector)
            Affect(blast, *unit);
    }
}

void ExplosionClass::ApplyToUnit(const Blast& blast, Unit& targetUnit) const {
    if (DamageEnabled) Affect(blast, targetUnit);
    if (blast.sector->IsActive()) CreateExplosionEffect(blast.WorldPosition);
}

LayerMask ExplosionClass::GetLayerMask() const {
    // Without damage the mask starts empty, and only the layers that the active effects ask for
    // are searched. An effect that names no mask adds nothing.
    LayerMask mask = DamageEnabled ? GameController::Instance()->DamageableMask : LayerMask();
    for (const Ref<ActiveEffectBase>& effect : ActiveEffects)
        mask = mask | effect->GetTargetMask().value_or(LayerMask());
    return mask;
}

float ExplosionClass::GetSearchRadius(const Blast& blast) const {
    float radius = MaxDistance;
    // Each modifier receives the radius left by the one before: from a MaxDistance of 100, two
    // that halve it give 25. This narrows the search only; the damage falloff still uses
    // MaxDistance.
    for (const Ref<ExplosionModifier>& modifier : ExplosionModifiers)
        radius = modifier->GetMaxDistance(*blast.sector, blast.sector->ToLocalPosition(blast.WorldPosition), radius);
    return radius;
}

void ExplosionClass::Affect(const Blast& blast, Unit& unit) const {
    if (DamageEnabled) ApplyConventionalDamage(blast, unit);
    for (const Ref<ActiveEffectBase>& effect : ActiveEffects) effect->ApplyToUnit(unit, blast.SourceFaction);
}

void ExplosionClass::ApplyConventionalDamage(const Blast& blast, Unit& unit) const {
    const Vector3 toUnit = unit.GetObject().GetPosition() - blast.WorldPosition;
    // Distance counts to the point where the line towards the unit's position meets its collider.
    // Without a collider or a hit, it is the distance to that position less the shield ring
    // radius.
    const std::optional<RaycastHit> hit =
        unit.DamageCollider ? unit.DamageCollider->Raycast(Ray(blast.WorldPosition, toUnit), MaxDistance)
                            : std::nullopt;
    const float distance = hit ? hit->Distance : Length(toUnit) - unit.GetUnitClass()->GetShieldRingRadius();
    if (distance >= MaxDistance) return;

    const GameSettings& settings = GameSettings::Current();
    const float closeness = 1 - distance / MaxDistance;
    // With a MaxDistance of 100, a hit at 50 has a closeness of 0.5; a fallout power of 2 then
    // leaves a quarter of MaxDamage.
    const float damage = std::pow(closeness, settings.ExplosionDamageFalloutPower) * MaxDamage;

    constexpr float maxPushCameraDistance = 800;
    if (unit.GetRBody() && unit.IsNearCamera(maxPushCameraDistance)) {
        // The push falls off twice, since damage already holds one falloff. Closeness 0.5 with 25
        // damage and a ForceFalloutPower of 1 gives 12.5 before the other factors.
        const float impulse = damage * settings.ExplosionDamageToForceRatio * ExplosiveForceMultiplier *
                              std::pow(closeness, ForceFalloutPower);
        unit.GetRBody()->AddForce(Normalized(toUnit) * impulse, ForceMode::Impulse);
    }

    // The debug switch stops the damage but not the push above.
    if (!settings.debugSettings->DamageEnabled || !unit.GetDestructable()) return;
    unit.GetDestructable()->ApplyDamage(
        hit ? hit->Point : blast.WorldPosition, blast.SourceFaction, blast.SourceUnit,
        blast.TargettedUnit == unit ? DamageDirectType::Direct : DamageDirectType::Indirect,
        {.Damage = damage,
         .shieldDamageType = shieldDamageType,
         .ComponentDamageMultiplier = settings.gameplaySettings->ExplosionComponentDamageMultiplier});
}
