#include "Platform/Scene/Lifecycle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <map>

#include "Platform/Scene/Resting.h"

namespace {

struct RunningRoutine {
    int Id;
    Ref<Component> Owner;  // none once it has been stopped
    Routine Body;
    bool IsExecuting = false;
};

// A component resting until a time. One that was woken before and rests again leaves its older entry behind, which
// at worst wakes it early: it is then called, finds nothing due, and rests again.
struct TimedRest {
    float Time;
    Ref<Component> Sleeper;
    bool operator>(const TimedRest& other) const { return Time > other.Time; }
};

struct LifecycleState {
    std::vector<Ref<SceneObject>> Roots;
    std::vector<Ref<Component>> AwaitingStart;
    // In order of enabling; null where one has left or rests. Beside each entry, the one that rests there.
    std::vector<Component*> Visited[ComponentKind::HookCount];
    std::vector<Component*> Resting[ComponentKind::HookCount];
    size_t Holes[ComponentKind::HookCount] = {};              // the entries that are null in both
    std::vector<TimedRest> Alarms[ComponentKind::HookCount];  // a heap, the soonest first
    std::list<RunningRoutine> Routines;
    int LastRoutineId = 0;
    std::multimap<double, AnyRef> Doomed;  // by scaled time
    std::vector<std::unique_ptr<Object>> Retired;
} lifecycleState;

// A frame's components lie all over the heap, and after a frame has been drawn hardly any of them is still in the
// caches, so that calling each one starts with a wait on memory. The pass asks for what the next calls will read first
// a few calls ahead, so that those waits overlap with the work of the calls before: the component's first lines (its
// table of hooks and the fields after it) four calls ahead, and its object's components, pose and flags two ahead,
// once the component's own line has had time to come. Calls, not entries: in a large universe most entries of a list
// are holes and resting components, and an entry a few places ahead is often no time ahead at all.
constexpr size_t ComponentsAhead = 4, ObjectsAhead = 2;

}  // namespace

void Lifecycle::RequestComponent(const Component& next) {
    __builtin_prefetch(&next);
    __builtin_prefetch(reinterpret_cast<const char*>(&next) + 64);
}

void Lifecycle::RequestObject(const Component& next) {
    const SceneObject& object = *next.owningObject;
    __builtin_prefetch(&object.components);
    __builtin_prefetch(&object.localPosition);
    __builtin_prefetch(&object.active);
}

namespace {

void AdvanceRoutine(RunningRoutine& routine, Routine::Moment moment) {
    if (!routine.Owner || routine.IsExecuting) return;
    bool goesOn = false;
    routine.IsExecuting = true;
    Lifecycle::Guarded(*routine.Owner, [&] { goesOn = routine.Body.Advance(moment); });
    routine.IsExecuting = false;
    if (!goesOn) routine.Owner = {};
}

}  // namespace

std::vector<Ref<SceneObject>>& Lifecycle::Roots() { return lifecycleState.Roots; }

void Lifecycle::RunStartedHooks() {
    while (!lifecycleState.AwaitingStart.empty()) {
        for (const Ref<Component>& waiting : std::exchange(lifecycleState.AwaitingStart, {})) {
            if (!waiting || !waiting->hookState.Running || waiting->hookState.Started) continue;
            Component& component = *waiting;
            component.hookState.Started = true;
            Guarded(component, [&] { component.OnStarted(); });
        }
    }
}

void Lifecycle::RunHook(ComponentKind::Hook hook) {
    constexpr void (Component::*Methods[])() = {&Component::OnPhysicsStep, &Component::OnUpdate,
                                                &Component::OnLateUpdate};
    RunStartedHooks();
    WakeDueComponents(hook);

    std::vector<Component*>& list = lifecycleState.Visited[hook];
    std::vector<Component*>& resting = lifecycleState.Resting[hook];
    // The holes are closed once they are an eighth of the list: closing them renumbers every component after the
    // first, which in a large universe costs more than stepping over them.
    if (size_t& holes = lifecycleState.Holes[hook]; holes > 0 && holes * 8 >= list.size()) {
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            Component* component = list[i] ? list[i] : resting[i];
            if (!component) continue;
            if (kept != i) {
                list[kept] = list[i];
                resting[kept] = resting[i];
                component->hookState.ListIndex[hook] = static_cast<int>(kept);
            }
            ++kept;
        }
        list.resize(kept);
        resting.resize(kept);
        holes = 0;
    }

    // Components enabled along the way join at the back, and wait for the next pass. A resting one is passed over
    // without being touched, which is what keeps a large idle universe cheap.
    // Two cursors run ahead of the pass, each over the components that it will call: one the fourth of them after the
    // one called, the other the second. A component that leaves or rests meanwhile has only been asked for.
    const size_t count = list.size();
    size_t componentCursor = 0, objectCursor = 0;
    const auto nextAfter = [&](size_t& cursor) -> const Component* {
        while (cursor < count)
            if (const Component* next = list[cursor++]) return next;
        return nullptr;
    };
    for (size_t ahead = 0; ahead < ComponentsAhead; ++ahead)
        if (const Component* next = nextAfter(componentCursor)) RequestComponent(*next);
    for (size_t ahead = 0; ahead < ObjectsAhead; ++ahead)
        if (const Component* next = nextAfter(objectCursor)) RequestObject(*next);
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component) continue;
        if (const Component* next = nextAfter(componentCursor)) RequestComponent(*next);
        if (const Component* next = nextAfter(objectCursor)) RequestObject(*next);
        Guarded(*component, [&] { (component->*Methods[hook])(); });
    }
}

