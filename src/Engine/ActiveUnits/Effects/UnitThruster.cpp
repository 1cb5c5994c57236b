/*
 * Runs the layered flames of one thruster. Each update checks visibility and range, and a change
 * of state borrows the flames from the pool or returns them. While active, their emission and
 * alpha follow the engine's throttle; while inactive, the component asks the unit to let it rest
 * until a range check. A flame can be reclaimed by the pool at any time, so it is tested for being
 * held before it is touched.
 */
#include "Engine/ActiveUnits/Effects/UnitThruster.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitClass.h"
#include "Engine/ActiveUnits/Effects/AttachedParticles.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitThrusterClass.h"
#include "Platform/Rendering/ParticleEmitter.h"

DESCRIBE(UnitThruster) { schema.Fields(REQUIRED(unitThrusterClass)); }

void UnitThruster::SetIsActive(bool value) {
    if (isActive == value) return;
    isActive = value;
    RecycleParticles();
    if (isActive) CreateParticles();
}

bool UnitThruster::InDrawRange() const {
    // A distance of zero or less decides nothing, so the present state stands.
    if (activeUnit->GetLastDistanceFromCamera() <= 0) return isActive;
    // Only the bound that applies is read: each is looked up in the quality settings, for every flame every frame.
    const ActiveUnitClass& look = *activeUnit->activeUnitClass;
    // The gap between the limits prevents flicker: with 100 and 120, at a distance of 110 a lit
    // flame stays lit and an unlit one stays off.
    const float bound = isActive ? look.GetThrusterDrawFar() : look.GetThrusterDrawNear();
    return activeUnit->IsWithinBand(isActive, bound, bound);
}

void UnitThruster::OnCreated() {
    activeUnit = GetComponentInParent<ActiveUnit>();
    if (!activeUnit) Log::Error("Missing ActiveUnit");
}

void UnitThruster::OnUpdate() {
    if (!activeUnit || !EngineKVO::LoadedAndReady()) return;
    SetIsActive(activeUnit->ShouldEffectsBeDrawn() && InDrawRange());
    if (isActive) return SetParticleEmissionRates();
    activeUnit->RestUntilRangeCheck(*this);
}

void UnitThruster::CreateParticles() {
    for (const UnitThrusterParticleSystem& layer : unitThrusterClass->UnitThrusterParticleSystems) {
        // The full strength is read from the template: a flame that the pool reclaimed is still throttled down.
        const ParticleEmitter& prefab = *layer.ParticleSystemPrefab;
        // Play may return no effect. The entry is stored all the same, and the later checks skip
        // it.
        activeParticleSystems.push_back({AttachedParticles::Play(prefab.GetObject(), GetObject()),
                                         layer.MinEmissionRate, prefab.EmissionRate, prefab.StartColour});
    }
}

void UnitThruster::RecycleParticles() {
    // The list is emptied before the loop, so no entry outlives its flame's return.
    for (const ActiveUnitThruster& thruster : std::exchange(activeParticleSystems, {})) {
        if (!AttachedParticles::IsHeld(thruster.Flame, GetObject())) continue;
        // Full strength is restored before the flame goes back, or its next user would get it
        // throttled down. A flame no longer held is skipped above, since it may already serve
        // another holder.
        thruster.Flame->EmissionRate = thruster.InitialEmissionRate;
        thruster.Flame->StartColour = thruster.InitialStartColor;
        AttachedParticles::Recycle(thruster.Flame, GetObject());
    }
}

void UnitThruster::SetParticleEmissionRates() {
    const Ref<UnitComponentHolder> holder = activeUnit->GetUnit()->GetComponents();
    const Ref<UnitEngineComponent> unitEngine = holder ? holder->EngineComponent : Ref<UnitEngineComponent>();
    // No holder or no engine counts as zero throttle.
    const float throttle = unitEngine ? unitEngine->GetEngineThrottle() : 0;
    for (const ActiveUnitThruster& thruster : activeParticleSystems) {
        if (!AttachedParticles::IsHeld(thruster.Flame, GetObject())) continue;
        ParticleEmitter& flame = *thruster.Flame;
        flame.EmissionEnabled = unitEngine && unitEngine->IsUserPowered();
        // With a full rate of 50 and a minimum of 0.2, half throttle gives 50 * 0.6 = 30. Zero
        // throttle gives 0, not the minimum's 10.
        flame.EmissionRate =
            throttle > 0 ? thruster.InitialEmissionRate * Lerp(thruster.MinEmissionRate, 1, throttle) : 0;
        // Worked out from the stored alpha, not the current one, so the dimming does not build up
        // from frame to frame.
        if (throttle > 0) flame.StartColour.a = thruster.InitialStartColor.a * throttle;
    }
}
