/*
 * Throws pooled wreckage and steers it until it expires. DebrisMaker asks the engine for pieces;
 * Play draws a piece's speed and spin and starts its trails, updates move piece and trails
 * together, and Stop hands all of them back to the pooler. Since pieces are reused, Play must set
 * afresh whatever the last use left behind.
 */
#include "Engine/FX/DebrisSimple.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/EnginePooler.h"
#include "Platform/Rendering/ParticleEmitter.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(DebrisSimple) {
    schema.Fields(FIELD(Duration), FIELD(MinMoveSpeed), FIELD(MaxMoveSpeed), FIELD(MinRotationSpeed),
                  FIELD(MaxRotationSpeed), FIELD(TrailParticleSystems));
}

void DebrisSimple::Play(EngineKVO& engine) {
    moveVector = GetObject().GetForward() * Random::Range(MinMoveSpeed, MaxMoveSpeed);
    for (int axis = 0; axis < 3; ++axis) rotateAngles[axis] = Random::Range(MinRotationSpeed, MaxRotationSpeed);
    // A coin toss per axis flips the direction: speeds of 50 to 100 become -100 to -50 or 50 to
    // 100, so no axis falls below the minimum speed.
    for (int axis = 0; axis < 3; ++axis) rotateAngles[axis] *= Random::Value() > 0.5f ? -1 : 1;

    trailParticlesSystems.clear();
    for (const Ref<SceneObject>& prefab : TrailParticleSystems) {
        const auto trail =
            engine.PlayPooledParticleSystem(*prefab, GetObject().GetPosition(), GetObject().GetRotation());
        if (trail) trailParticlesSystems.push_back(trail);
    }
    expireTime = Time::Now() + Duration;
}

void DebrisSimple::Stop() {
    EnginePooler::Recycle(GetObject());
    // Emptying the list first means that a second Stop finds no trails to recycle again.
    for (const Ref<ParticleEmitter>& trail : std::exchange(trailParticlesSystems, {})) {
        if (!trail) continue;
        trail->Stop();
        EnginePooler::Recycle(trail->GetObject());
    }
}

void DebrisSimple::OnUpdate() {
    GetObject().Translate(moveVector * Time::Delta());
    GetObject().Rotate(Euler(rotateAngles * Time::Delta()));
    for (const Ref<ParticleEmitter>& trail : trailParticlesSystems) {
        // Only the position is passed on; the trail does not tumble with the piece.
        if (trail) trail->GetObject().SetPosition(GetObject().GetPosition());
    }
    if (Time::Now() > expireTime) Stop();
}

DESCRIBE(DebrisMaker) { schema.Fields(FIELD(DebrisPrefabs), FIELD(MinCount), FIELD(MaxCount)); }

void DebrisMaker::CreateDebris(EngineKVO& engine, Vector3 position) const {
    // The upper bound is exclusive, so 5 and 8 give 5 to 7 pieces.
    for (int left = Random::Range(MinCount, MaxCount); left > 0; --left) {
        if (const Ref<DebrisSimple> prefab = CollectionExtensions::GetRandom(DebrisPrefabs))
            engine.PlayPooledDebris(prefab->GetObject(), position);
    }
}
