/*
 * Turns wiring text from content into bindings and fires them. ReadBinding checks the action of a
 * named target while reading, but leaves an upward search to Invoke, which climbs from the sender.
 * Actions are looked up by name in the component kinds, with SetActive as the exception that needs
 * no component.
 */
#include "Platform/Content/Action.h"

#include <algorithm>

#include "Platform/Scene/Component.h"
#include "Platform/Text/Strings.h"

namespace {

constexpr std::string_view SetActiveAction = "SetActive";

bool OffersAction(const SceneObject& object, std::string_view action) {
    return std::ranges::any_of(object.GetAllComponents(), [&](const Ref<Component>& component) {
        return component->GetComponentKind().FindAction(action) != nullptr;
    });
}

ActionArgument ReadActionArgument(const std::string& text, const FieldReader& reader) {
    if (text.starts_with('@')) return reader.FindObject(text);
    ActionArgument argument(text);
    // The text is kept beside the number, so the action's parameter type decides which one counts:
    // "2" gives 2, "true" gives 1, and other words give 0.
    argument.Number = Strings::ParseDouble(text).value_or(text == "true" ? 1 : 0);
    return argument;
}

}  // namespace

void BoundActions::Invoke(const Component& sender, const ActionArgument& argument) const {
    // Runs over a copy, since an action may change this list while it is being walked.
    for (const Binding& binding : std::vector(bindings)) {
        const ActionArgument& given = binding.HasArgument ? binding.Argument : argument;
        Ref<SceneObject> target = binding.Target;
        if (binding.SearchesUpward) {
            // The sender's own object is tried first, then its parents.
            target = sender.GetObject();
            while (target && !OffersAction(*target, binding.Action)) target = target->GetParent();
            if (!target) Log::Error("{0}: nothing above it has the action {1}", sender, binding.Action);
        }
        // SetActive falls to the object itself only when SendAction reports that nothing took it.
        if (target && !target->SendAction(binding.Action, given) && binding.Action == SetActiveAction)
            target->SetActive(given.As<bool>());
    }
}

void BoundActions::ReadFrom(const FieldReader& reader) {
    bindings.clear();
    for (const FieldReader& item : reader.GetListItems()) bindings.push_back(ReadBinding(item));
}

BoundActions::Binding BoundActions::ReadBinding(const FieldReader& reader) {
    Binding binding;
    std::string call = reader.GetText();
    if (const size_t open = call.find('('); open != call.npos && call.ends_with(')')) {
        // In "@Screen.Sort(2)" the bracket is at 12 of 15 characters, so one character from 13 is
        // taken: "2".
        binding.Argument = ReadActionArgument(call.substr(open + 1, call.size() - open - 2), reader);
        binding.HasArgument = true;
        call.resize(open);
    }
    if (call.starts_with('^')) {
        binding.SearchesUpward = true;
        binding.Action = call.substr(1);
        return binding;
    }

    // The last dot splits the call: "@.Buy" becomes "@" and "Buy". The argument is already cut
    // off, so a dot in "0.5" does not count.
    const size_t dot = call.rfind('.');
    if (!call.starts_with('@') || dot == call.npos) reader.GetNode().Fail("expected \"@Object.Action\" or \"^Action\"");
    binding.Target = reader.FindObject(call.substr(0, dot));
    binding.Action = call.substr(dot + 1);
    if (binding.Action != SetActiveAction && !OffersAction(*binding.Target, binding.Action))
        reader.GetNode().Fail(Format("{0} has no action {1}", binding.Target, binding.Action));
    return binding;
}

void BoundActions::RemapRefs() {
    for (Binding& binding : bindings) {
        FieldKinds::RemapRef(binding.Target);
        // A fixed argument may refer to an object too, so it must follow along with the target.
        if (binding.HasArgument) FieldKinds::RemapRef(binding.Argument.Target);
    }
}
