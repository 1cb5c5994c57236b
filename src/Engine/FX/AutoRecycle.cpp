#include "Engine/FX/AutoRecycle.h"

#include "Engine/FX/EnginePooler.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Rendering/ParticleEmitter.h"

namespace {

bool HasLiveParticles(const SceneObject& object) {
    const Ref<ParticleEmitter> emitter = object.GetComponent<ParticleEmitter>();
    return emitter && emitter->IsAlive();
}

}  // namespace

DESCRIBE(AutoRecycleAudioSource) {}
DESCRIBE(AutoRecycleParticleSystem) {}
DESCRIBE(AutoDestroyAudioSource) {}
DESCRIBE(AutoDestroyParticles) {}

void AutoRecycleAudioSource::OnUpdate() {
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    if (!source->IsPlaying() || source->GetVolume() == 0) EnginePooler::Recycle(GetObject());
}

void AutoRecycleParticleSystem::OnUpdate() {
    if (!HasLiveParticles(GetObject())) EnginePooler::Recycle(GetObject());
}

void AutoDestroyAudioSource::OnUpdate() {
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    if (!source || !source->IsPlaying()) Destroy(GetObject());
}

void AutoDestroyParticles::OnUpdate() {
    if (!HasLiveParticles(GetObject())) Destroy(GetObject());
}
