/*
 * Runs a dropped countermeasure that drifts to a halt, shows flares and tries to throw hostile
 * missiles off course. Init sets it up for a launch, physics steps slow it, and OnUpdate makes a
 * disruption attempt at intervals until it is expended. An attempt passes two chances, one for the
 * countermeasure and one for each missile in range. The sibling Projectile supplies the source
 * faction, unit and age.
 */
#include "Engine/Projectiles/Countermeasure.h"

#include "Engine/Application/GameController.h"
#include "Engine/Combat/CameraDistance.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Projectiles/CountermeasureClass.h"
#include "Engine/Projectiles/Missile.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Rendering/ParticleEmitter.h"

DESCRIBE(Countermeasure) { schema.Fields(REQUIRED(countermeasureClass), FIELD(ParticleSystems)); }

void Countermeasure::OnCreated() { projectile = GetComponent<Projectile>(); }

// Resets all that a previous run left behind, so the same object can be launched again. Velocity
// becomes zero here, so a launch speed has to be set afterwards.
void Countermeasure::Init() {
    nextCheck = 0;
    effectiveness = countermeasureClass->Effectiveness;
    expended = false;
    velocity = {};
    RestartFlares();
}

// Distance is judged once per launch: flares that start too far from the camera stay off even if
// it comes closer.
void Countermeasure::RestartFlares() {
    const float maxDistance = GameSettings::Current().performanceSettings->CountermeasureParticlesMaxDistance;
    const bool isVisible = CameraDistance::To(GetObject().GetPosition()) < maxDistance;
    for (const Ref<ParticleEmitter>& flare : ParticleSystems) {
        flare->GetObject().SetActive(isVisible);
        if (!isVisible) continue;
        flare->Clear();
        flare->Play();
    }
}

void Countermeasure::OnPhysicsStep() {
    // Drag takes off a fixed speed per second and stops at zero: at a drag of 10, a speed of 5 is
    // gone in half a second.
    velocity = MoveTowards(velocity, {}, countermeasureClass->Drag * Time::Delta());
    GetObject().Translate(velocity * Time::Delta());
}

void Countermeasure::OnUpdate() {
    constexpr float projectileCheckFreq = 0.3f;  // seconds
    if (expended || Time::Now() <= nextCheck) return;
    nextCheck = Time::Now() + projectileCheckFreq;
    if (GameSettings::Current().debugSettings->CountermeasureFindDisruptedMissile) PerformDisruptionCheck();
}

void Countermeasure::PerformDisruptionCheck() {
    // With effectiveness 0.5 about half the attempts end here. A missile flying straight at the
    // countermeasure then faces another 0.5, so about one attempt in four disrupts it.
    if (effectiveness <= Random::Value()) return;
    const Ref<Missile> missile = GetDisruptedMissile();
    if (!missile) return;
    if (GameSettings::Current().debugSettings->CountermeasureDisruptionEnabled) missile->Disrupt(projectile->GetUnit());
    // If the class does not expend it, it goes on trying and can disrupt further missiles.
    if (countermeasureClass->ExpendAfterDisruption) expended = true;
}

Ref<Missile> Countermeasure::GetDisruptedMissile() const {
    const Ref<Faction> faction = projectile->GetSourceFaction();
    if (!faction || projectile->GetLifeTime() <= countermeasureClass->MinTimeBeforeDisruption) return {};

    const Vector3 position = GetObject().GetPosition();
    const PhysicsSpace& space = projectile->GetUnit()->GetSector()->GetPhysicsSpace();
    for (const Ref<Collider>& collider : space.OverlapSphere(position, countermeasureClass->MaxDisruptionRange,
                                                             GameController::Instance()->MissileLayer)) {
        const Ref<Missile> missile = collider->GetComponent<Missile>();
        if (!missile || missile->IsDisrupted()) continue;
        if (!Faction::IsFactionHostileTo(missile->GetProjectile()->GetSourceFaction(), faction)) continue;

        const SceneObject& body = missile->GetObject();
        // 1 when the missile heads straight for the countermeasure, 0 when it flies at right
        // angles, and negative when it flies away; at 0 or below the roll cannot succeed.
        const float alignment = Dot(Normalized(position - body.GetPosition()), body.GetForward());
        // Each missile gets its own roll, and the first to fail it is taken, so at most one is
        // disrupted per attempt.
        if (Random::Value() < effectiveness * alignment) return missile;
    }
    return {};
}
