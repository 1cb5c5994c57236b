/*
 * Builds the description of each component class from that of its base, and passes enabling and
 * routines on to Lifecycle, which runs the hooks.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Scene/Lifecycle.h"

const ComponentKind& Component::StaticType() {
    static const ComponentKind type{{"Component", {}, {}}};
    return type;
}

ComponentKind Component::DeriveType(std::string_view name, const ComponentKind& base, Component* (*create)(),
                                    OverriddenHooks overrides) {
    // The new kind starts with copies of the base's members, so a lookup by name finds inherited
    // ones without walking the chain. It keeps the base's address, so the base must outlive it.
    return {{name, base.Fields, base.Actions},
            &base,
            create,
            {overrides.PhysicsStep, overrides.Update, overrides.LateUpdate},
            overrides.Started};
}

std::string Component::GetDebugName() const {
    return Format("{0} ({1})", owningObject->GetName(), GetComponentKind().Name);
}

void Component::SetEnabled(bool value) {
    // Only a real change goes on: setting the same value twice runs no hooks.
    if (std::exchange(hookState.Enabled, value) != value) Lifecycle::RefreshActivity(*this);
}

int Component::StartRoutine(Routine routine) { return Lifecycle::StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(int id) { Lifecycle::StopRoutines(*this, id); }
void Component::StopAllRoutines() { Lifecycle::StopRoutines(*this); }
