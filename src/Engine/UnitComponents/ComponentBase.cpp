/*
 * Ties an installed component to its bay and to the holder of its unit, and keeps its health,
 * power and value. Init comes first and needs the component class to be set; it leads to SetBay,
 * which updates both ends of the bay link and then hands the bay's holder to SetUnitComponents.
 * That leaves the old holder and joins the new one. Changes in health and power are reported to
 * the current holder, if there is one.
 */
#include "Engine/UnitComponents/ComponentBase.h"

#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentTradeHelper.h"
#include "Engine/UnitComponents/ComponentType.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Utils/LogWrapper.h"

DESCRIBE(ComponentBase) {}

void ComponentBase::Init(Ref<ComponentBay> newBay) {
    // Stops the build if a new member moves the fields a tick reads out of the second cache line,
    // bytes 64 to 127.
    static_assert(alignof(ComponentBase) == 64 && offsetof(ComponentBase, componentClass) == 64 &&
                  offsetof(ComponentBase, AutoChargeEnabled) < 128);
    if (!componentClass) {
        Log::Error("{0}: Trying to init component but haven't set a ComponentClass", *this);
        return;
    }
    // Only the first call gives full health and the type's auto-charge setting. A later Init
    // merely moves the component, keeping its damage.
    if (!std::exchange(hasInit, true)) {
        RestoreHealth();
        AutoChargeEnabled = componentClass->componentType->InitialAutoChargeValue;
        if (unitComponents) unitComponents->NoteRechargeFiguresChanged(*this);
    }
    SetBay(newBay);
}

void ComponentBase::OnDestroyed() { SetBay({}); }

void ComponentBase::SetBay(Ref<ComponentBay> newBay) {
    // SetBay and ComponentBay::SetInstalledComponent call each other. This test ends the exchange,
    // and works because each stores its new value before calling the other.
    if (newBay == bay) return;
    const Ref<ComponentBay> old = std::exchange(bay, newBay);
    // The old bay may already hold a successor, which must not be thrown out.
    if (old && old->GetInstalledComponent() == this) old->SetInstalledComponent({});
    if (newBay) newBay->SetInstalledComponent(this);
    LogWrapper::Trace("{0}: bay changed from {1} to {2}", *this, old, newBay);
    SetUnitComponents(newBay ? newBay->GetUnitComponents() : nullptr);
}

void ComponentBase::SetUnitComponents(Ref<UnitComponentHolder> holder) {
    if (holder == unitComponents) return;
    LogWrapper::Trace("{0}: Changing unit from {1} to {2}", *this, unitComponents, holder);
    const Ref<UnitComponentHolder> old = std::exchange(unitComponents, holder);
    // Runs before any attaching, so that the scene object made for the old unit is gone before the
    // new one can ask for its own. The field already names the new holder here, which is why
    // DetachFrom gets the old one as an argument.
    OnUnitInactive();
    if (old) DetachFrom(*old);
    if (holder) AttachTo(*holder);
    LogWrapper::Trace("{0}: unit changed from {1} to {2}", *this, old, holder);
}

void ComponentBase::AttachTo(UnitComponentHolder& holder) {
    holder.RegisterComponent(*this);
    OnAttachedToUnit(holder);
    if (RequiresRecharge()) RequestRecharge();
    if (const Ref<NpcPilot> pilot = holder.GetPilotNpc()) pilot->NotifyComponentAdded(*this);
    // The unit may have become active before this component arrived, so the component catches up
    // here.
    if (holder.GetUnit()->IsActiveInEngine()) OnUnitActive();
}

void ComponentBase::DetachFrom(UnitComponentHolder& holder) {
    holder.DeregisterComponent(*this);
    OnDetachedFromUnit(holder);
}

Ref<Unit> ComponentBase::GetUnit() const { return unitComponents ? unitComponents->GetUnit() : nullptr; }

Ref<EngineKVO> ComponentBase::GetEngine() const { return unitComponents ? unitComponents->GetEngine() : nullptr; }

Ref<Faction> ComponentBase::GetFaction() const {
    const Ref<Unit> unit = GetUnit();
    return unit ? unit->GetFaction() : nullptr;
}

