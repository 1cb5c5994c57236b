#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Content/DataNode.h"
#include "Platform/Scene/Component.h"

// Whether a scene load replaces the world or adds to it.
enum class SceneMode { Single, Additive };

// A scene load that finishes at the start of the next frame.
struct SceneLoad {
    bool IsDone = false;
    Ref<SceneObject> Root;                // none if it failed, which is logged
    std::optional<ContentError> Failure;  // why it failed, when the scene's content was at fault
};

// A scene is the template content/Scenes/<name>.yaml; loading copies it into the world under a root of that name.
namespace Scenes {

bool Exists(std::string_view name);
// A single load first destroys every root that is not kept. Throws ContentError, before destroying anything.
Ref<SceneObject> Load(std::string_view name, SceneMode mode = SceneMode::Single);
std::shared_ptr<const SceneLoad> LoadAsync(std::string name, SceneMode mode = SceneMode::Single);
void KeepAcrossScenes(SceneObject& object);  // makes it a root
void UnloadAll();                            // kept objects too

const std::vector<Ref<SceneObject>>& GetRoots();
Ref<SceneObject> FindObject(std::string_view name);  // the first active one

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : GetRoots())
        if (root->IsActive() || inactive == Inactive::Include)
            for (const Ref<T>& component : root->GetComponentsInChildren<T>(inactive)) found.push_back(component);
    return found;
}

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    for (const Ref<SceneObject>& root : GetRoots())
        if (root->IsActive() || inactive == Inactive::Include)
            if (const Ref<T> component = root->GetComponentInChildren<T>(inactive)) return component;
    return {};
}

template <class T>
Ref<T> FindComponent(std::string_view objectName) {
    const Ref<SceneObject> object = FindObject(objectName);
    return object ? object->GetComponent<T>() : Ref<T>();
}

// For the frame loop.
void FinishPendingLoads();

}  // namespace Scenes
