#include "Platform/Scene/Component.h"

#include "Platform/Scene/Lifecycle.h"

const ComponentType& Component::StaticType() {
    static const ComponentType type{{"Component", {}, {}}};
    return type;
}

ComponentType Component::DeriveType(std::string_view name, const ComponentType& base, Component* (*create)(),
                                    OverriddenHooks overrides) {
    return {{name, base.Fields, base.Actions},
            &base,
            create,
            {overrides.PhysicsStep, overrides.Update, overrides.LateUpdate},
            overrides.Started};
}

std::string Component::GetDebugName() const {
    return Format("{0} ({1})", owningObject->GetName(), GetComponentType().Name);
}

void Component::SetEnabled(bool value) {
    if (std::exchange(hookState.Enabled, value) != value) Lifecycle::RefreshActivity(*this);
}

int Component::StartRoutine(Routine routine) { return Lifecycle::StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(int id) { Lifecycle::StopRoutines(*this, id); }
void Component::StopAllRoutines() { Lifecycle::StopRoutines(*this); }