void ComponentBase::OnUnitActive() {
    // The flag makes repeated calls harmless: the scene is entered once for each active spell.
    if (!std::exchange(hasActiveUnit, true)) EnterScene();
}

void ComponentBase::OnUnitInactive() {
    if (std::exchange(hasActiveUnit, false)) LeaveScene();
}

void ComponentBase::EnterScene() {
    if (activeGameObject) {
        Log::Error("{0}: Unit is becoming active but there is already a game object", *this);
        Destroy(activeGameObject);
    }
    activeGameObject = CreateActiveGameObject();
}

void ComponentBase::LeaveScene() { Destroy(std::exchange(activeGameObject, {})); }

void ComponentBase::SetHealthPoints(float value) {
    healthPoints = Clamp(value, 0, componentClass->MaxHealthPoints);
    if (!unitComponents) return;
    // Tests the resulting state and not the direction, so a partial repair from 20 to 60 of 100
    // also reports damage.
    if (IsDamaged()) unitComponents->NoteComponentDamaged();
    unitComponents->NoteRechargeFiguresChanged(*this);
}

float ComponentBase::GetHealthNormalized() const { return healthPoints / componentClass->MaxHealthPoints; }

void ComponentBase::SetHealthNormalized(float value) { SetHealthPoints(value * componentClass->MaxHealthPoints); }

bool ComponentBase::IsDamaged() const { return healthPoints < componentClass->MaxHealthPoints; }

void ComponentBase::RestoreHealth() { SetHealthPoints(componentClass->MaxHealthPoints); }

void ComponentBase::ApplyDamage(float hullDamage) {
    // Caps the damage at what is left: with 30 points and a hit of 50, health falls to 0 and
    // ProcessDamage receives 30. It runs after health has been updated.
    const float taken = std::min(healthPoints, hullDamage);
    SetHealthPoints(healthPoints - taken);
    ProcessDamage(taken);
}

void ComponentBase::SetUserPowered(bool value) {
    if (std::exchange(userPowered, value) == value) return;
    if (unitComponents) {
        unitComponents->NoteSignatureChanged();
        unitComponents->NoteRechargeFiguresChanged(*this);
    }
    OnUserPoweredChanged();
}

// An override has to call this version too, or the unit's detection radius is not updated.
void ComponentBase::OnUserPoweredChanged() {
    if (const Ref<Unit> unit = GetUnit()) unit->UpdateDetectionRadius();
}

bool ComponentBase::CanChangeUserPowered() const { return componentClass->CanChangeUserPowered(); }

bool ComponentBase::IsPoweredAndEnergySupplied() const {
    return userPowered && energySupply > 0 && unitComponents && !unitComponents->IsUnderConstructionOrDismantling();
}

void ComponentBase::SetEnergySupply(float value) { energySupply = Clamp(value, 0, MaxEnergySupply); }

int ComponentBase::GetRechargePriority() const {
    // The type outranks the class as long as class priorities stay below 100: type 2 with class 5
    // gives 205, ahead of type 1 with class 99 at 199.
    return componentClass->componentType->RechargePriority * 100 + componentClass->RechargePriority;
}

void ComponentBase::RequestRecharge() const {
    if (unitComponents) unitComponents->SetAnyComponentRequiresRecharge(true);
}

// Needs a holder, which it does not test for, and does not check that the charge covers the
// amount.
void ComponentBase::DrawEnergy(float amount) const {
    unitComponents->SetCapacitorCharge(unitComponents->GetCapacitorCharge() - amount);
}

int ComponentBase::GetRepairCost() const {
    // A quarter damaged, at a cost of 1000, a multiplier of 0.5 and a factor of 1, comes to 125.
    return RoundToInt(GetNormalizedDamage() * static_cast<float>(componentClass->GetActualCost()) *
                      GameSettings::Current().ComponentRepairCostMultiplier * componentClass->RepairCostFactor);
}

int ComponentBase::CalculateMoneyValue() const {
    return ComponentTradeHelper::AdjustComponentPrice(componentClass->GetRawActualCost() - GetRepairCost());
}
