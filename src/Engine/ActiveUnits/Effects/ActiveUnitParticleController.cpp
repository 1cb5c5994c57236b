/*
 * Switches particle emission on and off by the unit's distance from the camera. The emitters are
 * collected once at creation, so ones added later are not controlled, and nothing changes until a
 * distance has been measured.
 */
#include "Engine/ActiveUnits/Effects/ActiveUnitParticleController.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Platform/Rendering/ParticleEmitter.h"

DESCRIBE(ActiveUnitParticleController) { schema.Fields(FIELD(StopEmittingDistance), FIELD(StartEmittingDistance)); }

void ActiveUnitParticleController::OnCreated() {
    activeUnit = GetComponentInParent<ActiveUnit>();
    if (!activeUnit) Log::Error("Require active unit");
    particleSystems = GetComponentsInChildren<ParticleEmitter>();
    if (particleSystems.empty()) Log::Warning("No particle systems");
}

void ActiveUnitParticleController::OnUpdate() {
    if (!activeUnit || !activeUnit->HasMeasuredCameraDistance()) return;
    for (const Ref<ParticleEmitter>& emitter : particleSystems) {
        // The emitter's own present state goes into the test, so no separate flag is kept and
        // emitters may differ.
        emitter->EmissionEnabled =
            activeUnit->IsWithinBand(emitter->EmissionEnabled, StartEmittingDistance, StopEmittingDistance);
    }
}
