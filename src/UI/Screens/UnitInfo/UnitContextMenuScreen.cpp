/*
 * Shows one unit's details and runs the actions the player can take on it. Once, awake connects
 * the buttons to their handlers; refresh then fills labels, sliders and button visibility from the
 * unit, and the handlers pass on to other screens or to the engine. The unit can be destroyed
 * while the menu is open, so the handlers fetch it through Live and do not rely on what refresh
 * last saw. Actions that ask a question first finish in a callback, which fetches the unit again
 * before it acts.
 */
#include "UI/Screens/UnitInfo/UnitContextMenuScreen.h"

#include "Common/Units/UnitType.h"
#include "Engine/Comms/CommsHelper.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Bounty/FactionBountyItem.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/People/AvatarRendererWrapper.h"
#include "Engine/People/Person.h"
#include "Engine/People/PersonExtensions.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/ComponentUpgradeHelper.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/CreditsAnimation.h"
#include "UI/Controls/Showing.h"
#include "UI/Controls/UnitWidgets.h"
#include "UI/Controls/Units/CapacitorSlider.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/Controls/Units/UnitPathIconsDisplay.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"
#include "UI/Screens/Docked/DockFacilitiesUI.h"
#include "UI/Screens/Factions/FactionContextButton.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/Screens/SectorMap/SectorMapScreen.h"
#include "UI/Screens/UnitInfo/DockingBayButtonController.h"
#include "UI/UI.h"
#include "UI/UIController.h"

// The portrait and the docking bay controller, listed with plain FIELD, are tested for null before
// use. The REQUIRED ones are used without a test, so a layout has to supply them.
DESCRIBE(UnitContextMenuScreen) {
    schema.Fields(
        REQUIRED(PassengersLabel), REQUIRED(PassengersLabelRoot), REQUIRED(HullSliderRoot), REQUIRED(HullSlider),
        REQUIRED(CapacitorSliderRoot), REQUIRED(CapacitorSlider), REQUIRED(CargoSliderRoot), REQUIRED(CargoSlider),
        REQUIRED(PayBountyButton), REQUIRED(UnitRenderImage), REQUIRED(UnitConditionController),
        REQUIRED(DestructableRoot), REQUIRED(OwnedUnitRoot), REQUIRED(ScanUnitButton), REQUIRED(PilotRoot),
        REQUIRED(PilotNameLabel), FIELD(PilotPortrait), REQUIRED(RenamePilotButton), REQUIRED(UnitPathIconsDisplay),
        REQUIRED(FactionContextButton), REQUIRED(PassengersButton), REQUIRED(UpgradeButton), REQUIRED(UnitNameLabel),
        REQUIRED(RenameButton), REQUIRED(OrdersButton), REQUIRED(SetWaypointButton), REQUIRED(EnterUnitButton),
        REQUIRED(ViewUnitButton), REQUIRED(ShowCargoButton), REQUIRED(InfoButton), REQUIRED(SelfDestructButton),
        REQUIRED(DismantleButton), REQUIRED(CargoTransferButton), REQUIRED(BuyShipButton), REQUIRED(FactionRoot),
        FIELD(DockingBayButtonController), REQUIRED(ComponentsButton), REQUIRED(CommsButton));
}

namespace Screens = ScreenNavigatorExtensions;

namespace {

// Dereferences the instance untested, so whatever calls this needs the EngineKVO to exist already.
EngineKVO& Engine() { return *EngineKVO::Instance(); }

}  // namespace

