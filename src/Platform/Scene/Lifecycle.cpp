#include "Platform/Scene/Lifecycle.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <list>
#include <map>

#include "Common/RequestLine.h"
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

}  // namespace

// The components of one hook, in order of enabling, with a bit for each that says whether the pass calls it. A pass
// reads the bits and only the entries of those it calls: in a large universe nearly every component rests, and a bit
// a component keeps the whole list's state within a few lines where an entry each would span thousands.
struct Lifecycle::HookList {
    std::vector<Component*> Entries;  // null where one has left
    std::vector<uint64_t> Called;     // bit i of word i / 64: entry i is there and not resting; none past the end
    size_t Holes = 0;                 // the null entries

    static uint64_t Bit(size_t index) { return uint64_t{1} << (index % 64); }
    void SetCalled(size_t index, bool called) {
        if (called)
            Called[index / 64] |= Bit(index);
        else
            Called[index / 64] &= ~Bit(index);
    }
    bool IsCalled(size_t index) const { return (Called[index / 64] & Bit(index)) != 0; }
    // An entry that NextCalled found, read unchecked: it lies before the end that the pass began with.
    Component* CalledEntry(size_t index) const { return Entries.data()[index]; }

    void Add(Component& component) {
        if (Entries.size() % 64 == 0) Called.push_back(0);
        Entries.push_back(&component);
        SetCalled(Entries.size() - 1, true);
    }

    // The first entry from `from` on, and before `end`, that is called, or `end`. The bits are read as they are
    // now, so that one woken or put to rest by an earlier call of the same pass is seen as it is when reached.
    // The list keeps a word for every 64 entries and only grows during a pass, so the words up to `end` are read
    // unchecked: a pass asks this twice for each component it calls.
    size_t NextCalled(size_t from, size_t end) const {
        if (from >= end) return end;
        const size_t lastWord = (end - 1) / 64;
        const uint64_t* words = Called.data();
        size_t word = from / 64;
        uint64_t bits = words[word] & (~uint64_t{0} << (from % 64));
        while (bits == 0) {
            if (++word > lastWord) return end;
            bits = words[word];
        }
        return std::min(word * 64 + static_cast<size_t>(std::countr_zero(bits)), end);
    }

    // Moves the components after the first hole up, keeping their order and their rest, and tells each its new place.
    template <class Renumber>
    void CloseHoles(const Renumber& renumber) {
        size_t kept = 0;
        for (size_t i = 0; i < Entries.size(); ++i) {
            Component* component = Entries[i];
            if (!component) continue;
            if (kept != i) {
                const bool called = IsCalled(i);
                Entries[kept] = component;
                SetCalled(kept, called);
                renumber(*component, kept);
            }
            ++kept;
        }
        Entries.resize(kept);
        Called.resize((kept + 63) / 64);
        if (kept % 64 != 0) Called.back() &= Bit(kept) - 1;
        Holes = 0;
    }
};

