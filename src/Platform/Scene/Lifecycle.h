#pragma once

#include <vector>

#include "Platform/Scene/Component.h"

// Runs the hooks of components: at once as objects come, go and change activity, and in the phases of a frame.
// Only the platform layer talks to it.
class Lifecycle {
public:
    // The phases of a frame.
    static void RunStartedHooks();
    static void RunHook(ComponentKind::Hook hook);
    static void RunRoutines(Routine::Moment moment);
    static void DestroyDueObjects();
    static void ReleaseMemory();  // only between frames

    // Brings the hooks of an object and its descendants in line with their activity.
    static void RefreshActivity(SceneObject& object);
    static void RefreshActivity(Component& component);

    // Whether the hook passes over a component without calling it (see Resting.h).
    static void SetResting(Component& component, ComponentKind::Hook hook, bool resting);
    static void RestUntil(Component& component, ComponentKind::Hook hook, float time);

    static int StartRoutine(Component& owner, Routine routine);
    static void StopRoutines(Component& owner, std::optional<int> id = {});

    static void DestroyLater(const AnyRef& target, float delaySeconds);
    static void DestroyNow(Component& component);
    // The hooks of all of them run before any of their Refs turns false.
    static void DestroyNow(std::vector<Ref<SceneObject>> objects);

    static std::vector<Ref<SceneObject>>& Roots();
    static void SetKept(SceneObject& root) { root.keptAcrossScenes = true; }
    static bool IsKept(const SceneObject& root) { return root.keptAcrossScenes; }

    // Calls into game code. What it throws is logged, and the frame goes on.
    template <class Call>
    static void Guarded(const Component& component, const Call& call) {
        try {
            call();
        } catch (const std::exception& error) {
            Log::Error("{0}: {1}", component, error);
        }
    }

    struct HookList;  // the components of one hook, kept in Lifecycle.cpp

private:
    template <void (Component::*Method)()>
    static void RunPass(HookList& list);
    static void RequestComponent(const Component& next);
    static void RequestObject(const Component& next);
    static void MarkActivity(SceneObject& object, std::vector<Ref<Component>>& affected);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void NotifyDestroyed(SceneObject& object);
    static void NotifyDestroyed(Component& component);
    static void Retire(SceneObject& object);
    static void Retire(Component& component);
    static void WakeDueComponents(ComponentKind::Hook hook);
};
