/*
 * Moves a unit into and out of hangar bays and keeps both sides of that link in agreement.
 * Docking, undocking and the search through scene parents all end in SetDockedInHangarBay, which
 * updates the bay, the scene parent, the sector and the factions in a fixed order and then
 * notifies the engine. The rest answers which host the unit is in, and whether this unit can
 * itself take others aboard.
 */
#include "Engine/Units/Holder/UnitComponentHolder.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Systems/CloakState.h"
#include "Engine/UnitComponents/Systems/HyperdriveComponent.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Holder/UnitHangarBay.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

// A null bay undocks the unit. Nothing happens when the bay is unchanged or would put the unit
// inside itself, so callers who need to know the outcome must check the docked state afterwards.
void UnitComponentHolder::SetDockedInHangarBay(Ref<UnitHangarBay> value, bool updateSceneParent) {
    if (value == dockedInHangarBay || (value && RefusesToDockIn(*value->GetHangar()))) return;
    // Read before the bay changes, since PlaceOutside needs the outermost host that the unit is
    // leaving.
    const Ref<Unit> oldRoot = unit->GetRootUnit();
    const Ref<UnitHangarBay> oldBay = std::exchange(dockedInHangarBay, value);
    unit->SetDockBay(value);
    lastKnownVelocity = {};
    UpdateParent();

    if (value) {
        CancelFiringOnAllTurrets();
        SetDockUnitFactionToOursIfNull();
        SetFactionToDockUnitFactionIfNull();
        value->SetDockedUnit(this);
        OnDockedInHangar();
    } else {
        // Placement outside applies only to a real undock; a move straight from one bay to another
        // skips it.
        if (oldBay) PlaceOutside(*oldRoot);
        unit->RemoveForcesAndControlInputs();
    }
    // The old bay is cleared only if it still names this holder, so a ship that has taken the
    // place meanwhile is not thrown out.
    if (oldBay && oldBay->GetDockedUnit() == this) oldBay->SetDockedUnit({});
    OnDockedInHangarChanged(oldBay, updateSceneParent);
}

// Climbs from the hangar's unit through each host above it. If B is docked in carrier A and A
// tries to dock in B, the walk visits B, then A, finds itself and refuses; otherwise the parent
// chain would become a loop.
bool UnitComponentHolder::RefusesToDockIn(const UnitHangar& hangar) const {
    for (Ref<Unit> host = hangar.GetUnitComponents()->unit; host; host = UnitExtensions::GetDockUnit(*host)) {
        if (host != unit) continue;
        Log::Error("{0}: Cannot dock inside itself", unit);
        return true;
    }
    return false;
}

void UnitComponentHolder::OnDockedInHangar() {
    if (autoTurretModule) autoTurretModule->ClearTargets();
    unit->SetSector(GetDockUnit()->GetSector());
    if (cloakComponent) cloakComponent->SetState(CloakState::Decloaked);
    if (hyperdrive) hyperdrive->SetState(HyperdriveComponent::HyperDriveState::Deactivated);
}

void UnitComponentHolder::PlaceOutside(Unit& rootUnit) {
    // Without a sector there is no space to be placed in, so the unit stays where it is.
    if (!rootUnit.GetSector()) return;
    if (rootUnit.IsInActiveSector()) {
        unit->TransformForUndockFrom(rootUnit);
    } else {
        // Outside the active sector the position is calculated, leaving room for the unit's shield
        // ring.
        GetObject().SetLocalPosition(
            UnitExtensions::GetUndockSectorPosition(rootUnit, unit, GetUnitClass()->GetShieldRingRadius()));
        GetObject().SetLocalRotation({});
    }
    unit->UpdateGasCloud();
}

void UnitComponentHolder::OnDockedInHangarChanged(Ref<UnitHangarBay> oldBay, bool updateSceneParent) {
    unit->UpdateIsActive();
    if (const Ref<ActiveUnit> counterpart = unit->GetActiveUnit()) counterpart->UpdateVisibility(true);
    if (updateSceneParent) UpdateParent();
    engine->NotifyUnitHangarBayChanged(*unit, oldBay, dockedInHangarBay);
}

Ref<UnitHangar> UnitComponentHolder::GetDockedInHangar() const {
    return dockedInHangarBay ? dockedInHangarBay->GetHangar() : nullptr;
}

// A host whose holder does not know its unit yet is looked for again the next time.
Ref<Unit> UnitComponentHolder::GetDockUnit() const {
    if (!IsDocked()) return nullptr;
    // The host is cached together with the bay it was found for, so a change of bay triggers a
    // fresh lookup without an explicit reset.
    if (dockUnitBay == dockedInHangarBay) return dockUnit;
    dockUnit = GetDockedInHangar()->GetUnitComponents()->unit;
    if (dockUnit.GetInstanceId() != 0) dockUnitBay = dockedInHangarBay;
    return dockUnit;
}

