/*
 * Keeps pooled audio sources at the positions of the objects they belong to. Playing a sound
 * yields a record shared with the caller; each update reads its Parent, moves the source along
 * while there is one, and otherwise hands the source back to the pool and drops the record.
 */
#include "Engine/Audio/EngineAmbientSoundManager.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/EnginePooler.h"
#include "Platform/Audio/AudioSource.h"
#include "Utils/LogWrapper.h"

DESCRIBE(EngineAmbientSoundManager) {}

std::shared_ptr<AmbientSound> EngineAmbientSoundManager::PlayAmbientSound(const AudioSource& prefab,
                                                                          Ref<SceneObject> parent, float volume) {
    if (!parent) {
        if (LogWrapper::LogMsgs) Log::Error("Trying to play ambient sound without parent");
        return nullptr;
    }
    const Ref<AudioSource> source =
        EngineKVO::Instance()->PlayPooledAudioSource(prefab.GetObject(), parent->GetPosition());
    if (!source) return nullptr;
    source->SetVolume(volume);
    return ambientSounds.emplace_back(std::make_shared<AmbientSound>(AmbientSound{source, parent, volume}));
}

void EngineAmbientSoundManager::OnUpdate() {
    for (const std::shared_ptr<AmbientSound>& sound : ambientSounds) {
        if (!sound->audioSource) continue;
        if (sound->Parent)
            sound->audioSource->GetObject().SetPosition(sound->Parent->GetPosition());
        else
            EnginePooler::Recycle(sound->audioSource->GetObject());
    }
    // Runs after the loop, so a source without a parent is recycled before its record goes.
    std::erase_if(ambientSounds, [](const auto& sound) { return !sound->audioSource || !sound->Parent; });
}
