#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/RequestLine.h"
#include "Math/Quaternion.h"
#include "Platform/Scene/ComponentKind.h"
#include "Platform/Scene/Ref.h"

class Component;

// Options of the searches and re-parenting below.
enum class Inactive { Skip, Include };  // whether a search enters children that are switched off
enum class Keep { WorldPose, LocalPose };

// Told at once when an object that it watches is moved or re-parented itself (not through an ancestor).
class PoseWatcher {
public:
    virtual void OnPoseChanged() = 0;
    virtual void OnParentChanged() = 0;
    // A change of the object's layer, told as a move unless the watcher keeps the layer itself.
    virtual void OnLayerChanged() { OnPoseChanged(); }
    // Asks for what being told of a move reads beyond its own first bytes, and changes nothing: at each step what the
    // step before asked for leads to, from 0, each a while after the one before. None by default.
    virtual void RequestMoveReads(int /*step*/) const {}

protected:
    ~PoseWatcher() = default;
};

// A node of the scene: a name, a transform, children in order and components in order.
class SceneObject final : public Object {
public:
    // At the parent's origin, or as a root of the current scene.
    static Ref<SceneObject> Create(std::string name = "Object", Ref<SceneObject> parent = {});

    // Told of each object that is made, destroyed, moved to another parent or place among its siblings, or switched
    // on or off, and of each component added or destroyed, while the object is still in its place: for what keeps
    // work that depends on the hierarchy, such as the interface's layout. One at a time; none by default.
    using HierarchyWatcher = void (*)(const SceneObject& changed);
    static void WatchHierarchy(HierarchyWatcher watcher);

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string GetPath() const;  // "Root/Child/This"
    std::string GetDebugName() const override { return name; }
    int GetLayer() const { return layer; }
    void SetLayer(int value);  // its colliders move to the new layer's tree
    void SetLayerWithChildren(int value);
    // Templates are loaded from content to be read and copied. They are never active and get no hooks.
    bool IsTemplate() const { return isTemplate; }
    bool IsBeingDestroyed() const { return dying; }

    // Activity. The enabled and disabled hooks run inside SetActive.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }  // itself and all its ancestors
    void SetActive(bool value);

    // Hierarchy
    Ref<SceneObject> GetParent() const { return parent; }
    // The same as it is held, on the line of the pose, for a walk up the parents such as the world pose's: making a
    // reference of it reads the parent's header and its entry.
    const SceneObject* GetParentObject() const { return parent; }
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    SceneObject& GetRoot();
    bool IsWithin(const SceneObject& ancestor) const;  // also true of itself
    // Copy this list before a loop that adds, moves or destroys children at once.
    const std::vector<Ref<SceneObject>>& GetChildren() const { return children; }
    int GetChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> GetChild(int index) const { return children.at(index); }
    Ref<SceneObject> FindChild(std::string_view path) const;             // "Hull/Turret"
    Ref<SceneObject> FindDescendant(std::string_view wantedName) const;  // depth first
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped
    void DestroyChildren();           // at the end of the frame
    void DestroyChildrenImmediate();

