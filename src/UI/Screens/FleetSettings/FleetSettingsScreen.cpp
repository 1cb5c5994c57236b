/*
 * Ties the stance and advanced panels to one list of fleets and to the player's stored default
 * settings. The opener fills Fleets; refresh drops null entries and hands the list to both panels,
 * which edit the fleets themselves and report back through SettingValueChanged. That event only
 * decides again which defaults buttons are usable. Actions that rewrite whole fleets from here,
 * such as restoring defaults, end in a full refresh so that the panels read the new values.
 */
#include "UI/Screens/FleetSettings/FleetSettingsScreen.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/CachedFleetSettingsController.h"
#include "Engine/Fleets/Fleet.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/FleetSettings/AdvancedOrdersController.h"
#include "UI/Screens/FleetSettings/StanceSettingsController.h"
#include "UI/UI.h"
#include "UI/UIController.h"

DESCRIBE(FleetSettingsScreen) {
    schema
        .Fields(REQUIRED(UseDefaultsButton), REQUIRED(SetAsDefaultsButton), REQUIRED(ApplyToAllFleetsButton),
                REQUIRED(AdvancedOrdersController), REQUIRED(StanceSettingsController), REQUIRED(TitleLabel))
        .Actions(ACTION(SetAsDefaultsButtonClick), ACTION(UseDefaultsButtonClick), ACTION(ApplyToAllFleetsButtonClick),
                 ACTION(ChooseHomeUnitButtonClick));
}

namespace {

CachedFleetSettingsController& Defaults() { return EngineKVO::Instance()->GetCachedFleetSettingsController(); }

}  // namespace

void FleetSettingsScreen::awake() {
    EngineScreen::awake();
    // The button belongs to the panel, but its click is handled here because choosing a home base
    // leaves this screen and has to find its way back.
    AdvancedOrdersController->ChooseHomeBaseButton->Clicked.Subscribe(*this, &Self::ChooseHomeUnitButtonClick);
    SetAsDefaultsButton->Clicked.Subscribe(*this, &Self::SetAsDefaultsButtonClick);
    UseDefaultsButton->Clicked.Subscribe(*this, &Self::UseDefaultsButtonClick);
    AdvancedOrdersController->SettingValueChanged.Subscribe(*this, &Self::OnSettingValueChanged);
    StanceSettingsController->SettingValueChanged.Subscribe(*this, &Self::OnSettingValueChanged);
    ApplyToAllFleetsButton->Clicked.Subscribe(*this, &Self::ApplyToAllFleetsButtonClick);
}

void FleetSettingsScreen::refresh() {
    std::erase(Fleets, Ref<Fleet>());
    if (Fleets.empty()) return;  // shown before its opener has said which fleets
    AdvancedOrdersController->Init(Fleets);
    StanceSettingsController->Init(Fleets);
    TitleLabel->SetText(GetFleetNameText());
    RefreshUseDefaultsEnabled();
    RefreshSetAsDefaultsButtonEnabled();
}

void FleetSettingsScreen::update() {
    const Ref<Faction> faction = EngineKVO::Instance()->GetLocalFaction();
    // Copying needs exactly one fleet as the source and at least one other to receive. This is
    // decided in update because the faction can gain or lose fleets while the screen is open.
    ApplyToAllFleetsButton->SetInteractable(Fleets.size() == 1 && faction && faction->GetFleets().size() > 1);
}

// Three fleets are listed by name, as in "A, B, C"; a fourth turns the title into "[Multiple
// fleets]".
std::string FleetSettingsScreen::GetFleetNameText() const {
    constexpr size_t MostNamed = 3;
    if (Fleets.size() > MostNamed) return "[Multiple fleets]";
    std::vector<std::string> names;
    for (const Ref<Fleet>& fleet : Fleets)
        if (fleet) names.push_back(fleet->GetFriendlyName(true));
    return Strings::Join(names, ", ");
}

