#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Math/Colour.h"
#include "Platform/Content/Schema.h"
#include "Platform/Scene/Event.h"
#include "Platform/Scene/Layers.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Log.h"

class Collider;
struct Collision;

// Opens the body of every component class. Its source file then has a DESCRIBE(Class).
#define COMPONENT(Class, BaseClass)                         \
public:                                                     \
    using Self = Class;                                     \
    using Base = BaseClass;                                 \
    static const ComponentKind& StaticType();               \
    const ComponentKind& GetComponentKind() const override; \
                                                            \
private:                                                    \
    static void Describe(Schema<Class>& schema);

// Registers a component and lists its fields and actions:
//   DESCRIBE(Beacon) { schema.Fields(FIELD(CallInterval), REQUIRED(CallSound)).Actions(ACTION(Call)); }
#define DESCRIBE(Class)                                                                                              \
    const ComponentKind& Class::StaticType() {                                                                       \
        static const ComponentKind type = [] {                                                                       \
            ComponentKind described = DeriveType(#Class, Base::StaticType(), ComponentFactory<Class>(),              \
                                                 {IsOverride(&Class::OnPhysicsStep), IsOverride(&Class::OnUpdate),   \
                                                  IsOverride(&Class::OnLateUpdate), IsOverride(&Class::OnStarted)}); \
            Schema<Class> schema(described);                                                                         \
            Describe(schema);                                                                                        \
            return described;                                                                                        \
        }();                                                                                                         \
        return type;                                                                                                 \
    }                                                                                                                \
    const ComponentKind& Class::GetComponentKind() const { return StaticType(); }                                    \
    [[maybe_unused]] static const bool isRegistered##Class = ComponentKind::Register(#Class, Class::StaticType);     \
    void Class::Describe([[maybe_unused]] Schema<Class>& schema)

// A piece of data and behaviour on a scene object. It must be the first base of its class.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    static const ComponentKind& StaticType();
    virtual const ComponentKind& GetComponentKind() const = 0;

    SceneObject& GetObject() const { return *owningObject; }
    std::string GetDebugName() const override;

    bool IsEnabled() const { return hookState.Enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return hookState.Running; }

    template <class T>
    Ref<T> GetComponent() const {
        return owningObject->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return owningObject->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return owningObject->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return owningObject->GetComponents<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return owningObject->GetComponentsInChildren<T>(inactive);
    }

    // Runs the routine up to its first wait at once. It ends when the object is deactivated or destroyed.
    int StartRoutine(Routine routine);  // returns an id, never 0
    void StopRoutine(int id);
    void StopAllRoutines();

protected:
    explicit Component(SlotGroup group) : Object(group) {}

    // Overrides stay protected. A component is visited each frame only for those that its class overrides.
    virtual void OnCreated() {}  // once, when its object is first active, even if it is not enabled
    virtual void OnEnabled() {}
    virtual void OnStarted() {}  // once, before its first step or update
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}  // only if it was created

    // Sent after a physics step to the components beside a collider and beside its body.
    virtual void OnCollision(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // For DESCRIBE.
    struct OverriddenHooks {
        bool PhysicsStep, Update, LateUpdate, Started;
    };
    static ComponentKind DeriveType(std::string_view name, const ComponentKind& base, Component* (*create)(),
                                    OverriddenHooks overrides);
    template <class Declarer>
    static constexpr bool IsOverride(void (Declarer::*)()) {
        return !std::is_same_v<Declarer, Component>;
    }
    template <class T>
    static constexpr auto ComponentFactory() -> Component* (*)() {
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
            return nullptr;
        else
            return []() -> Component* { return new T(); };
    }

private:
    friend class ContactDispatcher;
    friend class Lifecycle;
    friend class ObjectCopier;
    friend class SceneObject;
    friend class TemplateBuilder;

    struct HookState {
        int ListIndex[ComponentKind::HookCount] = {-1, -1, -1};
        bool Enabled = true;
        bool Created = false;
        bool Running = false;  // between its enabled and its disabled hook
        bool Started = false;
        bool Dying = false;
        bool HasRoutines = false;
    };

    SceneObject* owningObject = nullptr;
    HookState hookState;
};

// Copies the whole object that a component is on, and returns the component's counterpart in the copy.
Component* InstantiateComponent(const Component& source, Ref<SceneObject> parent,
                                const std::function<void(Component&)>& prepare);

template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& source, Ref<SceneObject> parent = {},
                   const std::type_identity_t<std::function<void(T&)>>& prepare = {}) {
    if (!prepare) return static_cast<T*>(InstantiateComponent(source, parent, {}));
    return static_cast<T*>(
        InstantiateComponent(source, parent, [&](Component& copy) { prepare(static_cast<T&>(copy)); }));
}

template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& source, Vector3 position, Quaternion rotation, Ref<SceneObject> parent = {}) {
    return Instantiate(source, parent, [&](T& copy) {
        copy.GetObject().SetPosition(position);
        copy.GetObject().SetRotation(rotation);
    });
}

// A new object, named after T, with a T on it.
template <std::derived_from<Component> T>
Ref<T> NewSceneObject(Ref<SceneObject> parent = {}) {
    return SceneObject::Create(std::string(T::StaticType().Name), parent)->template AddComponent<T>();
}
