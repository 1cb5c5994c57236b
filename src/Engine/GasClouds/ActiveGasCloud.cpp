/*
 * Runs the particle wisps around a camera inside a gas cloud. Phasing in wakes the object, plays
 * the wisps and hands the cloud's look to the scene's GasCloudController, so gasCloudData has to
 * be set beforehand. Phasing out only stops the wisps and sets a deadline; OnUpdate destroys the
 * object once that has passed.
 */
#include "Engine/GasClouds/ActiveGasCloud.h"

#include "Engine/Cameras/MainCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/CustomParticles.h"
#include "Engine/GasClouds/GasCloudController.h"
#include "Platform/Rendering/ParticleEmitter.h"

namespace {
constexpr float GasCloudPhaseOutSeconds = 20;
}

DESCRIBE(GasCloudData) {
    schema.Fields(FIELD(AmbientLightColor), FIELD(DirectionLightColor), FIELD(SkyTintColor), FIELD(SkyExposure),
                  FIELD(FogOn), FIELD(FogStartDistance), FIELD(FogEndDistance), FIELD(FogColor));
}

DESCRIBE(ActiveGasCloud) { schema.Fields(REQUIRED(gasCloudData)); }

void ActiveGasCloud::PhaseIn() { PhaseIn(false); }

void ActiveGasCloud::PhaseInCompletely() { PhaseIn(true); }

void ActiveGasCloud::PhaseIn(bool completely) {
    GetObject().SetActive(true);
    PlayParticleSystems(completely);
    GasCloudController& environment = *EngineKVO::Instance()->EnvironmentController;
    // The look goes in before the blend, because SetBlend applies it to the scene at once.
    environment.SetDesiredLook(*gasCloudData);
    // From 0 the controller's own updates carry the blend up to 1.
    environment.SetBlend(completely ? 1 : 0);
}

void ActiveGasCloud::StartPhaseOut() {
    StopParticleSystems();
    // Left at second 100, the object goes on the first update after second 120.
    destroyTime = Time::Now() + GasCloudPhaseOutSeconds;
}

void ActiveGasCloud::PlayParticleSystems(bool prewarm) {
    if (const std::optional<Vector3> camera = MainCamera::FindPosition()) PositionParticleSystems(*camera);
    for (const Ref<ParticleEmitter>& wisps : spaceFogParticleSystems) {
        wisps->GetObject().SetActive(true);
        CameraParticles::Play(*wisps, prewarm);
    }
}

void ActiveGasCloud::StopParticleSystems() {
    for (const Ref<ParticleEmitter>& wisps : spaceFogParticleSystems) wisps->Stop();
}

void ActiveGasCloud::PositionParticleSystems(Vector3 position) {
    for (const Ref<ParticleEmitter>& wisps : spaceFogParticleSystems) wisps->GetObject().SetPosition(position);
}

void ActiveGasCloud::OnCreated() {
    // Inactive emitters count too, since PlayParticleSystems is what activates them.
    spaceFogParticleSystems = GetComponentsInChildren<ParticleEmitter>(Inactive::Include);
}

void ActiveGasCloud::OnUpdate() {
    if (destroyTime && Time::Now() > *destroyTime) Destroy(GetObject());
}
