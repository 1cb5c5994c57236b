#pragma once

#include "Math/Maths.h"
#include "Platform/Scene/Component.h"

// Conveniences over scene objects, beyond what SceneObject, Scenes and Content offer themselves.
namespace RigObjectHelper {

// On the direct parent only.
template <class T>
Ref<T> FindInParent(const Ref<SceneObject>& object) {
    return object && object->GetParent() ? object->GetParent()->GetComponent<T>() : Ref<T>();
}

// Below the object and never on it, whether active or not.
template <class T>
Ref<T> GetComponentInChildrenInactive(const SceneObject& object) {
    for (const Ref<SceneObject>& child : object.GetChildren())
        if (const Ref<T> found = child->GetComponentInChildren<T>(Inactive::Include)) return found;
    return {};
}

// A copy of the template at its parent's origin.
template <class T>
Ref<T> InstantiateAndGetComponent(const T& source, Ref<SceneObject> parent = {}) {
    const Ref<T> copy = Instantiate(source, parent);
    copy->GetObject().SetLocalPosition({});
    return copy;
}

}  // namespace RigObjectHelper

namespace TransformExtensions {

// The first T of every descendant, depth first.
template <class T>
void AddComponentsInChildrenToList(const SceneObject& object, std::vector<Ref<T>>& list) {
    for (const Ref<SceneObject>& child : object.GetChildren()) {
        if (const Ref<T> component = child->GetComponent<T>()) list.push_back(component);
        AddComponentsInChildrenToList(*child, list);
    }
}

inline void SetRandomLocalYRotation(SceneObject& object) { object.SetLocalRotation(Maths::RandomYRotation()); }
inline void RemoveTranslationY(SceneObject& object) { object.SetPosition(WithY(object.GetPosition(), 0)); }

}  // namespace TransformExtensions
