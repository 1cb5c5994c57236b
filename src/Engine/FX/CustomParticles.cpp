/*
 * Keeps particle effects around the camera and refills them when it jumps. Both components share
 * one subscription to the engine's CameraMoved event, which moves the owner to the camera and
 * restarts the effect prewarmed. The base field waits for a ready world before it shows itself and
 * calls UpdateField.
 */
#include "Engine/FX/CustomParticles.h"

#include "Engine/Cameras/MainCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Platform/Rendering/ParticleEmitter.h"

namespace {

constexpr float PrewarmSeconds = 5;

void MoveToCamera(SceneObject& object) {
    // Without a camera the object stays where it is.
    if (const std::optional<Vector3> camera = MainCamera::FindPosition()) object.SetPosition(*camera);
}

void RefillWhenCameraJumps(Component& owner, Ref<ParticleEmitter> particles) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !particles) return;
    engine->CameraMoved.Subscribe(owner, [object = Ref(owner.GetObject()), particles](EngineKVO&) {
        // The move comes before the refill, so the simulated seconds run at the new place.
        MoveToCamera(*object);
        CameraParticles::Play(*particles, true);
    });
}

}  // namespace

DESCRIBE(CustomParticles) { schema.Fields(REQUIRED(ParticleSystem)); }

void CustomParticles::OnCreated() {
    if (ParticleSystem) ParticleSystem->GetObject().SetActive(false);
}

void CustomParticles::OnUpdate() {
    if (!EngineKVO::LoadedAndReady()) return;
    // A field on the application's camera outlives engines, and must follow each new one.
    if (std::exchange(engine, EngineKVO::Instance()) != EngineKVO::Instance())
        RefillWhenCameraJumps(*this, ParticleSystem);
    ParticleSystem->GetObject().SetActive(true);
    UpdateField();
}

DESCRIBE(AutoRepositionParticles) { schema.Fields(FIELD(ParticleSystem)); }

void AutoRepositionParticles::OnStarted() { RefillWhenCameraJumps(*this, ParticleSystem); }

void AutoRepositionParticles::OnUpdate() {
    // Follows the camera on every ready frame, not only on jumps.
    if (EngineKVO::LoadedAndReady()) MoveToCamera(GetObject());
}

void CameraParticles::Play(ParticleEmitter& particles, bool prewarm) {
    if (prewarm) {
        // Old particles go first, or they would be simulated along with the new ones.
        particles.Clear();
        particles.Simulate(PrewarmSeconds);
    }
    particles.Play();
}