void UnitContextMenuScreen::awake() {
    EngineScreen::awake();
    SetWaypointButton->Clicked.Subscribe(*this, &Self::ToggleWaypoint);
    InfoButton->Clicked.Subscribe(*this, &Self::ShowShipInfo);
    OrdersButton->Clicked.Subscribe(*this, &Self::ShowOrders);
    EnterUnitButton->Clicked.Subscribe(*this, &Self::EnterUnit);
    ViewUnitButton->Clicked.Subscribe(*this, &Self::ViewUnit);
    ShowCargoButton->Clicked.Subscribe(*this, &Self::ShowCargo);
    RenameButton->Clicked.Subscribe(*this, &Self::Rename);
    SelfDestructButton->Clicked.Subscribe(*this, &Self::SelfDestruct);
    ComponentsButton->Clicked.Subscribe(*this, &Self::Components);
    CargoTransferButton->Clicked.Subscribe(*this, &Self::CargoTransfer);
    CommsButton->Clicked.Subscribe(*this, &Self::Comms);
    UpgradeButton->Clicked.Subscribe(*this, &Self::Upgrade);
    PassengersButton->Clicked.Subscribe(*this, &Self::Passengers);
    DismantleButton->Clicked.Subscribe(*this, &Self::Dismantle);
    BuyShipButton->Clicked.Subscribe(*this, &Self::BuyShip);
    RenamePilotButton->Clicked.Subscribe(*this, &Self::RenamePilot);
    ScanUnitButton->Clicked.Subscribe(*this, &Self::Scan);
    PayBountyButton->Clicked.Subscribe(*this, &Self::PayBounty);
    // Both groups stay hidden until refresh finds a unit that can have a faction or a pilot.
    FactionRoot->SetActive(false);
    PilotRoot->SetActive(false);
}

// Destroyed or self-destructed while the menu was open: every action then does nothing.
Ref<Unit> UnitContextMenuScreen::Live() const { return unit && !unit->IsDestroyed() ? unit : nullptr; }

// A confirmation box still open over the menu closes with it: its callback runs before the box has gone.
void UnitContextMenuScreen::CloseIfCurrent() {
    // The simple case: the menu itself is on top, with no box over it.
    if (IsCurrentScreen()) return NavigateBack();
    ScreenNavigator& navigator = UI::GetNavigator();
    const Ref<ScreenBase> current = navigator.GetCurrentScreen();
    const Ref<ScreenBase> back = GetBackTarget();
    // A box counts as the menu's own only if its back target is this screen. Navigation then
    // passes over both, to the screen the menu itself would have returned to. With any other
    // screen on top, or with nothing to go back to, the menu stays where it is.
    if (current && current.Is<MessageBoxScreen>() && current->GetBackTarget() == this && back)
        navigator.NavigateBackTo(*back);
}

// Without a unit the faction and pilot groups are hidden and the path icons are told so; the other
// widgets keep what they last showed.
void UnitContextMenuScreen::refresh() {
    FactionRoot->SetActive(unit && unit->CanHaveFaction());
    if (unit && unit->CanHaveFaction()) {
        FactionContextButton->SetFaction(unit->GetFaction());
    }
    PilotRoot->SetActive(unit && UnitExtensions::IsPilottable(unit));
    if (unit && UnitExtensions::IsPilottable(unit)) {
        const Ref<Person> pilot = UnitExtensions::GetPilot(*unit);
        // A unit that could have a pilot but has none shows "-". The extra text is put in brackets
        // only when there is some, so a pilot shown as "Vale" with the extra "Ace" reads "Vale
        // (Ace)", and without it just "Vale", never "Vale ()".
        std::string text = pilot ? pilot->GetNameAndTitleOrFullRank(false) : "-";
        if (pilot) {
            const std::string extra = PersonExtensions::GetPilotExtraInfoText(*pilot);
            if (!extra.empty()) text += " (" + extra + ")";
        }
        PilotNameLabel->SetText(text);
        if (PilotPortrait) PilotPortrait->ShowPerson(pilot);
    }
    if (unit) {
        Unit& shown = *unit;
        UnitNameLabel->SetText(UnitExtensions::GetFriendlyNameForLocalFaction(shown, false));
        RefreshCommonButtons();
        OwnedUnitRoot->SetActive(shown.IsOwnedByPlayer());
        // For a unit that is not the player's these buttons are left as they were; hiding their
        // group is what takes them off the screen.
        if (shown.IsOwnedByPlayer()) RefreshOwnedUnitButtons();
        // An asteroid is treated as not destructible here even if it has a destructable part, so
        // it shows neither that group nor the hull slider.
        const bool destructible = shown.GetDestructable() && shown.GetUnitType() != UnitType::Asteroid;
        DestructableRoot->SetActive(destructible);
        UnitRenderImage->SetSprite(shown.GetRenderSprite());
        UnitConditionController->SetLocalUnit(unit);
        UnitConditionController->Tick();
        const Ref<UnitComponentHolder> holder = shown.GetComponents();
        // The holder is tested before the cargo bay or capacitor is asked for. Each slider is fed
        // only when its component exists, and otherwise its root is hidden so that no old reading
        // stays in view.
        const bool hasBay = holder && shown.GetCargoBayComponent();
        CargoSliderRoot->SetActive(hasBay);
        if (hasBay) CargoSlider->RefreshFromCargoBayComponent(shown.GetCargoBayComponent());
        const bool hasCapacitor = holder && holder->Capacitor;
        CapacitorSliderRoot->SetActive(hasCapacitor);
        if (hasCapacitor) {
            CapacitorSlider->Capacitor = holder->Capacitor;
            CapacitorSlider->Refresh();
        }
        HullSliderRoot->SetActive(destructible);
        if (destructible) {
            HullSlider->unit = unit;
            HullSlider->Refresh();
        }
        // Capacity decides, not the number aboard: a unit with room for 8 and nobody in it reads
        // "0 / 8", while one that can carry nobody shows no label.
        const bool carries = holder && holder->GetPassengerCapacity() > 0;
        PassengersLabelRoot->SetActive(carries);
        if (carries) PassengersLabel->SetText(GetPassengersText());
    }
    UnitPathIconsDisplay->SetUnit(unit);
}

