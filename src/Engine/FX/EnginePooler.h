#pragma once

#include "Platform/Scene/Component.h"

// Reuses the copies of effect templates.
class EnginePooler : public Component {
    COMPONENT(EnginePooler, Component)

public:
    void CreatePool(const std::string& folder, int instanceCount);
    Ref<SceneObject> GetPooledObjectOrCreate(SceneObject& prefab);  // inactive; none without a pool
    void ReturnAllObjectsToPool();
};