namespace {

struct LifecycleState {
    std::vector<Ref<SceneObject>> Roots;
    std::vector<Ref<Component>> AwaitingStart;
    Lifecycle::HookList Lists[ComponentKind::HookCount];
    std::vector<TimedRest> Alarms[ComponentKind::HookCount];  // a heap, the soonest first
    std::vector<Ref<Component>> DueSleepers;                  // scratch for a wake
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
    RequestLine(&next);
    RequestLine(reinterpret_cast<const char*>(&next) + 64);
}

void Lifecycle::RequestObject(const Component& next) {
    const SceneObject& object = *next.owningObject;
    RequestLine(&object.components);
    RequestLine(&object.localPosition);
    RequestLine(&object.active);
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
    RunStartedHooks();
    WakeDueComponents(hook);

    HookList& list = lifecycleState.Lists[hook];
    // The holes are closed once they are an eighth of the list: closing them renumbers every component after the
    // first, which in a large universe costs more than stepping over them.
    if (list.Holes > 0 && list.Holes * 8 >= list.Entries.size())
        list.CloseHoles(
            [hook](Component& moved, size_t index) { moved.hookState.ListIndex[hook] = static_cast<int>(index); });

    // One pass for each hook, so that each calls its own method straight.
    switch (hook) {
        case ComponentKind::PhysicsStep: return RunPass<&Component::OnPhysicsStep>(list);
        case ComponentKind::Update: return RunPass<&Component::OnUpdate>(list);
        case ComponentKind::LateUpdate: return RunPass<&Component::OnLateUpdate>(list);
        case ComponentKind::HookCount: break;
    }
}

template <void (Component::*Method)()>
void Lifecycle::RunPass(HookList& list) {
    // Components enabled along the way join at the back, and wait for the next pass. A resting one is passed over
    // without its entry being read, which is what keeps a large idle universe cheap.
    // One cursor runs ahead of the pass over the components it will call, the fourth after the one called, and asks
    // for each it finds; the pass asks for a component's object once it is the second ahead, from the last four found.
    // A component that leaves or rests meanwhile has only been asked for: the pass itself reads the bits as they are.
    const size_t count = list.Entries.size();
    const Component* found[ComponentsAhead] = {};  // the n-th found at n % ComponentsAhead
    size_t cursor = 0, foundCount = 0, calls = 0;
    const auto findNext = [&] {
        cursor = list.NextCalled(cursor, count);
        if (cursor == count) return;
        const Component* next = list.CalledEntry(cursor++);
        RequestComponent(*next);
        found[foundCount++ % ComponentsAhead] = next;
    };
    const auto requestObjectOf = [&](size_t n) {
        if (n < foundCount) RequestObject(*found[n % ComponentsAhead]);
    };
    for (size_t ahead = 0; ahead < ComponentsAhead; ++ahead) findNext();
    for (size_t ahead = 0; ahead < ObjectsAhead; ++ahead) requestObjectOf(ahead);
    for (size_t i = list.NextCalled(0, count); i < count; i = list.NextCalled(i + 1, count)) {
        Component* component = list.CalledEntry(i);
        findNext();
        requestObjectOf(calls + ObjectsAhead);
        ++calls;
        Guarded(*component, [&] { (component->*Method)(); });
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
        HookList& list = lifecycleState.Lists[hook];
        component.hookState.ListIndex[hook] = static_cast<int>(list.Entries.size());
        list.Add(component);
    }
    Guarded(component, [&] { component.OnEnabled(); });
}

void Lifecycle::Disable(Component& component) {
    component.hookState.Running = false;
    for (int hook = 0; hook < ComponentKind::HookCount; ++hook) {
        const int index = std::exchange(component.hookState.ListIndex[hook], -1);
        if (index < 0) continue;
        HookList& list = lifecycleState.Lists[hook];
        list.Entries[index] = nullptr;
        list.SetCalled(index, false);
        ++list.Holes;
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
    // Only the bit changes: the entry stays where it is, and a list's entries are not read for a rest.
    lifecycleState.Lists[hook].SetCalled(static_cast<size_t>(index), !resting);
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
    if (alarms.empty() || alarms.front().Time > now) return;
    // The sleepers due lie far apart, and in a large universe few of them are in the caches: so all of them are taken
    // from the heap first, then their entries are asked for together, then their places in the list, and only then
    // are they woken, where waking each in turn waited on its entry and then on its component. A wake only sets a
    // bit, so the order in which they wake changes nothing.
    std::vector<Ref<Component>>& due = lifecycleState.DueSleepers;
    do {
        std::ranges::pop_heap(alarms, std::greater{});
        due.push_back(alarms.back().Sleeper);
        alarms.pop_back();
    } while (!alarms.empty() && alarms.front().Time <= now);
    for (const Ref<Component>& sleeper : due) sleeper.RequestEntry();
    for (const Ref<Component>& sleeper : due)
        if (const Component* component = sleeper.Get()) RequestLine(&component->hookState.ListIndex[hook]);
    for (const Ref<Component>& sleeper : due)
        if (Component* component = sleeper.Get()) SetResting(*component, hook, false);
    due.clear();
}

void Resting::Set(Component& component, ComponentKind::Hook hook, bool resting) {
    Lifecycle::SetResting(component, hook, resting);
}

void Resting::Until(Component& component, ComponentKind::Hook hook, float time) {
    Lifecycle::RestUntil(component, hook, time);
}