std::string UnitContextMenuScreen::GetPassengersText() const {
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    // The dash is for other callers, since refresh asks for the text only when there is a holder.
    if (!holder) return "-";
    return Format("{0} / {1}", holder->GetPassengerCount(), holder->GetPassengerCapacity());
}

bool UnitContextMenuScreen::CanBuyShipFrom(Ref<Unit> target) {
    // The faction has to be tested here because the request below goes through it. A unit without
    // an owner therefore never offers ships for sale in this menu.
    if (!target || !target->GetFaction() || !target->IsDockable() || !DockFacilitiesUI::ShouldShowBuyShipButton(target))
        return false;
    // The owner has the last word on whether the local faction may dock. Refresh comes through
    // here too, so this question is put to the owner just to decide whether the button shows.
    return target->GetFaction()->RequestDock(target, Engine().GetLocalFaction());
}

bool UnitContextMenuScreen::CanDoCargoTransfer() const {
    return unit && WorldHelper::CanTransferCargoToUnit(Engine().GetPlayerUnit(), unit);
}

void UnitContextMenuScreen::RefreshCommonButtons() {
    SetShown(BuyShipButton, CanBuyShipFrom(unit));
    // The call returns the unit that would do the scanning, or none when no scan is possible. Only
    // its presence matters here; Scan uses the unit itself.
    SetShown(ScanUnitButton, static_cast<bool>(WorldHelper::CanPlayerScanUnit(unit)));
    SetShown(SetWaypointButton, WorldHelper::AllowToggleWaypoint(unit));
    SetShown(InfoButton, unit && WorldHelper::CanShowUnitInfo(unit));
    const Ref<Faction> local = Engine().GetLocalFaction();
    const Ref<WorldBase> world = Engine().GetWorld();
    // The map is offered only for a unit that the local faction's intel has discovered, and only
    // if the world's permissions allow it. It is also withheld while a sector map is anywhere in
    // the navigation stack, so this menu cannot open a second one above the first.
    const bool view = unit && world && world->GetPermissions().AllowDockUIMap && local && local->Intel &&
                      local->Intel->IsUnitDiscovered(unit->GetUniqueId(), std::numeric_limits<float>::max()) &&
                      !UI::GetNavigator().IsScreenOfTypeInNavigationStack(ScreenTypeOf<SectorMapScreen>());
    SetShown(ViewUnitButton, view);
    // The controller is optional and just receives the unit; this menu does not show or hide its
    // button.
    if (DockingBayButtonController) DockingBayButtonController->unit = unit;
    // What comes back is the handler for the conversation, reduced here to whether there is one.
    // Comms fetches it again on the click.
    SetShown(CommsButton, static_cast<bool>(WorldHelper::ShouldShowCommsButton(unit)));
}

