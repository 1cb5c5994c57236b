/*
 * Lets the player rename the pilot and the faction and set the faction's trade, navigation and
 * formation preferences. awake wires the buttons; a rename opens a prompt whose callback writes
 * the confirmed text to the person or faction and then calls refresh, which copies the stored
 * values back into the widgets. The pilot is not kept by the screen but looked up through the
 * local player on each use. Names and the illegal cargo toggle act on the screen's own faction
 * field, while sector exclusion and formation act on the local faction.
 */
#include "UI/Screens/Factions/FactionSettingsScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/CachedFleetSettingsController.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Settings/GameSettings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Pickers/FleetFormationStylePickerScreen.h"
#include "UI/Screens/UniverseMap/UniverseMapItemUI.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(FactionSettingsScreen) {
    schema.Fields(REQUIRED(TradeIllegalCargoToggle), REQUIRED(PreferredFormationButton),
                  REQUIRED(RandomizePilotTitleButton), REQUIRED(PreferredFormationLabel),
                  REQUIRED(PreferredFormationImage), REQUIRED(RenamePilotButton), REQUIRED(RenamePilotTitleButton),
                  REQUIRED(AutopilotExcludeSectorsButton), REQUIRED(RenameFactionButton),
                  REQUIRED(RenameFactionShortNameButton), REQUIRED(PilotTitleText), REQUIRED(PilotNameText),
                  REQUIRED(FactionNameText), REQUIRED(FactionShortNameText));
}
DESCRIBE(FactionSettingsButton) {}

namespace Screens = ScreenNavigatorExtensions;

namespace {

// Null when there is no local player or the player has no person, so callers test the result
// before using it.
Ref<Person> PlayerPerson() {
    const Ref<GamePlayer> player = EngineKVO::Instance()->GetLocalPlayer();
    return player ? player->GetPerson() : nullptr;
}

}  // namespace

void FactionSettingsScreen::awake() {
    EngineScreen::awake();
    RenamePilotButton->Clicked.Subscribe(*this, &Self::RenamePilot);
    RenamePilotTitleButton->Clicked.Subscribe(*this, &Self::RenamePilotTitle);
    RenameFactionButton->Clicked.Subscribe(*this, &Self::RenameFaction);
    RenameFactionShortNameButton->Clicked.Subscribe(*this, &Self::RenameFactionShortName);
    AutopilotExcludeSectorsButton->Clicked.Subscribe(*this, &Self::ExcludeSectors);
    PreferredFormationButton->Clicked.Subscribe(*this, &Self::ChooseFormation);
    RandomizePilotTitleButton->Clicked.Subscribe(*this, &Self::RandomizePilotTitle);
    TradeIllegalCargoToggle->ValueChanged.Subscribe(*this, &Self::OnTradeIllegalCargoChanged);
}

void FactionSettingsScreen::refresh() {
    if (faction) {
        FactionNameText->SetText(faction->Name);
        FactionShortNameText->SetText(faction->ShortName);
        if (const Ref<FleetFormationStyle> style = faction->PreferredFormationStyle) {
            PreferredFormationImage->SetSprite(style->sprite);
            PreferredFormationLabel->SetText(style->Name);
        } else {
            PreferredFormationLabel->SetText("[None]");
        }
    }
    // The pilot does not depend on the faction field, so these labels are filled even when no
    // faction is set.
    if (const Ref<Person> person = PlayerPerson()) {
        PilotNameText->SetText(person->CustomName);
        PilotTitleText->SetText(person->CustomTitle);
    }
    // Set without notifying, so that copying the stored value into the toggle does not run
    // OnTradeIllegalCargoChanged and write it straight back.
    if (faction) TradeIllegalCargoToggle->SetOnWithoutNotify(faction->TradeIllegalGoods);
    const Ref<Faction> local = EngineKVO::Instance()->GetLocalFaction();
    // Needs a local faction with intel on at least two sectors: with one discovered sector the
    // button is disabled, with two it is enabled.
    AutopilotExcludeSectorsButton->SetInteractable(local && local->Intel &&
                                                   local->Intel->DiscoveredSectorIds.size() > 1);
}

void FactionSettingsScreen::OnTradeIllegalCargoChanged(bool on) {
    if (faction) faction->TradeIllegalGoods = on;
}

// Names

void FactionSettingsScreen::RenamePilot() {
    const Ref<Person> person = PlayerPerson();
    if (!person) return;
    const GameSettings& settings = GameSettings::Current();
    // The prompt starts from the current name and takes its length limits from the settings. Its
    // answer arrives after this method has returned, so the callback tests the captured screen
    // before using it.
    Screens::ShowRenameScreen(person->CustomName, settings.PilotNameMinChars, settings.PilotNameMaxChars,
                              [screen = Ref(*this)](auto&, bool confirmed, const std::string& name) {
                                  if (screen) screen->OnRenamePilotConfirmed(confirmed, name);
                              });
}

void FactionSettingsScreen::OnRenamePilotConfirmed(bool confirmed, const std::string& name) {
    // Looks the person up again instead of carrying it over from the moment the prompt opened, as
    // the local player may have changed or gone since then. A cancelled prompt changes nothing.
    const Ref<Person> person = PlayerPerson();
    if (!confirmed || !person) return;
    person->CustomName = name;
    // Called after the assignment, so that it works with the new CustomName.
    person->RefreshName();
    refresh();
}

