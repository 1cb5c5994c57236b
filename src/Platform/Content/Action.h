#pragma once

#include <string>
#include <vector>

#include "Common/Enum.h"
#include "Math/Scalar.h"
#include "Platform/Scene/Ref.h"

class Component;
class FieldReader;
class SceneObject;

// The one value that an action called by name may be given.
struct ActionArgument {
    double Number = 0;
    std::string Text;
    Ref<Object> Target;

    ActionArgument() = default;
    template <class T>
        requires std::is_arithmetic_v<T>
    ActionArgument(T number) : Number(number) {}
    ActionArgument(std::string text) : Text(std::move(text)) {}
    ActionArgument(const Object& object) : Target(object) {}
    ActionArgument(const AnyRef& ref) : Target(ref.GetUntyped()) {}

    template <class T>
    decltype(auto) As() const {
        if constexpr (NamedEnum<T>)
            return T(ParseEnum<T>(Text).value_or(static_cast<T>(ToInt(Number))));
        else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
            return static_cast<T>(ToInt(Number));
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(Number);
        else if constexpr (std::is_constructible_v<T, std::string>)
            return T(Text);
        else if constexpr (std::is_base_of_v<AnyRef, T>)
            return Target.As<std::remove_pointer_t<decltype(T().Get())>>();
        else
            return *Target.As<T>();
    }
};

template <class Result, class Class, class Parameter>
std::type_identity<std::remove_cvref_t<Parameter>> ParameterOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
std::type_identity<std::remove_cvref_t<Parameter>> ParameterOf(Result (Class::*)(Parameter) const);

template <class Class, auto Method>
void CallAction(Component& component, [[maybe_unused]] const ActionArgument& argument) {
    Class& self = static_cast<Class&>(component);
    if constexpr (std::is_invocable_v<decltype(Method), Class&>)
        (self.*Method)();
    else
        (self.*Method)(argument.As<typename decltype(ParameterOf(Method))::type>());
}

// A field with which content wires a control to actions. It is one of these, or a list of them:
//   "@Screen.Buy"               the action Buy of a component on the object Screen; "@.Buy" for the file's root
//   "@Screen.Sort(2)"           with a fixed argument: a number, true, false, a word or an "@Object"
//   "@Panel.SetActive(false)"   every object has SetActive
//   "^Buy"                      on the nearest object above the control that has the action, found when it fires
class BoundActions {
public:
    bool empty() const { return bindings.empty(); }
    // `argument` goes to the actions that have no fixed one.
    void Invoke(const Component& sender, const ActionArgument& argument = {}) const;

    void ReadFrom(const FieldReader& reader);
    void RemapRefs();

private:
    struct Binding {
        Ref<SceneObject> Target;
        bool SearchesUpward = false;
        std::string Action;
        bool HasArgument = false;  // a fixed one, in brackets after the action's name
        ActionArgument Argument;
    };

    static Binding ReadBinding(const FieldReader& reader);

    std::vector<Binding> bindings;
};