// Relies on refresh having found a unit that the player owns, and so dereferences it without a
// test.
void UnitContextMenuScreen::RefreshOwnedUnitButtons() {
    Unit& shown = *unit;
    EngineKVO& engine = Engine();
    const Ref<UnitComponentHolder> holder = shown.GetComponents();
    const UnitType type = shown.GetUnitType();
    const bool shipOrStation = type == UnitType::Ship || type == UnitType::Station;
    // A unit being built or taken apart offers neither its components nor its passengers, whatever
    // it holds.
    const bool building = holder && holder->IsUnderConstructionOrDismantling();
    SetShown(PayBountyButton, UnitExtensions::UnitPilotHasBounty(shown));
    SetShown(SelfDestructButton,
             UnitExtensions::CouldBeSelfDestructed(shown) && engine.CanPlayerSelfDestructUnit(unit));
    SetShown(RenameButton, engine.CanPlayerRenameUnit(unit));
    SetShown(RenamePilotButton, engine.CanPlayerRenameUnitNpcPilot(unit));
    const Ref<UnitClass> unitClass = shown.GetUnitClass();
    // A container can pass the ship test, so it is ruled out by its ship type. A unit without a
    // class cannot be ruled out that way and is judged by the other conditions alone.
    SetShown(ComponentsButton, shown.IsOwnedByPlayer() && holder && shipOrStation && !building &&
                                   !(unitClass && unitClass->shipType == ShipType::Container));
    SetShown(OrdersButton, OrdersHelper::CanPlayerOrderUnit(unit));
    SetShown(ShowCargoButton, WorldHelper::CanPlayerViewCargo(unit));
    SetShown(EnterUnitButton, WorldHelper::CanEnterUnitFromCurrentUnit(shown));
    SetShown(UpgradeButton, ComponentUpgradeHelper::CanUpgradeUnit(unit));
    SetShown(PassengersButton, shipOrStation && holder && !building && holder->GetPassengerCount() > 0);
    // An empty hold does not hide the cargo button; only the colour of its text tells whether
    // there is anything to see.
    SelectableExtensions::SetTextColorFromActiveState(*ShowCargoButton, UnitExtensions::HasAnyCargo(shown));
    SetShown(CargoTransferButton, CanDoCargoTransfer());
    // Two separate questions: whether the unit could be dismantled at all, and whether the local
    // faction can do so at present.
    SetShown(DismantleButton, UnitExtensions::CouldBeDismantled(shown) &&
                                  UnitExtensions::CanDismantleNow(shown, engine.GetLocalFaction()));
}

// Actions

void UnitContextMenuScreen::ToggleWaypoint() {
    const Ref<Unit> target = Live();
    const Ref<GamePlayer> player = Engine().GetLocalPlayer();
    if (target && player) player->ToggleCustomWaypoint(*target);
}

void UnitContextMenuScreen::ShowOrders() {
    if (const Ref<Unit> target = Live()) Screens::ShowOrdersScreen(*target);
}

void UnitContextMenuScreen::ShowShipInfo() {
    if (const Ref<Unit> target = Live()) Screens::ShowUnitInfoScreen(*target);
}

void UnitContextMenuScreen::Scan() {
    const Ref<Unit> target = Live();
    // Asked again because the unit that could scan at the last refresh may no longer be able to.
    // The engine needs to be told which unit did it, so a plain yes would not be enough.
    const Ref<Unit> scanner = WorldHelper::CanPlayerScanUnit(target);
    if (!target || !scanner) return;
    Engine().OnUnitScanned(*target, *scanner);
    Screens::ShowShipScanScreen(target);
}

void UnitContextMenuScreen::EnterUnit() {
    // The button reflects the last refresh, so permission to enter is checked again at the moment
    // of the click.
    if (const Ref<Unit> target = Live(); target && WorldHelper::CanEnterUnitFromCurrentUnit(*target))
        WorldHelper::EnterUnit(*target);
}

void UnitContextMenuScreen::ViewUnit() {
    if (const Ref<Unit> target = Live()) Screens::ShowSectorMapScreenForUnitRespectingIntel(target);
}

void UnitContextMenuScreen::ShowCargo() {
    if (const Ref<Unit> target = Live()) Screens::ShowUnitCargoScreen(target);
}

void UnitContextMenuScreen::Rename() {
    if (const Ref<Unit> target = Live()) Screens::ShowRenameUnitScreen(*target);
}