bool UnitComponentHolder::TryDockInHangar(Ref<UnitHangar> hangar) {
    if (!hangar || unit->IsDestroyed() || !hangar->GetUnitComponents() || !hangar->GetUnitComponents()->IsDockable())
        return false;
    if (GetDockedInHangar() == hangar) return true;
    if (const Ref<UnitHangarBay> bay = hangar->GetBestUnoccupiedBay(*this)) SetDockedInHangarBay(bay);
    // Compares the real state, because there may be no free bay or SetDockedInHangarBay may have
    // refused.
    return GetDockedInHangar() == hangar;
}

bool UnitComponentHolder::TryDockInUnit(Ref<Unit> host) {
    if (host && UnitExtensions::HasHangar(*host)) return TryDockInHangar(UnitExtensions::GetHangar(*host));
    Log::Error("Attemping to dock at null target");
    return false;
}

bool UnitComponentHolder::UndockIfDocked() {
    if (!IsDocked()) return false;
    SetDockedInHangarBay({});
    return true;
}

// A bay among the scene parents wins, then a hangar that can choose a bay itself. The sector is
// looked up only for an undocked unit, as a docked one takes its host's.
void UnitComponentHolder::FindParents() {
    const Ref<UnitHangarBay> bay = FindDockHangarBay();
    SetDockedInHangarBay(bay);
    if (const Ref<SceneObject> parent = GetObject().GetParent(); parent && !bay)
        TryDockInHangar(parent->GetComponentInParent<UnitHangar>());
    if (!IsDocked()) unit->FindSectorFromParents();
}

Ref<UnitHangarBay> UnitComponentHolder::FindDockHangarBay() const {
    const Ref<SceneObject> parent = GetObject().GetParent();
    return parent ? parent->GetComponentInParent<UnitHangarBay>() : nullptr;
}

void UnitComponentHolder::UpdateParent() {
    if (IsDocked())
        SetParentToDockingBay();
    else
        unit->SectorObject::OnUpdateParent();
}

void UnitComponentHolder::SetParentToDockingBay() {
    GetObject().SetParent(dockedInHangarBay->GetObject());
    GetObject().SetLocalPosition({});
}

// On docking this runs before SetFactionToDockUnitFactionIfNull. A host without a faction takes
// the ship's, and a ship without one then takes the host's.
void UnitComponentHolder::SetDockUnitFactionToOursIfNull() {
    if (const Ref<Unit> host = GetDockUnit(); !host->GetFaction()) host->SetFaction(unit->GetFaction());
}

void UnitComponentHolder::SetFactionToDockUnitFactionIfNull() {
    if (!unit->GetFaction()) unit->SetFaction(GetDockUnit()->GetFaction());
}

bool UnitComponentHolder::IsDockable() const {
    return hangarComponent && unit->IsValidAndNotDestroyed() && !IsUnderConstructionOrDismantling();
}

void UnitComponentHolder::SetHangarComponent(Ref<UnitHangar> value) {
    hangarComponent = value;
    RefreshDockable();
}

void UnitComponentHolder::RefreshDockable() const {
    // The unit keeps its own copy of this flag, so only the holder it currently uses may write it.
    // IsDockable also checks that the unit is valid and not destroyed, which this copy leaves out.
    if (Unit* owner = unit.Get(); owner && owner->GetComponents() == this)
        owner->SetHolderDockable(hangarComponent && !IsUnderConstructionOrDismantling());
}

// Its reference still works while it goes, and turns false only afterwards.
void UnitComponentHolder::OnHangarDestroyed(const UnitHangar& hangar) const {
    // A hangar that has already been replaced must not switch off docking for its successor.
    if (hangarComponent != hangar) return;
    if (Unit* owner = unit.Get(); owner && owner->GetComponents() == this) owner->SetHolderDockable(false);
}

int UnitComponentHolder::UndockAllDockedUnits() {
    // Undocking empties bays, so the list is copied first; the result is the number of ships
    // docked at the start.
    const UnitHangar::UnitList docked = UnitExtensions::GetDockedUnits(*unit);
    for (const Ref<UnitComponentHolder>& ship : docked) ship->UndockIfDocked();
    return static_cast<int>(docked.size());
}

void UnitComponentHolder::OnUnitChangedScene() {
    if (hangarComponent) hangarComponent->UpdateDockedUnitsScene();
}