    // Pose relative to the parent
    Vector3 GetLocalPosition() const { return localPosition; }
    // Asks for the local position ahead of a read, without waiting for it.
    void RequestLocalPosition() const { RequestLine(&localPosition); }
    // Asks for the first bytes of the first watcher, which a move tells before any other, without waiting for them:
    // for a caller that asked for the local position a while before, since the watcher is read from the same line. A
    // watcher that a move makes read its own fields keeps them there (a collider does, within 24 bytes). Always
    // inlined: the compiler takes a function that only asks for memory for one that does nothing, and drops its calls.
    [[gnu::always_inline]] void RequestFirstWatcher() const {
        if (!firstWatcher) return;
        const char* first = reinterpret_cast<const char*>(firstWatcher);
        RequestLine(first);
        RequestLine(first + FirstWatcherReadBytes - 1);
    }
    static constexpr int FirstWatcherReadBytes = 24;
    // Then, once those have come, what telling it of a move reads beyond them, one step at a time (see PoseWatcher).
    void RequestFirstWatcherReads(int step) const {
        if (firstWatcher) firstWatcher->RequestMoveReads(step);
    }
    Quaternion GetLocalRotation() const { return localRotation; }
    Vector3 GetLocalScale() const { return localScale; }
    Vector3 GetLocalEulerAngles() const { return EulerAngles(localRotation); }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalScale(Vector3 value);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Euler(angles)); }

    // Pose in the world, computed on demand
    Vector3 GetPosition() const;
    Quaternion GetRotation() const;
    Vector3 GetScale() const;  // exact only without rotation under an uneven scale
    Vector3 GetEulerAngles() const { return EulerAngles(GetRotation()); }
    Vector3 GetForward() const { return TransformDirection(Axis::Forward); }
    Vector3 GetRight() const { return TransformDirection(Axis::Right); }
    Vector3 GetUp() const { return TransformDirection(Axis::Up); }
    Matrix4 GetWorldMatrix() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 angles) { SetRotation(Euler(angles)); }
    void Translate(Vector3 worldOffset) { SetPosition(GetPosition() + worldOffset); }
    void Rotate(Quaternion aboutOwnAxes) { SetLocalRotation(Normalized(localRotation * aboutOwnAxes)); }
    void LookAt(Vector3 worldPoint, Vector3 up = Axis::Up);

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const;
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;

    void AddWatcher(PoseWatcher& watcher);
    void RemoveWatcher(PoseWatcher& watcher);

    // Components. T may also be an interface that components implement. Searches begin at this object, whether it
    // is active or not, and go depth first.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(T::StaticType()));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    template <class T>
    Ref<T> GetComponent() const {
        if constexpr (IsDescribedKind<T>)
            return Cast<T>(FindOfKind(T::StaticType()));
        else
            return Cast<T>(Find(Matches<T>));
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        if constexpr (IsDescribedKind<T>)
            return Cast<T>(FindOfKindUpward(T::StaticType()));
        else
            return Cast<T>(FindUpward(Matches<T>));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(FindDownward(Matches<T>, inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return CastAll<T>(Collect(Matches<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return CastAll<T>(CollectDownward(Matches<T>, inactive));
    }
    // The first T of each direct child.
    template <class T>
    std::vector<Ref<T>> GetComponentsInImmediateChildren(Inactive inactive = Inactive::Skip) const {
        return CastAll<T>(CollectFromChildren(Matches<T>, inactive));
    }
    template <class T>
    Ref<T> GetComponentInImmediateChildren() const {
        const auto found = GetComponentsInImmediateChildren<T>(Inactive::Include);
        return found.empty() ? Ref<T>() : found.front();
    }
    Component& AddComponent(const ComponentKind& type);
    Ref<Component> GetComponent(const ComponentKind& type) const;
    const std::vector<Ref<Component>>& GetAllComponents() const { return components; }

    // Calls the ACTION of that name on every component here that has one, and tells whether any did.
    bool SendAction(std::string_view action);
    bool SendAction(std::string_view action, const ActionArgument& argument);
    // The same, on this object and its active descendants.
    bool BroadcastAction(std::string_view action);
    bool BroadcastAction(std::string_view action, const ActionArgument& argument);

private:
    friend class Lifecycle;
    friend class ObjectCopier;
    friend class TemplateBuilder;

    using Matcher = bool (*)(const Component&);

    SceneObject(std::string name, SceneObject* parent, bool isTemplate);

    // A class that described itself has a kind of its own; an interface is found by casting.
    template <class T>
    static constexpr bool IsDescribedKind = requires { requires std::is_same_v<typename T::Self, T>; };

    template <class T>
    static bool Matches(const Component& component) {
        if constexpr (IsDescribedKind<T>)
            return IsOfType(component, T::StaticType());
        else
            return dynamic_cast<const T*>(AsObject(&component)) != nullptr;
    }
    template <class T>
    static Ref<T> Cast(const Component* component) {
        Ref<T> ref;
        static_cast<AnyRef&>(ref) = AnyRef(AsObject(component));
        return ref;
    }
    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Component*>& found) {
        std::vector<Ref<T>> refs(found.size());
        for (size_t i = 0; i < found.size(); ++i) refs[i] = Cast<T>(found[i]);
        return refs;
    }
    static bool IsOfType(const Component& component, const ComponentKind& type);
    static const Object* AsObject(const Component* component);

    Component* Find(Matcher matches) const;
    Component* FindUpward(Matcher matches) const;
    // As Find and FindUpward with Matches<T>, the kind asked once for the whole search: these run in every frame.
    Component* FindOfKind(const ComponentKind& type) const;
    Component* FindOfKindUpward(const ComponentKind& type) const;
    Component* FindDownward(Matcher matches, Inactive inactive) const;
    std::vector<Component*> Collect(Matcher matches) const;
    std::vector<Component*> CollectDownward(Matcher matches, Inactive inactive) const;
    std::vector<Component*> CollectFromChildren(Matcher matches, Inactive inactive) const;
    void AppendDownward(Matcher matches, Inactive inactive, std::vector<Component*>& found) const;

    Component& AttachComponent(const ComponentKind& type);  // without running its hooks
    static void HierarchyChanged(const SceneObject& changed);
    std::vector<Ref<SceneObject>>& Siblings() const;
    void LeaveSiblings();
    void PoseChanged();
    void LayerChanged();
    std::vector<PoseWatcher*> CopyWatchers() const;

    // What the searches of its components and the changes of its activity read, in the line of its header.
    bool activeSelf = true;
    bool active = false;
    bool isTemplate;
    bool dying = false;
    bool keptAcrossScenes = false;
    std::vector<Ref<Component>> components;
    // The watchers after the first, seldom any; `hasMoreWatchers` says on the line below whether they were ever made.
    std::unique_ptr<std::vector<PoseWatcher*>> moreWatchers;

    // What a frame reads of nearly every object that it comes to fills one line of its own: the parent and the pose
    // that a position in the world is worked out from, step by step up the parents, whom a move tells, and the layer,
    // by which a moved collider is placed again. A ship out of sight moves at every step, and a move or a step of the
    // walk up the parents then reads that line alone.
    alignas(64) SceneObject* parent;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
    // The watchers in the order they came. Most objects that move have one, their collider, which is kept here
    // beside the pose; the others follow apart.
    PoseWatcher* firstWatcher = nullptr;
    int layer = 0;
    bool hasMoreWatchers = false;

    std::vector<Ref<SceneObject>> children;
    std::string name;
};

// Destroys an object with its children, or a single component. Destroying none, or twice, does nothing.
void Destroy(const AnyRef& target, float delaySeconds = 0);  // after this frame's work, or after a scaled delay
void Destroy(const Object& target, float delaySeconds = 0);
void DestroyImmediate(const AnyRef& target);
void DestroyImmediate(const Object& target);

// Copies an object or template with its children and described fields. References within it point into the copy,
// and its local pose is kept. `prepare` sees the copy before its created and enabled hooks run.
Ref<SceneObject> Instantiate(const SceneObject& source, Ref<SceneObject> parent = {},
                             const std::function<void(SceneObject&)>& prepare = {});
// The same, at a pose in the world.
Ref<SceneObject> Instantiate(const SceneObject& source, Vector3 position, Quaternion rotation,
                             Ref<SceneObject> parent = {});
