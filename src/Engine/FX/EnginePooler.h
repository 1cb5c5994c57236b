#pragma once

#include <map>
#include <set>

#include "Platform/Scene/Component.h"

class AudioSource;

// Keeps spare copies of the templates of short-lived things: shots, beams, particles, sounds and debris. A copy that
// comes back while it is still heard is faded out first.
class EnginePooler : public Component {
    COMPONENT(EnginePooler, Component)

public:
    // One pool for each template in a content folder. Throws if one has a pool already.
    void CreatePool(const std::string& path, int instanceCount);

    // The caller activates, places and starts the copy. None, with a warning, if the template has no pool.
    Ref<SceneObject> GetPooledObjectOrCreate(const SceneObject& prefab);
    // Only a spare copy, and without recording it as handed out.
    Ref<SceneObject> GetPooledObject(const SceneObject& prefab);

    void RecyclePoolObject(Ref<SceneObject> copy);
    static void Recycle(SceneObject& copy);  // into the running engine's pool, if there is one
    void ReturnAllObjectsToPool();

    bool Owns(SceneObject& object) const { return poolInstanceToPrefabMap.contains(object); }
    int GetHandedOutCount() const;
    int GetSpareCount(const SceneObject& prefab) const;

protected:
    void OnUpdate() override;

private:
    using Pool = std::vector<Ref<SceneObject>>;

    Ref<SceneObject> AddNewToPoolFromPrefab(const SceneObject& prefab, bool keepPooled);
    void ReturnObjectToPool(const SceneObject& prefab, SceneObject& copy);
    void StartAudioFadeOut(AudioSource& source);
    void ForgetDestroyedCopies();

    std::map<Ref<SceneObject>, Pool> pooledObjects;  // by template
    std::map<Ref<SceneObject>, Ref<SceneObject>> poolInstanceToPrefabMap;
    std::set<Ref<SceneObject>> activePoolObjects;
    std::vector<Ref<AudioSource>> fadeOutAudioSources;
};

class PoolableObject : public Component {
    COMPONENT(PoolableObject, Component)

public:
    int PrefabId = -1;
};
