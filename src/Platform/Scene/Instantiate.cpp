/*
 * Copies an object with its components and children, then lets the caller prepare the copy before
 * its hooks run. ObjectCopier first builds the whole tree, marking each source with its
 * counterpart, and then redirects the copied Refs through those marks. The marks sit on the
 * sources themselves, so they must be gone before another copy of the same objects begins.
 */
#include <algorithm>

#include "Platform/Scene/Lifecycle.h"

// Makes one copy. While it lives, each source knows its counterpart, which is how Refs are redirected.
class ObjectCopier {
public:
    // Also clears the marks when copying throws, or later copies would redirect Refs to this one.
    ~ObjectCopier() {
        for (Object* source : sources) source->copyInProgress = nullptr;
    }

    SceneObject& Copy(const SceneObject& source, SceneObject* parent) {
        SceneObject& copy = CopyTree(source, parent);
        // Waits until the tree is complete, since a field may refer to an object that is copied
        // after it.
        for (Component* component : copiedComponents) FieldKinds::RemapRecord(component->GetComponentKind(), component);
        return copy;
    }

    static Object* CounterpartOf(const Object* source) { return source ? source->copyInProgress : nullptr; }

private:
    SceneObject& CopyTree(const SceneObject& source, SceneObject* parent) {
        const std::vector<Ref<SceneObject>> children = source.children;  // the copy may be about to join them
        SceneObject& copy = *new SceneObject(source.name, parent, false);
        Pair(source, copy);
        copy.localPosition = source.localPosition;
        copy.localRotation = source.localRotation;
        copy.localScale = source.localScale;
        copy.layer = source.layer;
        copy.activeSelf = source.activeSelf;
        for (const Ref<Component>& component : source.components) CopyComponent(*component, copy);
        // When the parent lies inside the source, the new root is already among that parent's
        // children by the time the walk gets there. Copying it too would never end. The first
        // source is the root, because CopyTree pairs an object before it visits the children.
        for (const Ref<SceneObject>& child : children)
            if (child != CounterpartOf(sources.front())) CopyTree(*child, &copy);
        return copy;
    }

    void CopyComponent(const Component& source, SceneObject& owner) {
        const ComponentKind& type = source.GetComponentKind();
        Component& copy = owner.AttachComponent(type);
        Pair(source, copy);
        // Of the hook state only this is carried over: the copy has yet to be created and started,
        // and gets those hooks itself.
        copy.hookState.Enabled = source.hookState.Enabled;
        // The list includes inherited fields. Offsets count from the start of the component, which
        // is why Component must be the first base.
        for (const FieldInfo& field : type.Fields)
            field.Type->Copy(reinterpret_cast<std::byte*>(&copy) + field.Offset,
                             reinterpret_cast<const std::byte*>(&source) + field.Offset);
        copiedComponents.push_back(&copy);
    }

    void Pair(const Object& source, Object& copy) {
        sources.push_back(AnyRef(&source).GetUntyped());
        sources.back()->copyInProgress = &copy;
    }

    std::vector<Object*> sources;
    std::vector<Component*> copiedComponents;
};

void FieldKinds::RemapRef(AnyRef& ref) {
    // A Ref to something outside the copied tree has no counterpart and keeps its target.
    if (const Object* counterpart = ObjectCopier::CounterpartOf(ref.GetUntyped())) ref = AnyRef(counterpart);
}

void FieldKinds::RemapRecord(const RecordType& type, void* record) {
    for (const FieldInfo& field : type.Fields) field.Type->Remap(static_cast<std::byte*>(record) + field.Offset);
}

Ref<SceneObject> Instantiate(const SceneObject& source, Ref<SceneObject> parent,
                             const std::function<void(SceneObject&)>& prepare) {
    if (parent && parent->IsTemplate())
        throw std::invalid_argument(Format("{0} cannot be copied into the template {1}", source, parent));
    // The copier is a temporary and dies at the end of this statement, so prepare and the hooks
    // can copy the same source again.
    const Ref<SceneObject> copy = ObjectCopier().Copy(source, parent.Get());
    if (prepare) prepare(*copy);
    Lifecycle::RefreshActivity(*copy);
    return copy;
}

Ref<SceneObject> Instantiate(const SceneObject& source, Vector3 position, Quaternion rotation,
                             Ref<SceneObject> parent) {
    return Instantiate(source, parent, [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

Component* InstantiateComponent(const Component& source, Ref<SceneObject> parent,
                                const std::function<void(Component&)>& prepare) {
    const std::vector<Ref<Component>>& siblings = source.GetObject().GetAllComponents();
    // Components are attached in the order of the source, so the one at index 2 has its
    // counterpart at index 2 of the copy.
    const size_t index = std::find(siblings.begin(), siblings.end(), Ref(source)) - siblings.begin();
    // A Ref, because the copy's hooks run before Instantiate returns and may destroy it.
    Ref<Component> counterpart;
    Instantiate(source.GetObject(), parent, [&](SceneObject& copy) {
        counterpart = copy.GetAllComponents().at(index);
        if (prepare) prepare(*counterpart);
    });
    return counterpart.Get();
}
