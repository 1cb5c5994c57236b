#include "Engine/FX/AutoRecycle.h"

#include "Engine/FX/EnginePooler.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Rendering/ParticleEmitter.h"

namespace {

// The first component of its kind on the owner's object. A pooled sound or flash is checked every frame of its life,
// and the search would touch every component beside it each time.
template <class T>
const Ref<T>& Found(const Component& owner, Ref<T>& found) {
    if (!found) found = owner.GetComponent<T>();
    return found;
}

bool HasLiveParticles(const Component& owner, Ref<ParticleEmitter>& emitter) {
    return Found(owner, emitter) && emitter->IsAlive();
}

}  // namespace

DESCRIBE(AutoRecycleAudioSource) {}
DESCRIBE(AutoRecycleParticleSystem) {}
DESCRIBE(AutoDestroyAudioSource) {}
DESCRIBE(AutoDestroyParticles) {}

void AutoRecycleAudioSource::OnUpdate() {
    Found(*this, source);
    if (!source->IsPlaying() || source->GetVolume() == 0) EnginePooler::Recycle(GetObject());
}

void AutoRecycleParticleSystem::OnUpdate() {
    if (!HasLiveParticles(*this, emitter)) EnginePooler::Recycle(GetObject());
}

void AutoDestroyAudioSource::OnUpdate() {
    if (!Found(*this, source) || !source->IsPlaying()) Destroy(GetObject());
}

void AutoDestroyParticles::OnUpdate() {
    if (!HasLiveParticles(*this, emitter)) Destroy(GetObject());
}