void UnitContextMenuScreen::SelfDestruct() {
    ConfirmThenDo("Self-Destruct", [](::Unit& target) {
        // The unit is known to be live at this point but may have no destructable part. Returning
        // false then leaves the menu open, as nothing was done.
        if (!target.GetDestructable()) return false;
        target.GetDestructable()->KillUnitAsPlayer();
        return true;
    });
}

void UnitContextMenuScreen::Components() {
    if (const Ref<Unit> target = Live()) Screens::ShowUnitComponentsScreen(target);
}

void UnitContextMenuScreen::CargoTransfer() {
    // Both tests are needed: Live rules out a destroyed target, while the transfer also depends on
    // the player's own unit, which may have changed since the button was shown.
    if (Live() && CanDoCargoTransfer()) Screens::ShowCargoTransferScreen(Engine().GetPlayerUnit(), unit);
}

void UnitContextMenuScreen::Comms() {
    const Ref<Unit> target = Live();
    if (!target) return;
    // If the handler has gone since the last refresh, the click does nothing.
    if (const std::shared_ptr<ICommsHandler> handler = WorldHelper::ShouldShowCommsButton(target))
        CommsHelper::OpenCommsWithHandler(handler, Engine().GetLocalFaction());
}

void UnitContextMenuScreen::Upgrade() {
    if (const Ref<Unit> target = Live()) Screens::ShowEquipmentTradeScreen(target, {}, {});
}

void UnitContextMenuScreen::Passengers() {
    if (const Ref<Unit> target = Live()) Screens::ShowPassengerInfoScreen(target, {});
}

void UnitContextMenuScreen::Dismantle() {
    ConfirmThenDo("Dismantle", [](::Unit& target) {
        // Components may be missing even on a live unit; false then keeps the menu open, as for
        // self-destruction.
        if (!target.GetComponents()) return false;
        target.GetComponents()->StartDismantle();
        return true;
    });
}

void UnitContextMenuScreen::ConfirmThenDo(const std::string& title, std::function<bool(::Unit&)> action) {
    if (!Live()) return;
    // The callback takes the unit from the menu when the answer arrives and does not capture it
    // now, so a unit destroyed while the question was open is left alone. The action is moved into
    // the callback because it has to outlive this call.
    UIController::Instance()->ShowMessageBox(
        "Are you sure?", MessageBoxButtons::OkCancel,
        [menu = Ref<UnitContextMenuScreen>(*this), action = std::move(action)](auto&, MessageBoxResult result) {
            if (result != MessageBoxResult::Ok || !menu) return;
            const Ref<Unit> target = menu->Live();
            // The order matters: the action runs only on a live unit, and the menu closes only
            // after the action has reported success.
            if (target && action(*target)) menu->CloseIfCurrent();
        },
        MessageBoxIcon::Question, title);
}

void UnitContextMenuScreen::BuyShip() {
    const Ref<Unit> target = Live();
    if (!target) return;
    EngineKVO& engine = Engine();
    const Ref<Unit> player = engine.GetPlayerUnit();
    // With no player unit there is no dock either, which counts below as not being docked at the
    // target.
    const Ref<Unit> dock = player ? UnitExtensions::GetDockUnit(*player) : nullptr;
    const Ref<Faction> owner = target->GetFaction();
    // Leave to dock is needed only from another faction, and only if the player is not already
    // docked at this very unit. At an ownerless unit, at one of the player's own faction or at the
    // current dock, trading opens directly.
    if (dock != target && owner && owner != engine.GetLocalFaction()) {
        // The result is not used; the call makes sure that the owner has an attitude towards the
        // local faction before it is asked for docking.
        owner->GetOrCreateAttitude(engine.GetLocalFaction());
        if (!owner->RequestDock(target, engine.GetLocalFaction()))
            return UIController::Instance()->ShowMessageBox("The ship dealer has refused to trade with you",
                                                            MessageBoxButtons::Ok, {}, MessageBoxIcon::Warning);
    }
    // A unit without a ship trader ends the click here without a message.
    if (target->GetShipTrader()) Screens::ShowShipTradeScreen(target);
}

