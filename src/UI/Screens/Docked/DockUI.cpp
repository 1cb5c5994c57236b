/*
 * Answers questions about the player's unit, its dock and its root by asking the engine on each
 * call, and carries out undocking and piloting. Both actions test their own rule again before
 * changing anything, so a click on an outdated button ends in a logged warning. The undock methods
 * for the current ship dereference the unit and its components, so callers must know that both
 * exist.
 */
#include "UI/Screens/Docked/DockUI.h"

#include "Engine/Application/AudioHelper.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/People/Person.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/SceneObject.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Docked/DockedScreen.h"
#include "UI/UI.h"

Ref<EngineKVO> DockUI::GetEngine() const { return EngineKVO::Instance(); }

Ref<Unit> DockUI::GetPlayerCurrentUnit() const { return GetEngine()->GetPlayerUnit(); }

void DockUI::SetPlayerCurrentUnit(Ref<Unit> unit) { GetEngine()->GetLocalPerson()->SetCurrentUnit(unit); }

Ref<Unit> DockUI::GetPlayerDockUnit() const {
    const Ref<Unit> unit = GetPlayerCurrentUnit();
    // Empty only when the player has no unit; an undocked unit is returned as its own dock.
    return unit ? UnitExtensions::GetDockUnitOrSelf(*unit) : unit;
}

Ref<Unit> DockUI::GetPlayerRootUnit() const { return GetEngine()->GetPlayerRootUnit(); }

Ref<Sector> DockUI::GetPlayerSector() const {
    const Ref<Unit> root = GetPlayerRootUnit();
    return root ? root->GetSector() : Ref<Sector>();
}

bool DockUI::IsPlayerUnitOwnedByPlayer() const { return GetEngine()->IsPlayerUnitOwnedByPlayer(); }

bool DockUI::IsPlayerUnitDocked() const { return GetEngine()->IsPlayerUnitDocked(); }

bool DockUI::IsUnitDockedAndOwnedByPlayer(Ref<Unit> unit) const {
    return unit && unit->IsDocked() && unit->IsOwnedByPlayer();
}

bool DockUI::CanDockedShipTradeCargo() const {
    if (!CanDockedShipTrade()) return false;
    // May be dereferenced because CanDockedShipTrade has already established that there is a
    // current unit.
    const Unit& dock = *GetPlayerDockUnit();
    // Someone else's dock needs only a cargo trader. The player's own also needs
    // CanTradeAtOwnStation set on its class.
    return dock.GetCargoTrader() && (!dock.IsOwnedByPlayer() || dock.GetUnitClass()->CanTradeAtOwnStation);
}

bool DockUI::CanPilotCurrentShip() const {
    return IsPlayerUnitOwnedByPlayer() && !IsPlayerUnitDocked() && GetPlayerCurrentUnit()->GetUnitClass()->IsPilottable;
}

bool DockUI::CanUndockShip(UnitComponentHolder& ship) const {
    const Unit& unit = *ship.GetUnit();
    // A ship with an NPC at the controls cannot be taken out by the player, even when the player
    // owns it.
    return ship.CanUndock() && unit.IsOwnedByPlayer() && unit.GetUnitClass()->IsPilottable &&
           !OrdersHelper::IsPilottedByNpc(unit);
}

bool DockUI::CanUndockCurrentShip() const { return CanUndockShip(*GetPlayerCurrentUnit()->GetComponents()); }

bool DockUI::AreRepairsNeeded(UnitComponentHolder& ship) {
    // Any one shortfall is enough: shields below full, a damaged hull, or a single component at
    // 0.99 health. A ship without a shield component skips this test.
    if (ship.shieldComponent && !ship.shieldComponent->IsFullyCharged()) return true;
    if (UnitExtensions::IsHullDamaged(*ship.GetUnit())) return true;
    return std::ranges::any_of(ship.GetUnitComponents(), [](const Ref<ComponentBase>& component) {
        return component->GetHealthNormalized() < 1;
    });
}

void DockUI::UndockShip(UnitComponentHolder& ship) {
    if (!CanUndockShip(ship)) return Log::Warning("Dock button clicked but can't undock");
    // Set while the ship is still docked, so the player is already its pilot when it leaves.
    ship.SetPilotPerson(GetEngine()->GetLocalPerson());
    ship.UndockIfDocked();
    GetEngine()->hudCamera->ResetOrientation();
}

void DockUI::UndockCurrentShip() { UndockShip(*GetPlayerCurrentUnit()->GetComponents()); }

void DockUI::PilotCurrentShip() {
    if (!CanPilotCurrentShip()) return Log::Warning("Pilot button clicked but can't pilot ship");
    GetEngine()->SetIsPaused(false);
    GetEngine()->PilotCurrentUnit();
}

// Refreshed straight after the navigation, so the screen shows the present state from the start.
void DockUI::NavigateToInitialScreen() { UI::GetNavigator().NavigateToRootScene<DockedScreen>()->Refresh(); }

void DockUI::PlayBuySellBeep() const {
    // The clip is optional; without one the trade is silent.
    if (const Ref<AudioClip> beep = GetEngine()->BuySellAudioClip) AudioHelper::PlaySound(beep);
}
