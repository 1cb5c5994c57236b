/*
 * Burns one smoke and one flame effect, picked at random from the unit's class, for a set time.
 * Play wakes the component, the base class switches the effect on if it may be drawn, and that
 * starts the clock. When time is up the effects go back to the pool and the component rests again.
 */
#include "Engine/ActiveUnits/Effects/UnitDamageParticlesInfo.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitClass.h"
#include "Engine/ActiveUnits/Effects/AttachedParticles.h"
#include "Engine/ActiveUnits/Effects/UnitFX.h"
#include "Platform/Scene/Resting.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(UnitDamageParticlesInfo) { schema.Fields(FIELD(Duration)); }

void UnitDamageParticlesInfo::OnCreated() {
    // The base finds the unit that the next line registers with.
    UnitFX::OnCreated();
    if (GetActiveUnit()) GetActiveUnit()->AddDamageParticlesInfo(*this);
}

// A ship carries many of these and few of them burn at once: an idle one rests from the frame until it is played.
void UnitDamageParticlesInfo::OnEnabled() { RestIfIdle(); }

void UnitDamageParticlesInfo::Play() {
    isPlaying = true;
    // Without this a resting component would get no update and never start.
    Resting::Set(*this, ComponentKind::Update, false);
}

void UnitDamageParticlesInfo::OnUpdate() {
    // Both must be false: after the time runs out, one more update has to reach the base class to
    // switch the effect off.
    if (!isPlaying && !IsActive()) return RestIfIdle();
    UnitFX::OnUpdate();
    // If the effect was out of range when first played, no expiry was set, so the request is
    // dropped here and not saved for later.
    if (Time::Now() > expiryTime) isPlaying = false;
}

void UnitDamageParticlesInfo::RestIfIdle() { Resting::Set(*this, ComponentKind::Update, !isPlaying && !IsActive()); }

void UnitDamageParticlesInfo::OnFxActive() {
    const ActiveUnitClass& look = *GetActiveUnit()->activeUnitClass;
    plumeParticleSystem = Attach(look.DamageSmokeParticlePrefabs);
    flameParticleSystem = Attach(look.DamageFlameParticlePrefabs);
    // Counted from when the effect appears: shown at 100 with a duration of 12, it runs until 112.
    // Coming back into range while still playing starts the full time again.
    expiryTime = Time::Now() + Duration;
}

void UnitDamageParticlesInfo::RecycleObjects() {
    // The members are emptied as they are handed over. This also runs just before activation, when
    // there may be nothing to return.
    AttachedParticles::Recycle(std::exchange(plumeParticleSystem, {}), GetObject());
    AttachedParticles::Recycle(std::exchange(flameParticleSystem, {}), GetObject());
}

Ref<ParticleEmitter> UnitDamageParticlesInfo::Attach(const std::vector<Ref<SceneObject>>& prefabs) {
    const Ref<SceneObject> prefab = CollectionExtensions::GetRandom(prefabs);
    return prefab ? AttachedParticles::Play(*prefab, GetObject()) : Ref<ParticleEmitter>();
}