void UnitContextMenuScreen::RenamePilot() {
    const Ref<Unit> target = Live();
    const Ref<Person> pilot = target ? UnitExtensions::GetPilot(*target) : nullptr;
    if (!pilot) return;
    const GameSettings& settings = GameSettings::Current();
    // The length limits come from the settings, not from this menu. The answer arrives later, so
    // OnRenamePilot looks up the unit and its pilot afresh.
    Screens::ShowRenameScreen(pilot->Name, settings.PilotNameMinChars, settings.PilotNameMaxChars,
                              [menu = Ref<UnitContextMenuScreen>(*this)](auto&, bool rename, const std::string& name) {
                                  if (menu) menu->OnRenamePilot(rename, name);
                              });
}

void UnitContextMenuScreen::OnRenamePilot(bool rename, const std::string& newName) {
    const Ref<Unit> target = Live();
    const Ref<Person> pilot = target ? UnitExtensions::GetPilot(*target) : nullptr;
    // A cancelled rename, a destroyed unit or an empty pilot's seat all leave the names untouched.
    if (!rename || !pilot) return;
    // RefreshName comes last so that it works from the state after both changes: generated name
    // cleared, custom name set.
    pilot->ClearGeneratedName();
    pilot->CustomName = newName;
    pilot->RefreshName();
}

// Pays exactly the items that made up the total the player saw, and only while the pilot is still there.
void UnitContextMenuScreen::PayBounty() {
    const Ref<Unit> target = Live();
    const Ref<Person> pilot = target ? UnitExtensions::GetPilot(*target) : nullptr;
    const Ref<Faction> local = Engine().GetLocalFaction();
    if (!pilot || !local) return;
    // Added up in 64 bits, since a sum of bounties can pass the int limit: two of 1,500,000,000
    // make 3,000,000,000, above 2,147,483,647.
    int64_t total = 0;
    for (const std::shared_ptr<FactionBountyItem>& item : Engine().GetBountiesOnPerson(*pilot))
        if (item && item->IsValid()) total += item->Bounty;
    if (total <= 0) return;
    // Tested before the question, so that the player is not asked to confirm a payment that cannot
    // be made.
    if (local->GetCredits() < total) return UIController::Instance()->ShowInsufficientCreditsMessageBox();
    const int amount = SaturateToInt(total);
    // The limit itself still pays without a question: 5000 goes straight through, 5001 asks first.
    // Both ways end in PayValidBounties, which checks the amount again.
    if (amount <= BountyConfirmAbove) return PayValidBounties(amount);
    UIController::Instance()->ShowMessageBox(
        Format("Are you sure you want to pay {0:N0} credits to remove the bounty?", amount),
        MessageBoxButtons::OkCancel,
        [menu = Ref<UnitContextMenuScreen>(*this), amount](auto&, MessageBoxResult result) {
            if (result == MessageBoxResult::Ok && menu) menu->PayValidBounties(amount);
        },
        MessageBoxIcon::Question, "Pay off bounty");
}

// Pays only if the valid bounties still add up to the amount agreed on. If 6000 was agreed and an
// item of 2000 has since become invalid, 4000 is due, the two differ, and the method returns with
// nothing paid and the menu still open.
void UnitContextMenuScreen::PayValidBounties(int total) {
    const Ref<Unit> target = Live();
    const Ref<Person> pilot = target ? UnitExtensions::GetPilot(*target) : nullptr;
    const Ref<Faction> local = Engine().GetLocalFaction();
    if (!pilot || !local) return;
    const EngineKVO::BountyList items = Engine().GetBountiesOnPerson(*pilot);  // paying changes the list
    int64_t due = 0;
    for (const std::shared_ptr<FactionBountyItem>& item : items)
        if (item && item->IsValid()) due += item->Bounty;
    if (due != total || local->GetCredits() < due) return;  // it changed behind the question
    Engine().PlayerCreditsDeal(Engine());
    // The list still holds the null and invalid items that were left out of the sum, so they have
    // to be left out of the payment too.
    for (const std::shared_ptr<FactionBountyItem>& item : items)
        if (item && item->IsValid()) BountyHelper::PayOffBountyItem(item, *local);
    // Negative because the credits leave the player: paying 6000 is reported as -6000.
    Engine().RaiseExchangedCreditsMessage(-total);
    // Reached either straight from the click or from inside the confirmation's callback, with the
    // box still on top; CloseIfCurrent copes with both.
    CloseIfCurrent();
}
