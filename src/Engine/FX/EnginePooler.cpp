/*
 * Lends out copies of templates and takes them back for reuse. CreatePool must run for a template
 * first; a request then takes a spare or makes a new copy, and records it as active. A returning
 * copy that is still audible goes through a fade list, which OnUpdate works down before recycling
 * the copy a second time, now silent. One map holds the spares by template and another leads from
 * each copy back to its template, so a copy can be returned without naming its pool.
 */
#include "Engine/FX/EnginePooler.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/FadeOutAudioSource.h"
#include "Engine/Units/Unit.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Content/Content.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(EnginePooler) {}
DESCRIBE(PoolableObject) { schema.Fields(FIELD(PrefabId)); }

void EnginePooler::CreatePool(const std::string& path, int instanceCount) {
    for (const Ref<SceneObject>& prefab : Content::LoadAll<SceneObject>(path)) {
        // The throw comes at the first duplicate, so templates loaded before it keep their new
        // pools.
        if (!pooledObjects.try_emplace(prefab).second)
            throw std::logic_error("There is already a pool for prefab: " + prefab->GetName());
        for (int i = 0; i < instanceCount; ++i) AddNewToPoolFromPrefab(*prefab, true);
    }
}

Ref<SceneObject> EnginePooler::GetPooledObjectOrCreate(const SceneObject& prefab) {
    if (!pooledObjects.contains(prefab)) {
        Log::Warning("There is no pool for prefab: {0}", prefab.GetName());
        return {};
    }
    Ref<SceneObject> copy = GetPooledObject(prefab);
    // An empty pool grows instead of refusing; the new copy joins the pool when it is recycled.
    if (!copy) copy = AddNewToPoolFromPrefab(prefab, false);
    activePoolObjects.insert(copy);
    return copy;
}

Ref<SceneObject> EnginePooler::GetPooledObject(const SceneObject& prefab) {
    const auto found = pooledObjects.find(prefab);
    if (found == pooledObjects.end()) return {};
    Pool& pool = found->second;
    // Spares can be destroyed while they wait, so dead ones are dropped before one is picked.
    std::erase_if(pool, [](const Ref<SceneObject>& copy) { return !copy || copy->IsBeingDestroyed(); });
    if (pool.empty()) return {};

    const Ref<SceneObject> copy = pool.back();
    pool.pop_back();
    // A fade left over from its last use would silence the new sound.
    std::erase(fadeOutAudioSources, copy->GetComponent<AudioSource>());
    return copy;
}

void EnginePooler::Recycle(SceneObject& copy) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine && engine->Pooler) engine->Pooler->RecyclePoolObject(copy);
}

void EnginePooler::RecyclePoolObject(Ref<SceneObject> copy) {
    // A pooler that is itself being destroyed takes nothing back, since copies would be hung on a
    // dying object.
    if (!copy || copy->IsBeingDestroyed() || GetObject().IsBeingDestroyed()) return;
    const Ref<AudioSource> source = copy->GetComponent<AudioSource>();
    // The copy stays active and on record as handed out until the fade ends and OnUpdate calls
    // this again.
    if (source && source->GetVolume() > 0) return StartAudioFadeOut(*source);

    // Comes before the lookup, so even an object that no pool knows is at least hidden.
    copy->SetActive(false);
    const auto origin = poolInstanceToPrefabMap.find(copy);
    if (origin == poolInstanceToPrefabMap.end())
        return Log::Warning("Cannot recycle object. Unknown instance id.{0}", copy->GetName());
    if (!origin->second) return Log::Warning("Cannot recycle object. Unknown prefab id.{0}", copy->GetName());
    ReturnObjectToPool(*origin->second, *copy);
}

void EnginePooler::ReturnAllObjectsToPool() {
    ForgetDestroyedCopies();
    // Loops over a copy of the set, because returning an object erases it from the original.
    // Audible ones only begin their fade here and return later.
    for (const Ref<SceneObject>& copy : std::set(activePoolObjects)) RecyclePoolObject(copy);
}

int EnginePooler::GetHandedOutCount() const {
    return static_cast<int>(std::ranges::count_if(activePoolObjects, [](const auto& copy) { return bool(copy); }));
}

int EnginePooler::GetSpareCount(const SceneObject& prefab) const {
    // Throws if the template has no pool.
    return static_cast<int>(pooledObjects.at(prefab).size());
}

void EnginePooler::OnUpdate() {
    // Takes the whole list out first, so that sources still fading can be put back without
    // disturbing the loop.
    for (const Ref<AudioSource>& source : std::exchange(fadeOutAudioSources, {})) {
        if (!source) continue;
        if (source->GetVolume() > 0) {
            // Uses real time, so fades go on in a pause; at a rate of 2, full volume takes half a
            // second.
            source->SetVolume(source->GetVolume() - FadeOutAudioSource::FadeRate * Time::RealDelta());
            fadeOutAudioSources.push_back(source);
        } else {
            RecyclePoolObject(source->GetObject());
        }
    }
}

Ref<SceneObject> EnginePooler::AddNewToPoolFromPrefab(const SceneObject& prefab, bool keepPooled) {
    // A spare is made inactive, so that nothing of it is seen or heard.
    const Ref<SceneObject> copy = Instantiate(prefab, GetObject(), [&](SceneObject& made) {
        if (keepPooled) made.SetActive(false);
    });
    // Recorded for spares and handed-out copies alike; without the entry a copy could not be
    // recycled.
    poolInstanceToPrefabMap.emplace(copy, prefab);
    if (keepPooled) ReturnObjectToPool(prefab, *copy);
    return copy;
}

void EnginePooler::ReturnObjectToPool(const SceneObject& prefab, SceneObject& copy) {
    const Ref<Unit> unit = copy.GetComponent<Unit>();
    if (unit && unit->GetUniqueId() >= 0) unit->CleanupUnit();
    // A fader left enabled would go on lowering the volume in the copy's next use.
    if (const Ref<FadeOutAudioSource> fader = copy.GetComponent<FadeOutAudioSource>()) fader->SetEnabled(false);

    activePoolObjects.erase(copy);
    copy.SetActive(false);
    copy.SetParent(GetObject(), Keep::LocalPose);
    copy.SetLocalPosition({});
    // The last user may have scaled the copy, so the template's scale is put back.
    copy.SetLocalScale(prefab.GetLocalScale());
    Pool& pool = pooledObjects.at(prefab);
    // A copy recycled twice must not be listed twice, or two callers would be given the same
    // object.
    if (!CollectionExtensions::Contains(pool, copy)) pool.push_back(copy);
}

void EnginePooler::StartAudioFadeOut(AudioSource& source) {
    if (CollectionExtensions::Contains(fadeOutAudioSources, source)) return;
    // Hung on the pooler, the sound can finish its fade even if its former parent is destroyed.
    source.GetObject().SetParent(GetObject());
    fadeOutAudioSources.push_back(source);
}

// Copies can die with whatever they were hung on.
void EnginePooler::ForgetDestroyedCopies() {
    std::erase_if(activePoolObjects, [](const Ref<SceneObject>& copy) { return !copy; });
    std::erase_if(poolInstanceToPrefabMap, [](const auto& entry) { return !entry.first; });
}
