/*
 * Builds the tree of scene objects, moves objects within it and searches it. A link is held at
 * both ends, as the child's parent pointer and as an entry in the parent's children or in the list
 * of roots, and the two must change together. Siblings picks the list by the present parent, so an
 * object leaves its old list before the pointer changes and joins the new one after. Activity and
 * destruction are handed on to Lifecycle.
 */
#include "Platform/Scene/SceneObject.h"

#include <algorithm>
#include <utility>

#include "Platform/Scene/Lifecycle.h"

SceneObject::SceneObject(std::string name, SceneObject* parent, bool isTemplate)
    : Object(SlotGroup::SceneNodes), isTemplate(isTemplate), parent(parent), name(std::move(name)) {
    // Stops the build if a new field pushes this group past its 64 bytes.
    static_assert(offsetof(SceneObject, parent) % 64 == 0 &&
                      offsetof(SceneObject, hasMoreWatchers) < offsetof(SceneObject, parent) + 64,
                  "the parent, the pose, the first watcher and the layer fill one line");
    // A template without a parent joins no list, which keeps it out of the scene's roots.
    if (parent || !isTemplate) Siblings().push_back(this);
}

namespace {

SceneObject::HierarchyWatcher hierarchyWatcher = nullptr;

}  // namespace

// A new watcher replaces the one before, and a null one turns the notice off.
void SceneObject::WatchHierarchy(HierarchyWatcher watcher) { hierarchyWatcher = watcher; }

void SceneObject::HierarchyChanged(const SceneObject& changed) {
    if (hierarchyWatcher) hierarchyWatcher(changed);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    // A child made under a template is a template as well, so a tree never mixes the two.
    SceneObject& object = *new SceneObject(std::move(name), parent.Get(), parent && parent->isTemplate);
    Lifecycle::RefreshActivity(object);
    return object;
}

std::string SceneObject::GetPath() const { return parent ? parent->GetPath() + '/' + name : name; }

void SceneObject::SetLayer(int value) {
    // Only the low five bits count, so layers run from 0 to 31 and 33 becomes 1. Comparing the
    // masked value means that setting 33 on layer 1 tells nobody.
    if (std::exchange(layer, value & 31) != (value & 31)) LayerChanged();
}

void SceneObject::SetLayerWithChildren(int value) {
    SetLayer(value);
    for (const Ref<SceneObject>& child : children) child->SetLayerWithChildren(value);
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) Lifecycle::RefreshActivity(*this);
}

std::vector<Ref<SceneObject>>& SceneObject::Siblings() const { return parent ? parent->children : Lifecycle::Roots(); }

// Searches from the back, so an object that was added last is found at once. An object in no list
// is left alone.
void SceneObject::LeaveSiblings() {
    std::vector<Ref<SceneObject>>& siblings = Siblings();
    const auto found = std::find(siblings.rbegin(), siblings.rend(), Ref(this));
    // The base of a reverse iterator points one past its element, hence the step. For C in [A, B,
    // C], the base of the found iterator is the end, and that of the next one is C.
    if (found != siblings.rend()) siblings.erase(std::next(found).base());
}

// Both checks come before the first change, so a throw leaves the object as it was. Giving the
// present parent again changes nothing, not even the place among the siblings.
void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    // IsWithin is also true of the object itself. A cycle would leave the walks up the parents
    // without an end.
    if (newParent && newParent->IsWithin(*this))
        throw std::invalid_argument(Format("{0} cannot be put under its own descendant {1}", name, newParent));
    if (isTemplate || (newParent && newParent->isTemplate))
        throw std::invalid_argument(Format("{0} cannot be put under {1}: one is a template", name, newParent));

    // Runs while the old parent is still set, since the world getters read it. Each getter uses
    // only its own local field, so writing one does not spoil the next. A world scale of 6 under a
    // new parent of scale 3 becomes 2.
    if (keep == Keep::WorldPose) {
        localPosition = newParent ? newParent->InverseTransformPoint(GetPosition()) : GetPosition();
        localRotation = newParent ? Inverse(newParent->GetRotation()) * GetRotation() : GetRotation();
        localScale = newParent ? GetScale() / newParent->GetScale() : GetScale();
    }
    HierarchyChanged(*this);
    LeaveSiblings();
    parent = newParent.Get();
    Siblings().push_back(this);
    // Any move ends the mark, so whoever wants it must set it after the move.
    keptAcrossScenes = false;

    // Goes through a copy, so a watcher may add or remove watchers while it is told.
    for (PoseWatcher* watcher : CopyWatchers()) watcher->OnParentChanged();
    // The new ancestors may be switched on or off differently from the old ones.
    Lifecycle::RefreshActivity(*this);
}

SceneObject& SceneObject::GetRoot() { return parent ? parent->GetRoot() : *this; }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Takes one name per level: "Hull/Turret" looks for "Hull" here and for "Turret" in it. Only the
// first child with a matching name is followed.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const Ref<SceneObject>& child : children)
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wantedName) const {
    for (const Ref<SceneObject>& child : children)
        if (const Ref<SceneObject> found = child->name == wantedName ? child : child->FindDescendant(wantedName))
            return found;
    return {};
}

int SceneObject::GetSiblingIndex() const {
    const std::vector<Ref<SceneObject>>& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), Ref(this)) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    HierarchyChanged(*this);
    LeaveSiblings();
    std::vector<Ref<SceneObject>>& siblings = Siblings();
    // The index counts places after the object was taken out: moving A to 2 in [A, B, C] inserts
    // at the end of [B, C] and gives [B, C, A].
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::DestroyChildren() {
    // Destroy only queues the children, so the list can be walked in place.
    for (const Ref<SceneObject>& child : children) Destroy(child);
}

void SceneObject::DestroyChildrenImmediate() { Lifecycle::DestroyNow(children); }

void Destroy(const AnyRef& target, float delaySeconds) { Lifecycle::DestroyLater(target, delaySeconds); }
void Destroy(const Object& target, float delaySeconds) { Destroy(AnyRef(&target), delaySeconds); }
void DestroyImmediate(const Object& target) { DestroyImmediate(AnyRef(&target)); }

// Tells by the dynamic type what is to be destroyed. A null target fails each test and passes
// without a message.
void DestroyImmediate(const AnyRef& target) {
    Object* doomed = target.GetUntyped();
    if (auto* object = dynamic_cast<SceneObject*>(doomed))
        Lifecycle::DestroyNow({object});
    else if (auto* component = dynamic_cast<Component*>(doomed))
        Lifecycle::DestroyNow(*component);
    else if (doomed)
        Log::Error("{0} is not part of the scene and cannot be destroyed", doomed);
}
