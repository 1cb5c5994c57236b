/*
 * Shows flashes where shots strike a shield, using a fixed set of copies made at creation.
 * RequestShieldHit fills in an idle copy and activates it; OnLateUpdate then animates each active
 * copy until its time is up or its unit is gone, and deactivates it. The active flag is the only
 * record of which copies are in use.
 */
#include "Engine/FX/ShieldHitRenderer.h"

#include "Engine/Cameras/MainCamera.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/MeshRenderer.h"

DESCRIBE(ShieldHitInfo) { schema.Fields(REQUIRED(renderer)); }

void ShieldHitInfo::SetShieldHitOrientation(Vector3 damageSourceWorldPosition) {
    // Kept in the unit's own space, so the flash follows the unit as it moves and turns.
    LocalTranslation = TargetUnit->GetObject().InverseTransformPoint(damageSourceWorldPosition);
    LocalRotation = LookRotation(LocalTranslation);
}

DESCRIBE(ShieldHitRenderer) {
    schema.Fields(REQUIRED(ShieldHitPrefab), FIELD(InitialPoolSize), FIELD(ShieldHitDuration),
                  FIELD(ShieldScaleDuration), FIELD(MinShieldHitScale), FIELD(MaxShieldHitScale),
                  FIELD(DamageScaleMultiplier));
}

Ref<ShieldHitInfo> ShieldHitRenderer::RequestShieldHit(Unit& unit, Vector3 damageSourceWorldPosition,
                                                       float shieldDamage) {
    const std::optional<Vector3> camera = MainCamera::FindPosition();
    const float sight = GameSettings::Current().performanceSettings->MaxShieldHitDist;
    // A hit at or beyond the sight distance gets no flash, nor does any hit while there is no
    // camera.
    if (!camera || Distance(unit.GetObject().GetPosition(), *camera) >= sight) return {};
    const Ref<ShieldHitInfo> hit = GetPooledShieldHit();
    // The set does not grow: when every copy is busy, the hit goes without a flash.
    if (!hit) return {};

    hit->MaxScale = Clamp(DamageScaleMultiplier * shieldDamage, MinShieldHitScale, MaxShieldHitScale);
    hit->TargetUnit = unit;
    hit->StartTime = hit->StartExpiryTime = Time::Now();
    // Needs TargetUnit, which is why that is set above.
    hit->SetShieldHitOrientation(damageSourceWorldPosition);
    hit->GetObject().SetActive(true);
    return hit;
}

Ref<ShieldHitInfo> ShieldHitRenderer::GetPooledShieldHit() const {
    for (const Ref<ShieldHitInfo>& hit : pooledObjects) {
        if (!hit->GetObject().IsActiveSelf()) return hit;
    }
    return {};
}

void ShieldHitRenderer::Clear() {
    for (const Ref<ShieldHitInfo>& hit : pooledObjects) hit->GetObject().SetActive(false);
}

void ShieldHitRenderer::OnCreated() {
    for (int i = 0; i < InitialPoolSize; ++i) pooledObjects.push_back(Instantiate(*ShieldHitPrefab, GetObject()));
    // Copies must start inactive, or none would count as idle.
    Clear();
}

void ShieldHitRenderer::OnLateUpdate() {
    for (const Ref<ShieldHitInfo>& hit : pooledObjects) {
        if (!hit->GetObject().IsActiveSelf()) continue;
        // The target is tested first because Animate reads its position without a check.
        if (hit->TargetUnit && Time::Now() <= hit->StartExpiryTime + ShieldHitDuration)
            Animate(*hit);
        else
            hit->GetObject().SetActive(false);
    }
}

void ShieldHitRenderer::Animate(ShieldHitInfo& hit) const {
    // Runs from 0 to 1 over the flash's life: 0.5 seconds into a duration of 2 gives 0.25.
    const float age = Clamp01((Time::Now() - hit.StartExpiryTime) / ShieldHitDuration);
    const SceneObject& target = hit.TargetUnit->GetObject();
    SceneObject& flash = hit.GetObject();
    flash.SetPosition(target.TransformPoint(hit.LocalTranslation));
    flash.SetRotation(target.GetRotation() * hit.LocalRotation);
    // ShieldScaleDuration is measured in that same age, not in seconds: at 0.5, an age of 0.25
    // gives half of MaxScale, and the flash has shrunk to nothing halfway through its life.
    flash.SetLocalScale(Vector3(Lerp(hit.MaxScale, 0, age / ShieldScaleDuration)));
    hit.renderer->Tint = Colour::White.WithAlpha(1 - age);
}
