/*
 * Represents a slot on a unit: it holds at most one component, decides which equipment classes
 * fit, and describes its firing arc. Init ties it to a holder, and from then on the installed
 * component follows the bay from holder to holder. Installing creates a component on an object
 * below the bay and lets its Init make the link in both directions. The checks for fit are
 * separate from installing, so callers run them beforehand.
 */
#include "Engine/UnitComponents/ComponentBay.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/ComponentType.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Utils/LogWrapper.h"

DESCRIBE(ComponentBay) {
    // The installed component, the holder and the init flag are not described here; they are set
    // while running.
    schema.Fields(FIELD(Id), FIELD(bayType), FIELD(InitialComponentClass), FIELD(OverrideUnitClassRating),
                  FIELD(MaxClass), FIELD(WeaponArc));
}

void ComponentBay::Init(Ref<UnitComponentHolder> holder) {
    // Later calls do nothing, even with another holder; such a move goes through
    // SetUnitComponents.
    if (hasInit) return;
    hasInit = true;
    SetUnitComponents(holder);
    if (!holder) Log::Error("ComponentBay has not been parented to a Unit");
    if (!bayType) Log::Warning("{0}: BayType has not been set", *this);
}

void ComponentBay::OnDestroyed() { SetUnitComponents({}); }

void ComponentBay::SetUnitComponents(Ref<UnitComponentHolder> holder) {
    if (holder == unitComponents) return;
    // The component leaves before its bay does and joins after it, so a holder has the bay
    // registered whenever it has the component.
    if (installedComponent) installedComponent->SetUnitComponents({});
    if (unitComponents) unitComponents->DeregisterComponentBay(*this);
    unitComponents = holder;
    if (holder) holder->RegisterComponentBay(*this);
    if (installedComponent) installedComponent->SetUnitComponents(holder);
}

Ref<Unit> ComponentBay::GetUnit() const { return unitComponents ? unitComponents->GetUnit() : nullptr; }

Ref<ComponentBase> ComponentBay::InstallComponent(ComponentClass& componentClass) {
    // Unlinks the old component first, so the bay is empty when the new one arrives. Nothing here
    // tests type, rating or count.
    DestroyInstalledComponent(false);
    const Ref<SceneObject> object = SceneObject::Create(componentClass.GetFriendlyName(), GetObject());
    const Ref<ComponentBase> component = componentClass.CreateComponent(*object);
    // Init calls SetBay, which calls back into SetInstalledComponent, so the bay's own field is
    // filled without an assignment here.
    component->Init(this);
    return component;
}

void ComponentBay::InstallInitialComponent() {
    // Without an initial class, a component already in the bay stays there.
    if (InitialComponentClass) InstallComponent(*InitialComponentClass);
}

void ComponentBay::DestroyInstalledComponent(bool immediate) {
    if (!installedComponent) return;
    // Taken before the unlinking, which clears installedComponent.
    SceneObject& object = installedComponent->GetObject();
    // Unlinking first takes the component off the unit at once, whenever the object itself goes.
    // Its OnDestroyed then finds no bay left to clear.
    SetInstalledComponent({});
    if (immediate)
        DestroyImmediate(object);
    else
        Destroy(object);
}

void ComponentBay::SetInstalledComponent(Ref<ComponentBase> component) {
    if (component == installedComponent) return;
    const Ref<ComponentBase> old = std::exchange(installedComponent, component);
    // If the old component has already moved to another bay, that new link is left alone.
    if (old && old->GetBay() == this) old->SetBay({});
    if (component) component->SetBay(this);
    LogWrapper::Trace("{0}: InstalledComponent changed from {1} to {2}", *this, old, component);
}

Ref<ComponentClass> ComponentBay::GetInstalledComponentClass() const {
    return installedComponent ? installedComponent->GetComponentClass() : nullptr;
}

// An emptied bay counts as modded if it has an initial class; a bay with neither an initial class
// nor a component does not.
bool ComponentBay::IsModded() const { return GetInstalledComponentClass() != InitialComponentClass; }

bool ComponentBay::IsComponentCorrectType(const ComponentClass& componentClass) const {
    return componentClass.componentBayType == bayType;
}

bool ComponentBay::IsComponentCorrectRating(const ComponentClass& componentClass) const {
    // The unit is reached only when the bay has no rating of its own, so a bay with an override
    // can be tested without a unit.
    return IsComponentCorrectRating(componentClass,
                                    OverrideUnitClassRating ? MaxClass : GetUnit()->GetUnitClass()->HullType);
}

