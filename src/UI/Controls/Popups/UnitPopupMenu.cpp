/*
 * Offers the player's actions on one unit, set by the host. OnCreated pairs each button with a
 * ShouldShow condition and an action, and OptionsPopup uses the condition both to show the button
 * and to guard the click. Some actions open a screen or act on the unit itself, while the dock and
 * move orders send the player's own unit to it.
 */
#include "UI/Controls/Popups/UnitPopupMenu.h"

#include "Engine/Comms/CommsHelper.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "UI/Controls/Popups/OptionsPopup.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/UIController.h"

namespace {
// The unit that receives the dock and move orders. It is looked up on each call, so an order goes
// to the unit that the player has at the click, even if it changed since the menu opened.
Ref<Unit> ShipToOrder() { return EngineKVO::Instance()->GetPlayerUnit(); }
}  // namespace

DESCRIBE(UnitPopupMenu) {
    schema.Fields(REQUIRED(MoreButton), REQUIRED(EnterButton), REQUIRED(OrdersButton), REQUIRED(ToggleWaypointButton),
                  REQUIRED(InfoButton), REQUIRED(ViewCargoButton), REQUIRED(CommsButton), REQUIRED(ScanButton),
                  REQUIRED(OrderDockAtButton), REQUIRED(OrderMoveToButton));
}

void UnitPopupMenu::OnCreated() {
    using namespace ScreenNavigatorExtensions;
    OptionsPopup::OnCreated();
    AddOption(EnterButton, &Self::ShouldShowEnterButton, [this] { WorldHelper::EnterUnit(*unit); });
    AddOption(ToggleWaypointButton, &Self::ShouldShowToggleWaypointButton,
              [this] { EngineKVO::Instance()->GetLocalPlayer()->ToggleCustomWaypoint(*unit); });
    AddOption(InfoButton, &Self::ShouldShowInfoButton, [this] { ShowUnitInfoScreen(*unit); });
    AddOption(ViewCargoButton, &Self::ShouldShowViewCargoButton, [this] { ShowUnitCargoScreen(unit); });
    AddOption(OrdersButton, &Self::ShouldShowOrdersButton, [this] { ShowOrdersScreen(*unit); });
    AddOption(MoreButton, &Self::ShouldShowMoreButton, [this] { ShowUnitContextMenuScreen(unit); });
    AddOption(CommsButton, &Self::ShouldShowCommsButton, [this] { Hail(); });
    AddOption(ScanButton, &Self::ShouldShowScanButton, [this] { Scan(); });
    AddOption(OrderDockAtButton, &Self::ShouldShowOrderDockAtButton, [this] { OrderDockAt(); });
    AddOption(OrderMoveToButton, &Self::ShouldShowOrderMoveToButton, [this] { OrderMoveTo(); });
}

bool UnitPopupMenu::ShouldShowEnterButton() const { return unit && WorldHelper::CanEnterUnitFromCurrentUnit(*unit); }
bool UnitPopupMenu::ShouldShowToggleWaypointButton() const { return WorldHelper::AllowToggleWaypoint(unit); }
bool UnitPopupMenu::ShouldShowInfoButton() const { return WorldHelper::CanShowUnitInfo(unit); }
bool UnitPopupMenu::ShouldShowViewCargoButton() const { return WorldHelper::CanPlayerViewCargo(unit); }
bool UnitPopupMenu::ShouldShowOrdersButton() const { return OrdersHelper::CanPlayerOrderUnit(unit); }
bool UnitPopupMenu::ShouldShowMoreButton() const { return WorldHelper::CanShowUnitContext(unit); }
// The helper returns a handler, not a flag: none hides the button, and Hail makes the same call
// again to get the one to open comms with.
bool UnitPopupMenu::ShouldShowCommsButton() const { return WorldHelper::ShouldShowCommsButton(unit) != nullptr; }
// Only the presence of a result matters here; Scan asks again and dereferences it.
bool UnitPopupMenu::ShouldShowScanButton() const { return static_cast<bool>(WorldHelper::CanPlayerScanUnit(unit)); }
bool UnitPopupMenu::ShouldShowOrderDockAtButton() const {
    return OrdersHelper::CanOrderDockAtTarget(ShipToOrder(), unit);
}

bool UnitPopupMenu::ShouldShowOrderMoveToButton() const {
    // The null test comes first because the next one dereferences unit. The player's own unit is
    // left out, as it would be ordered to move to itself.
    return unit && unit->IsValidAndNotDestroyed() && unit != ShipToOrder() &&
           OrdersHelper::CanPlayerOrderUnit(ShipToOrder());
}

void UnitPopupMenu::Hail() const {
    CommsHelper::OpenCommsWithHandler(WorldHelper::ShouldShowCommsButton(unit),
                                      EngineKVO::Instance()->GetLocalFaction());
}

void UnitPopupMenu::Scan() const {
    // Scan runs only behind ShouldShowScanButton, which has just had a result from the same call.
    // The scan is reported before its screen opens.
    EngineKVO::Instance()->OnUnitScanned(*unit, *WorldHelper::CanPlayerScanUnit(unit));
    ScreenNavigatorExtensions::ShowShipScanScreen(unit);
}

void UnitPopupMenu::OrderDockAt() const {
    const Ref<Faction> owner = unit->GetFaction(), visitor = EngineKVO::Instance()->GetLocalFaction();
    // Permission is asked only of another faction: a unit with no owner, or one of the player's
    // own faction, skips the request. A refusal returns before any order target is created.
    if (owner && owner != visitor && !owner->RequestDock(unit, visitor))
        return UIController::Instance()->ShowWarning("Docking permission denied");
    OrdersHelper::OrderDockAtTarget(*NewOrderTarget::CreateFromUnits({ShipToOrder()}), *unit, false);
}

void UnitPopupMenu::OrderMoveTo() const {
    // The move order takes a SectorTarget, so the unit is converted to one; docking takes the unit
    // itself.
    OrdersHelper::OrderMoveToSectorTarget(*NewOrderTarget::CreateFromUnits({ShipToOrder()}),
                                          SectorTarget::FromUnit(*unit), false);
}
