/*
 * Borrows particle effects from the engine's pool and hangs them on a holder object. The parent
 * link set on playing doubles as proof of ownership, which is checked before an effect is stopped
 * and given back.
 */
#include "Engine/ActiveUnits/Effects/AttachedParticles.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/EnginePooler.h"
#include "Platform/Rendering/ParticleEmitter.h"

Ref<ParticleEmitter> AttachedParticles::Play(SceneObject& prefab, SceneObject& holder) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<ParticleEmitter> effect =
        engine ? engine->PlayPooledParticleSystem(prefab, {}, {}) : Ref<ParticleEmitter>();
    if (!effect) return {};
    SceneObject& object = effect->GetObject();
    object.SetParent(holder, Keep::LocalPose);
    // Position and rotation are cleared to sit exactly on the holder, while the effect's own local
    // scale is kept.
    object.SetLocalPosition({});
    object.SetLocalRotation({});
    return effect;
}

bool AttachedParticles::IsHeld(Ref<ParticleEmitter> effect, const SceneObject& holder) {
    return effect && effect->GetObject().GetParent() == holder;
}

void AttachedParticles::Recycle(Ref<ParticleEmitter> effect, const SceneObject& holder) {
    if (!IsHeld(effect, holder)) return;
    effect->Stop();
    EnginePooler::Recycle(effect->GetObject());
}