int Lifecycle::StartRoutine(Component& owner, Routine routine) {
    const int id = ++lifecycleState.LastRoutineId;
    owner.hookState.HasRoutines = true;
    lifecycleState.Routines.push_back({id, owner, std::move(routine)});
    AdvanceRoutine(lifecycleState.Routines.back(), Routine::Moment::Frame);
    return id;
}

void Lifecycle::StopRoutines(Component& owner, std::optional<int> id) {
    if (!owner.hookState.HasRoutines) return;
    for (RunningRoutine& routine : lifecycleState.Routines)
        if (routine.Owner == owner && id.value_or(routine.Id) == routine.Id) routine.Owner = {};
}

void Lifecycle::RunRoutines(Routine::Moment moment) {
    const int lastId = lifecycleState.LastRoutineId;
    for (RunningRoutine& routine : lifecycleState.Routines)
        if (routine.Id <= lastId) AdvanceRoutine(routine, moment);
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    SceneObject::HierarchyChanged(object);
    // Every flag changes before the first hook, so that hooks see the whole subtree in its new state.
    std::vector<Ref<Component>> affected;
    MarkActivity(object, affected);
    for (const Ref<Component>& component : affected)
        if (component) RefreshActivity(*component);
}

void Lifecycle::MarkActivity(SceneObject& object, std::vector<Ref<Component>>& affected) {
    const bool active =
        object.activeSelf && !object.isTemplate && !object.dying && (!object.parent || object.parent->active);
    if (active == object.active) return;
    object.active = active;
    affected.insert(affected.end(), object.components.begin(), object.components.end());
    for (const Ref<SceneObject>& child : object.children) MarkActivity(*child, affected);
}

void Lifecycle::RefreshActivity(Component& component) {
    Component::HookState& state = component.hookState;
    const auto isLive = [&] { return component.owningObject->active && !state.Dying; };
    if (isLive() && !state.Created) {
        state.Created = true;
        Guarded(component, [&] { component.OnCreated(); });
    }
    if (!isLive()) StopRoutines(component);

    const bool shouldRun = isLive() && state.Enabled;
    if (shouldRun && !state.Running) Enable(component);
    if (!shouldRun && state.Running) Disable(component);
}

void Lifecycle::Enable(Component& component) {
    const ComponentKind& type = component.GetComponentKind();
    component.hookState.Running = true;
    if (type.OverridesStarted && !component.hookState.Started) lifecycleState.AwaitingStart.push_back(component);
    for (int hook = 0; hook < ComponentKind::HookCount; ++hook) {
        if (!type.Overrides[hook]) continue;
        component.hookState.ListIndex[hook] = static_cast<int>(lifecycleState.Visited[hook].size());
        lifecycleState.Visited[hook].push_back(&component);
        lifecycleState.Resting[hook].push_back(nullptr);
    }
    Guarded(component, [&] { component.OnEnabled(); });
}

void Lifecycle::Disable(Component& component) {
    component.hookState.Running = false;
    for (int hook = 0; hook < ComponentKind::HookCount; ++hook) {
        const int index = std::exchange(component.hookState.ListIndex[hook], -1);
        if (index < 0) continue;
        lifecycleState.Visited[hook][index] = nullptr;
        lifecycleState.Resting[hook][index] = nullptr;
        ++lifecycleState.Holes[hook];
    }
    Guarded(component, [&] { component.OnDisabled(); });
}

