/*
 * Attaches components to a scene object, searches it and its relatives for them, and delivers
 * named actions to them. Searches match either a kind, through its chain of bases, or a predicate,
 * and follow the order of the component list. Those that go down pass over a child that is
 * switched off, with its whole subtree, unless inactive ones are included; the activity of the
 * starting object is not tested.
 */
#include "Platform/Scene/SceneObject.h"

#include "Platform/Scene/Lifecycle.h"

// Only creates and lists the component; announcing the change and refreshing activity are left to
// the caller, as AddComponent does.
Component& SceneObject::AttachComponent(const ComponentKind& type) {
    if (!type.Create)
        throw std::invalid_argument(Format("{0} is abstract and cannot be added to {1}", type.Name, name));
    Component& component = *type.Create();
    component.owningObject = this;
    components.push_back(component);
    return component;
}

Component& SceneObject::AddComponent(const ComponentKind& type) {
    Component& component = AttachComponent(type);
    HierarchyChanged(*this);
    // Comes last, since hooks may run in here and the component must by then be listed and know
    // its object.
    Lifecycle::RefreshActivity(component);
    return component;
}

Ref<Component> SceneObject::GetComponent(const ComponentKind& type) const {
    for (const Ref<Component>& component : components)
        if (IsOfType(*component, type)) return component;
    return {};
}

bool SceneObject::IsOfType(const Component& component, const ComponentKind& type) {
    return component.GetComponentKind().IsA(type);
}

const Object* SceneObject::AsObject(const Component* component) { return component; }

Component* SceneObject::Find(Matcher matches) const {
    for (const Ref<Component>& component : components)
        if (matches(*component)) return component.Get();
    return nullptr;
}

Component* SceneObject::FindUpward(Matcher matches) const {
    Component* found = Find(matches);
    return found || !parent ? found : parent->FindUpward(matches);
}

// Kinds are compared by address from the component's own kind up through its bases, so asking for
// a base also finds a derived component.
Component* SceneObject::FindOfKind(const ComponentKind& type) const {
    for (const Ref<Component>& component : components)
        for (const ComponentKind* kind = &component->GetComponentKind(); kind; kind = kind->Base)
            if (kind == &type) return component.Get();
    return nullptr;
}

Component* SceneObject::FindOfKindUpward(const ComponentKind& type) const {
    for (const SceneObject* object = this; object; object = object->parent)
        if (Component* found = object->FindOfKind(type)) return found;
    return nullptr;
}

// Depth first: the whole subtree of the first child is searched before the second child.
Component* SceneObject::FindDownward(Matcher matches, Inactive inactive) const {
    if (Component* found = Find(matches)) return found;
    for (const Ref<SceneObject>& child : children)
        if (child->activeSelf || inactive == Inactive::Include)
            if (Component* found = child->FindDownward(matches, inactive)) return found;
    return nullptr;
}

std::vector<Component*> SceneObject::Collect(Matcher matches) const {
    std::vector<Component*> found;
    for (const Ref<Component>& component : components)
        if (matches(*component)) found.push_back(component.Get());
    return found;
}

std::vector<Component*> SceneObject::CollectDownward(Matcher matches, Inactive inactive) const {
    std::vector<Component*> found;
    AppendDownward(matches, inactive, found);
    return found;
}

void SceneObject::AppendDownward(Matcher matches, Inactive inactive, std::vector<Component*>& found) const {
    for (const Ref<Component>& component : components)
        if (matches(*component)) found.push_back(component.Get());
    for (const Ref<SceneObject>& child : children)
        if (child->activeSelf || inactive == Inactive::Include) child->AppendDownward(matches, inactive, found);
}

// Looks at direct children only, not at this object or at grandchildren, and takes at most the
// first match of each.
std::vector<Component*> SceneObject::CollectFromChildren(Matcher matches, Inactive inactive) const {
    std::vector<Component*> found;
    for (const Ref<SceneObject>& child : children)
        if (child->activeSelf || inactive == Inactive::Include)
            if (Component* component = child->Find(matches)) found.push_back(component);
    return found;
}

bool SceneObject::SendAction(std::string_view action) { return SendAction(action, {}); }
bool SceneObject::BroadcastAction(std::string_view action) { return BroadcastAction(action, {}); }

bool SceneObject::SendAction(std::string_view action, const ActionArgument& argument) {
    bool received = false;
    // Goes over a copy, since an action may add or destroy components: those destroyed meanwhile
    // test false and are skipped, and those added are not called.
    for (const Ref<Component>& component : std::vector(components)) {
        const ActionInfo* info = component ? component->GetComponentKind().FindAction(action) : nullptr;
        if (!info) continue;
        info->Call(*component, argument);
        received = true;
    }
    return received;
}

bool SceneObject::BroadcastAction(std::string_view action, const ActionArgument& argument) {
    bool received = SendAction(action, argument);
    // A child's activity is read when its turn comes, so one that an earlier receiver switched off
    // is passed over. The |= does not short-circuit, so the remaining children are still called
    // after one has received the action.
    for (const Ref<SceneObject>& child : std::vector(children))
        if (child && child->activeSelf) received |= child->BroadcastAction(action, argument);
    return received;
}