void FactionSettingsScreen::RenamePilotTitle() {
    const Ref<Person> person = PlayerPerson();
    if (!person) return;
    const GameSettings& settings = GameSettings::Current();
    Screens::ShowRenameScreen(person->CustomTitle, settings.PilotTitleMinChars, settings.PilotTitleMaxChars,
                              [screen = Ref(*this)](auto&, bool confirmed, const std::string& name) {
                                  if (screen) screen->OnRenamePilotTitleConfirmed(confirmed, name);
                              });
}

void FactionSettingsScreen::OnRenamePilotTitleConfirmed(bool confirmed, const std::string& name) {
    const Ref<Person> person = PlayerPerson();
    if (!confirmed || !person) return;
    person->CustomTitle = name;
    refresh();
}

void FactionSettingsScreen::RenameFaction() {
    if (!faction) return;
    const GameSettings& settings = GameSettings::Current();
    Screens::ShowRenameScreen(faction->Name, settings.FactionMinNameChars, settings.FactionMaxLongNameChars,
                              [screen = Ref(*this)](auto&, bool confirmed, const std::string& name) {
                                  if (screen) screen->OnRenameFactionConfirmed(confirmed, name);
                              });
}

void FactionSettingsScreen::OnRenameFactionConfirmed(bool confirmed, const std::string& name) {
    if (!confirmed || !faction) return;
    faction->Name = name;
    // Both the long and the short rename make this call once the new text is stored.
    faction->ClearGeneratedName();
    refresh();
}

void FactionSettingsScreen::RenameFactionShortName() {
    if (!faction) return;
    const GameSettings& settings = GameSettings::Current();
    Screens::ShowRenameScreen(faction->ShortName, settings.FactionMinShortNameChars, settings.FactionMaxShortNameChars,
                              [screen = Ref(*this)](auto&, bool confirmed, const std::string& name) {
                                  if (screen) screen->OnRenameFactionShortNameConfirmed(confirmed, name);
                              });
}

void FactionSettingsScreen::OnRenameFactionShortNameConfirmed(bool confirmed, const std::string& name) {
    if (!confirmed || !faction) return;
    faction->ShortName = name;
    faction->ClearGeneratedName();
    refresh();
}

// Applies a random title at once, with no prompt to confirm it. The current title is left out of
// the draw, so a press gives a different one: with titles A, B and C and B in use, the choice is
// between A and C.
void FactionSettingsScreen::RandomizePilotTitle() {
    const Ref<Person> person = PlayerPerson();
    if (!person) return;
    std::vector<std::string> others;
    for (const std::string& title : GameSettings::Current().RandomTitles)
        if (title != person->CustomTitle) others.push_back(title);
    person->CustomTitle = CollectionExtensions::GetRandom(others);
    refresh();
}

// Preferences

void FactionSettingsScreen::ExcludeSectors() {
    // Sets the universe map up as a sector chooser. The callbacks capture nothing from this
    // screen, so they do not depend on it while the map is open.
    Screens::ShowCustomUniverseMapScreen([](UniverseMapScreen& map) {
        map.SetTitle("Select sectors to exclude navigation...");
        map.AllowSectorSelection = true;
        map.AllowSectorSelectionPick = false;
        map.ShowSelectedSectorInfo = false;
        map.RestrictNavigationAway();
        // A click on a sector flips its navigation permission instead of picking it. The local
        // faction is looked up at each click, and the item is refreshed after the toggle so that
        // it is drawn from the new state. Without a local faction nothing is toggled.
        map.SelectingSectorItem = [](UniverseMapItemUI& item) {
            if (const Ref<Faction> local = EngineKVO::Instance()->GetLocalFaction())
                local->ToggleAllowSectorNavigation(item.sector);
            item.Refresh();
            return false;
        };
    });
}

void FactionSettingsScreen::ChooseFormation() {
    const Ref<Faction> local = EngineKVO::Instance()->GetLocalFaction();
    Screens::ShowFleetFormationStylePickerScreen(
        local ? local->PreferredFormationStyle : nullptr,
        [screen = Ref(*this)](FleetFormationStylePickerScreen& picker, Ref<FleetFormationStyle> style) {
            EngineKVO& engine = *EngineKVO::Instance();
            // This local variable hides the screen's field of the same name: the style goes to the
            // local faction at the time of the pick.
            if (const Ref<Faction> faction = engine.GetLocalFaction()) faction->PreferredFormationStyle = style;
            CachedFleetSettingsController& defaults = engine.GetCachedFleetSettingsController();
            // The default fleet settings follow the chosen style only if a style was picked and
            // defaults already exist; none are created here.
            if (style && defaults.HasDefaultFleetSettings()) {
                // Changes a copy and hands it back whole, so the other default settings keep their
                // values and only the formation differs.
                CachedFleetSettingsItem item = *defaults.GetDefaultFleetSettings();
                item.FormationId = style->UniqueId;
                defaults.SetDefaultFleetSettings(std::move(item));
            }
            picker.NavigateBack();
            // Redraws so that the formation's image and name show the new choice.
            if (screen) screen->Refresh();
        });
}

// The button

void FactionSettingsButton::OnCreated() {
    // Expects the Button on the same object. Without one, no click is wired and the component does
    // nothing.
    button = GetComponent<Button>();
    if (button) button->Clicked.Subscribe(*this, &Self::OnClick);
}

void FactionSettingsButton::OnClick() { Screens::ShowFactionSettingsScreen(EngineKVO::Instance()->GetLocalFaction()); }