bool FleetSettingsScreen::AnyFleetHasDifferentSettingsToDefaults() const {
    const std::optional<CachedFleetSettingsItem>& defaults = Defaults().GetDefaultFleetSettings();
    return std::ranges::any_of(Fleets, [&](const Ref<Fleet>& fleet) {
        // With no defaults stored, a fleet counts as different. Callers that need real defaults
        // must therefore ask HasDefaultFleetSettings as well.
        return fleet && (!defaults || !CachedFleetSettingsController::CreateFromFleet(*fleet).IsSameAs(*defaults));
    });
}

void FleetSettingsScreen::RefreshUseDefaultsEnabled() {
    UseDefaultsButton->SetInteractable(Defaults().HasDefaultFleetSettings() &&
                                       AnyFleetHasDifferentSettingsToDefaults());
}

// Defaults are taken from one fleet, so several edited fleets keep the button off even when they
// agree.
void FleetSettingsScreen::RefreshSetAsDefaultsButtonEnabled() {
    const Ref<Fleet> single = GetSingleFleet();
    SetAsDefaultsButton->SetInteractable(
        single && (!Defaults().HasDefaultFleetSettings() || AnyFleetHasDifferentSettingsToDefaults()));
}

// Stops short of a full refresh, which would run Init on the very panel whose control is raising
// this event.
void FleetSettingsScreen::OnSettingValueChanged() {
    RefreshUseDefaultsEnabled();
    RefreshSetAsDefaultsButtonEnabled();
}

void FleetSettingsScreen::SetAsDefaultsButtonClick() {
    const Ref<Fleet> single = GetSingleFleet();
    if (!single) return;
    Defaults().SetDefaultFleetSettings(*single);
    RefreshUseDefaultsEnabled();
    RefreshSetAsDefaultsButtonEnabled();
}

void FleetSettingsScreen::UseDefaultsButtonClick() {
    for (const Ref<Fleet>& fleet : Fleets) {
        if (!fleet) continue;
        Defaults().RestoreFleetSettingsToDefault(*fleet);
        // Comes after the settings are restored, so that positions are set with the new settings
        // in place.
        fleet->SetFormationPositions();
    }
    // The stance controls read the fleets only in Init, so without this they would go on showing
    // the old values.
    refresh();
}

void FleetSettingsScreen::ApplyToAllFleetsButtonClick() {
    const Ref<Fleet> single = GetSingleFleet();
    const Ref<Faction> faction = EngineKVO::Instance()->GetLocalFaction();
    if (!single || !faction) return;
    // One snapshot is taken before the loop, so each fleet receives the same settings.
    const CachedFleetSettingsItem settings = CachedFleetSettingsController::CreateFromFleet(*single);
    // A copy of the list keeps the loop valid if the faction's own list changes while fleets are
    // being updated.
    const std::vector<Ref<Fleet>> others = faction->GetFleets();
    for (const Ref<Fleet>& fleet : others) {
        // The source fleet already has these settings and is skipped.
        if (!fleet || std::ranges::find(Fleets, fleet) != Fleets.end()) continue;
        CachedFleetSettingsController::ApplyToFleet(settings, *fleet);
        fleet->SetFormationPositions();
    }
    refresh();
    UIController::Instance()->ShowMessageBox("All fleets have been updated", MessageBoxButtons::Ok, {},
                                             MessageBoxIcon::Info);
}

void FleetSettingsScreen::ChooseHomeUnitButtonClick() {
    // The callback holds its own Ref to the screen and does nothing once the screen has left the
    // navigation stack. Otherwise it returns here first and then refreshes, so the panel shows the
    // newly chosen base.
    ChangeFleetHomeBase::Change(Fleets, [screen = Ref<FleetSettingsScreen>(*this)] {
        if (!screen || !screen->IsInNavigationStack()) return;
        UI::GetNavigator().NavigateBackTo(*screen);
        screen->Refresh();
    });
}