bool ComponentBay::IsComponentCorrectRating(const ComponentClass& componentClass, ShipHullType unitHullType) const {
    const ShipHullType rating = GetCompatibleHullType(unitHullType);
    // Both ends are included: a class whose minimum and maximum are equal fits exactly that one
    // rating.
    return componentClass.MinHullType <= rating && rating <= componentClass.MaxHullType;
}

bool ComponentBay::IsComponentClassCompatible(const ComponentClass& componentClass) const {
    return IsComponentCorrectType(componentClass) && IsComponentCorrectRating(componentClass);
}

bool ComponentBay::IsComponentClassCompatible(const ComponentClass& componentClass, ShipHullType unitHullType) const {
    return IsComponentCorrectType(componentClass) && IsComponentCorrectRating(componentClass, unitHullType);
}

ShipHullType ComponentBay::GetCompatibleHullType(ShipHullType installedHullType) const {
    // MaxClass is not a cap on the hull's rating but replaces it, whether it is lower or higher.
    return OverrideUnitClassRating ? MaxClass : installedHullType;
}

bool ComponentBay::ComponentCanBeInstalled(const ComponentClass& componentClass, bool ignoreExisting) const {
    if (!IsComponentClassCompatible(componentClass)) return false;
    if (installedComponent) return ignoreExisting;  // a replacement is never held to the count
    // Only an empty bay gets this far, and it has to belong to a holder by then.
    return unitComponents->SupportsAdditionalComponentOfType(*componentClass.componentType);
}

bool ComponentBay::ComponentCanBeInstalled(const ComponentBase& component, bool ignoreExisting) const {
    return component.GetComponentClass() && ComponentCanBeInstalled(*component.GetComponentClass(), ignoreExisting);
}

// Only writes warnings and prevents nothing. An occupied bay or a wrong type ends the checks,
// while a wrong rating and an unsupported extra component can both be reported.
void ComponentBay::VerifyComponentClass(Ref<ComponentClass> componentClass) const {
    if (!unitComponents || !componentClass) return;
    if (installedComponent) {
        Log::Warning("{0}: Installing component in occupied bay.", *this);
        return;
    }
    if (!IsComponentCorrectType(*componentClass)) {
        Log::Warning("{0}: ComponentClass \"{1}\" is not the correct type.", *this, componentClass);
        return;
    }
    if (!IsComponentCorrectRating(*componentClass))
        Log::Warning("{0}: ComponentClass \"{1}\" is not the correct rating", *this, componentClass);
    if (!unitComponents->SupportsAdditionalComponentOfType(*componentClass->componentType))
        Log::Warning("{0}: Another component of type \"{1}\" is not supported", *this, componentClass->componentType);
}

std::string ComponentBay::GetFriendlyName() const {
    return bayType->UseCustomBayNames ? GetObject().GetName() : bayType->FriendlyName;
}

std::string ComponentBay::GetFriendlyNameAndIfModded() const { return GetFriendlyName() + (IsModded() ? "+" : ""); }

bool ComponentBay::GetIsRearFacingOnly() const {
    // A bay that points exactly abeam must not tip astern by a rounding error.
    constexpr float tolerance = 1e-4f;
    // The rotation is relative to the parent object, so the unit's own heading in the sector does
    // not matter.
    const Vector3 heading = GetObject().GetLocalRotation() * Axis::Forward;
    // A bay turned by 180 degrees has a z of -1 and counts if its arc is narrower than 270; at 90
    // degrees z is about 0 and it does not.
    return GetArcWidth() < 270 && heading.z < -tolerance;
}

Ref<Sprite> ComponentBay::GetFiringArcSprite() const {
    const EngineKVO& engine = *EngineKVO::Instance();
    if (GetArcWidth() == 360) return engine.WeaponArc360Sprite;
    // Widths other than 360 and 180 get the 90 degree sprite.
    return GetArcWidth() == 180 ? engine.WeaponArc180Sprite : engine.WeaponArc90Sprite;
}

bool ComponentBay::ShouldShowFiringArcSprite(bool showIf360degrees) const {
    return bayType->bayType == BayType::Turret && (showIf360degrees || !HasFullArc());
}

bool ComponentBay::ShouldShowFiringArcSpriteConsideringCurrentComponent(bool showIf360degrees) const {
    // The installed component can veto the sprite, and ComponentBase does so unless a kind
    // overrides it. An empty bay goes by its own type and arc alone.
    if (installedComponent && !installedComponent->ShouldShowFiringArcSprite()) return false;
    return ShouldShowFiringArcSprite(showIf360degrees);
}
