/*
 * Offers the player's actions on the fleet that the host assigned. OnCreated pairs each button
 * with a condition and an action through AddOption, and OptionsPopup uses the condition both to
 * show the button and to guard the click. Actions that finish at once use the current fleet, while
 * the rename and disband dialogs keep the one they were opened for. The name label is refreshed
 * separately, on a timer.
 */
#include "UI/Controls/Popups/FleetPopupMenu.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetUtils.h"
#include "Engine/Settings/AI/GeneralFleetSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Popups/OptionsPopup.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Orders/FleetsHelper.h"
#include "UI/Screens/SectorMap/SectorMapScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"

DESCRIBE(FleetPopupMenu) {
    schema.Fields(FIELD(FleetNameLabel), FIELD(FleetSettingsButton), FIELD(ViewFleetButton), FIELD(OrdersButton),
                  FIELD(RenameFleetButton), FIELD(DisbandFleetButton), FIELD(SplitFleetButton), FIELD(NewOrderButton),
                  FIELD(ClearOrdersButton), FIELD(EnterFleetButton), FIELD(FleetCargoButton));
}

void FleetPopupMenu::OnCreated() {
    using namespace ScreenNavigatorExtensions;
    // Subscribes the option refresh to the PopupMenu's Opening event; without it the conditions
    // would not decide which buttons show.
    OptionsPopup::OnCreated();
    // The actions dereference fleet with no check of their own. Each condition paired here tests
    // it first, and AddOption runs an action only if its condition holds, so a new option needs a
    // condition that does the same.
    AddOption(OrdersButton, &Self::HasFleet, [this] { ShowOrdersScreen(*fleet); });
    AddOption(ViewFleetButton, &Self::ShowViewFleetButton, [this] { FleetsHelper::ViewFleet(*fleet); });
    AddOption(SplitFleetButton, &Self::ShowSplitFleetButton,
              [this] { FleetUtils::SplitFleet(*fleet, *EngineKVO::Instance()->PlayerFleetPrefab); });
    AddOption(ClearOrdersButton, &Self::ShowClearOrdersButton, [this] { fleet->ClearOrders(); });
    AddOption(EnterFleetButton, &Self::ShowEnterFleetButton,
              [this] { EngineKVO::Instance()->ChangePlayerUnit(*fleet->GetLeaderUnit()); });
    AddOption(FleetSettingsButton, &Self::HasFleet, [this] { ShowFleetSettingsScreen(*fleet); });
    AddOption(RenameFleetButton, &Self::HasFleet, [this] { Rename(); });
    AddOption(DisbandFleetButton, &Self::HasFleet, [this] { Disband(); });
    AddOption(NewOrderButton, &Self::HasFleet, [this] { GiveNewOrder(); });
    AddOption(FleetCargoButton, &Self::HasFleet, [this] { ShowFleetCargoScreen(*fleet); });
}

void FleetPopupMenu::OnUpdate() {
    constexpr float NameRefreshSeconds = 1;
    // Real time keeps the name fresh while the game is paused. After a refresh at 10.0 s, the next
    // comes in the first update later than 11.0 s.
    if (!fleet || Time::Real() <= lastSetNameTime + NameRefreshSeconds) return;
    lastSetNameTime = Time::Real();
    Refresh();
}

void FleetPopupMenu::Refresh() {
    if (fleet && FleetNameLabel) FleetNameLabel->SetText(fleet->GetFriendlyName(true));
}

bool FleetPopupMenu::ShowViewFleetButton() const {
    return fleet && !UI::GetNavigator().IsCurrentScreenA<SectorMapScreen>();
}
bool FleetPopupMenu::ShowSplitFleetButton() const { return fleet && FleetUtils::CanSplitFleet(*fleet); }
bool FleetPopupMenu::ShowClearOrdersButton() const { return fleet && fleet->HasAnyOrders(); }

bool FleetPopupMenu::ShowEnterFleetButton() const {
    // The order of the tests matters: the last one dereferences the leader, so its presence is
    // checked before.
    return fleet && fleet->GetLeaderUnit() && WorldHelper::CanEnterUnitFromCurrentUnit(*fleet->GetLeaderUnit());
}

// The dialogs hold on to the fleet that they were opened for: the host may select another behind them.
void FleetPopupMenu::Rename() const {
    const GeneralFleetSettings& limits = *GameController::Instance()->gameSettings->generalFleetSettings;
    ScreenNavigatorExtensions::ShowRenameScreen(
        fleet->Name, limits.MinNameLength, limits.MaxNameLength,
        [target = fleet](RenameUnitScreen&, bool confirmed, const std::string& name) {
            // Cancelling leaves the name alone, and so does a target that is empty by the time the
            // dialog answers.
            if (confirmed && target) target->Name = name;
        });
}

void FleetPopupMenu::Disband() const {
    // Nothing is disbanded here: that happens in the callback, which tests the fleet again because
    // time has passed since the question.
    UIController::Instance()->ShowConfirmation("Are you sure?", "Disband fleet", [target = fleet] {
        if (target) OrdersHelper::DisbandPlayerFleet(target);
    });
}

void FleetPopupMenu::GiveNewOrder() const {
    // The screen is taken now, as another may be current by the time the callback runs. The
    // callback goes back only if that screen is still in the navigation stack.
    const auto returnHere = [screen = UI::GetNavigator().GetCurrentScreen()] {
        if (screen && screen->IsInNavigationStack()) UI::GetNavigator().NavigateBackTo(*screen);
    };
    ScreenNavigatorExtensions::ShowNewFleetOrderScreen(*fleet, returnHere, true);
}
