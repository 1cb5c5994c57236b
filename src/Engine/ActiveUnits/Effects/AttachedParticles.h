#pragma once

#include "Platform/Scene/Ref.h"

class ParticleEmitter;
class SceneObject;

// Pooled particle effects that hang on a part of a model. The pool can take one back at any time, as it does when the
// sector changes, and may have lent it to another by the time its old holder lets go.
namespace AttachedParticles {

Ref<ParticleEmitter> Play(SceneObject& prefab, SceneObject& holder);  // none without an engine or a pool
bool IsHeld(Ref<ParticleEmitter> effect, const SceneObject& holder);
void Recycle(Ref<ParticleEmitter> effect, const SceneObject& holder);  // only if it is still held

}  // namespace AttachedParticles