void Lifecycle::DestroyLater(const AnyRef& target, float delaySeconds) {
    if (target) lifecycleState.Doomed.emplace(Time::PreciseNow() + (delaySeconds > 0 ? delaySeconds : 0), target);
}

void Lifecycle::DestroyDueObjects() {
    auto& doomed = lifecycleState.Doomed;
    while (!doomed.empty() && doomed.begin()->first <= Time::PreciseNow())
        DestroyImmediate(doomed.extract(doomed.begin()).mapped());
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.hookState.Dying) return;
    const Ref<Component> ref = component;
    NotifyDestroyed(component);
    if (!ref) return;  // its hooks destroyed the whole object
    SceneObject::HierarchyChanged(*component.owningObject);
    std::erase(component.owningObject->components, ref);
    Retire(component);
}

void Lifecycle::DestroyNow(std::vector<Ref<SceneObject>> objects) {
    std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object || object->dying; });
    for (const Ref<SceneObject>& object : objects) object->dying = true;
    for (const Ref<SceneObject>& object : objects)
        if (object) RefreshActivity(*object);
    for (const Ref<SceneObject>& object : objects)
        if (object) NotifyDestroyed(*object);
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (!*object) continue;
        (*object)->LeaveSiblings();
        Retire(**object);
    }
}

// Hooks may still rescue children by moving them elsewhere, hence the copies and the checks.
void Lifecycle::NotifyDestroyed(SceneObject& object) {
    object.dying = true;
    for (const Ref<Component>& component : std::vector(object.components))
        if (component && !component->hookState.Dying) NotifyDestroyed(*component);
    for (const Ref<SceneObject>& child : std::vector(object.children))
        if (child && child->parent == &object) NotifyDestroyed(*child);
}

void Lifecycle::NotifyDestroyed(Component& component) {
    component.hookState.Dying = true;
    RefreshActivity(component);
    if (component.hookState.Created) Guarded(component, [&] { component.OnDestroyed(); });
}

void Lifecycle::Retire(SceneObject& object) {
    for (const Ref<SceneObject>& child : std::exchange(object.children, {})) Retire(*child);
    for (const Ref<Component>& component : std::exchange(object.components, {})) Retire(*component);
    object.ExpireRefs();
    lifecycleState.Retired.emplace_back(&object);
}

void Lifecycle::Retire(Component& component) {
    if (component.hookState.Running) Disable(component);
    component.ExpireRefs();
    lifecycleState.Retired.emplace_back(&component);
}

void Lifecycle::ReleaseMemory() {
    lifecycleState.Routines.remove_if([](const RunningRoutine& routine) { return !routine.Owner; });
    while (!lifecycleState.Retired.empty()) std::exchange(lifecycleState.Retired, {}).clear();
    if (lifecycleState.Roots.empty()) {
        lifecycleState.Doomed.clear();
        for (std::vector<TimedRest>& alarms : lifecycleState.Alarms) alarms.clear();
    }
}

void Lifecycle::SetResting(Component& component, ComponentKind::Hook hook, bool resting) {
    const int index = component.hookState.ListIndex[hook];
    if (index < 0) return;
    Component*& visited = lifecycleState.Visited[hook][index];
    Component*& rests = lifecycleState.Resting[hook][index];
    if (resting && visited) rests = std::exchange(visited, nullptr);
    if (!resting && rests) visited = std::exchange(rests, nullptr);
}

void Lifecycle::RestUntil(Component& component, ComponentKind::Hook hook, float time) {
    if (component.hookState.ListIndex[hook] < 0 || std::isnan(time) || time <= Time::Now()) return;
    SetResting(component, hook, true);
    if (std::isinf(time)) return;
    std::vector<TimedRest>& alarms = lifecycleState.Alarms[hook];
    alarms.push_back({time, component});
    std::ranges::push_heap(alarms, std::greater{});
}

void Lifecycle::WakeDueComponents(ComponentKind::Hook hook) {
    std::vector<TimedRest>& alarms = lifecycleState.Alarms[hook];
    const float now = Time::Now();
    while (!alarms.empty() && alarms.front().Time <= now) {
        std::ranges::pop_heap(alarms, std::greater{});
        if (const Ref<Component> sleeper = alarms.back().Sleeper) SetResting(*sleeper, hook, false);
        alarms.pop_back();
    }
}

void Resting::Set(Component& component, ComponentKind::Hook hook, bool resting) {
    Lifecycle::SetResting(component, hook, resting);
}

void Resting::Until(Component& component, ComponentKind::Hook hook, float time) {
    Lifecycle::RestUntil(component, hook, time);
}
