/*
 * Brings scenes into the world by copying their templates, and clears the world of its roots. An
 * asynchronous load is only queued; FinishPendingLoads later runs it through the same Load and
 * reports through the SceneLoad that the caller holds.
 */
#include "Platform/Scene/Scenes.h"

#include "Platform/Content/Content.h"
#include "Platform/Scene/Lifecycle.h"

namespace Scenes {
namespace {

// Result is shared with the caller, so it outlives this entry.
struct PendingLoad {
    std::string Name;
    SceneMode Mode;
    std::shared_ptr<SceneLoad> Result;
};

std::vector<PendingLoad> pendingLoads;

std::string PathOf(std::string_view name) { return "Scenes/" + std::string(name); }

// Returns whether there was anything to destroy: hooks may leave new roots behind as the old ones go.
bool DestroyRoots(bool evenKept) {
    // Works on a copy, because the list of roots changes as they are destroyed.
    std::vector<Ref<SceneObject>> roots = Lifecycle::Roots();
    std::erase_if(roots, [&](const Ref<SceneObject>& root) {
        return root->IsBeingDestroyed() || (Lifecycle::IsKept(*root) && !evenKept);
    });
    Lifecycle::DestroyNow(roots);
    return !roots.empty();
}

// Skips an inactive object with everything under it, and tries an object before its children.
Ref<SceneObject> FindActiveObject(const std::vector<Ref<SceneObject>>& objects, std::string_view name) {
    for (const Ref<SceneObject>& object : objects) {
        if (!object->IsActive()) continue;
        if (object->GetName() == name) return object;
        if (const Ref<SceneObject> found = FindActiveObject(object->GetChildren(), name)) return found;
    }
    return {};
}

}  // namespace

bool Exists(std::string_view name) { return Content::Exists(PathOf(name)); }

Ref<SceneObject> Load(std::string_view name, SceneMode mode) {
    // Fetched before anything is destroyed, so a missing scene leaves the world standing.
    const Ref<SceneObject> scene = Content::Require<SceneObject>(PathOf(name));
    if (mode == SceneMode::Single)
        while (DestroyRoots(false)) continue;
    return Instantiate(*scene);
}

std::shared_ptr<const SceneLoad> LoadAsync(std::string name, SceneMode mode) {
    pendingLoads.push_back({std::move(name), mode, std::make_shared<SceneLoad>()});
    return pendingLoads.back().Result;
}

void FinishPendingLoads() {
    // The queue is emptied first, so a load requested by a hook during this loop waits for the
    // next call.
    for (const PendingLoad& load : std::exchange(pendingLoads, {})) {
        try {
            load.Result->Root = Load(load.Name, load.Mode);
        } catch (const ContentError& error) {
            Log::Error("Cannot load the scene {0}: {1}", load.Name, error);
            load.Result->Failure = error;
        }
        // Set last, after Root or Failure is in place.
        load.Result->IsDone = true;
    }
}

void KeepAcrossScenes(SceneObject& object) {
    // This comes first because SetParent clears the kept mark.
    object.SetParent({});
    Lifecycle::SetKept(object);
}

// Kept roots go only once a pass finds no others. Loads still queued are dropped and never become
// done.
void UnloadAll() {
    while (DestroyRoots(false) || DestroyRoots(true)) continue;
    pendingLoads.clear();
}

const std::vector<Ref<SceneObject>>& GetRoots() { return Lifecycle::Roots(); }
Ref<SceneObject> FindObject(std::string_view name) { return FindActiveObject(GetRoots(), name); }

}  // namespace Scenes
