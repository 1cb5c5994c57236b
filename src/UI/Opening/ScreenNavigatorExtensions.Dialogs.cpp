/*
 * Opens the dialogs that ask the player for a number, a name or a choice. The answer does not come
 * back as a return value but later, through a callback or event on the screen. Since a screen can
 * be reused, the helpers clear old input or overwrite it and replace earlier subscribers before
 * the refresh shows the dialog. Helpers that pass a setup to Show are not resumed after a question
 * to the player; those with their own goOn are, provided their caller gave no setup.
 */
#include <algorithm>

#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/Label.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/Screens/Entry/AdjustSafeAreaScreen.h"
#include "UI/Screens/Entry/EnterNumberScreen.h"
#include "UI/Screens/Entry/EnterSliderIngameScreen.h"
#include "UI/Screens/Entry/RenameUnitScreen.h"
#include "UI/Screens/Pickers/FleetFormationStylePickerScreen.h"
#include "UI/Screens/Pickers/FleetPickerScreen.h"
#include "UI/Screens/Pickers/MultiCargoPickerScreen.h"
#include "UI/Screens/Pickers/SectorPickerScreen.h"
#include "UI/Screens/Pickers/UnitPickerScreen.h"

namespace ScreenNavigatorExtensions {

void ShowAdjustSafeAreaScreen(std::function<void()> callback) {
    // The callback is a single field, so assigning it also drops the one from an earlier opening.
    Show<AdjustSafeAreaScreen>([&](auto& screen) { screen.AdjustedCallback = std::move(callback); });
}

void ShowEnterNumberScreen(std::optional<int> initialValue, EnterNumberConfirmedHandler callback,
                           const std::string& prompt, const Setup<EnterNumberScreen>& setup) {
    // Takes copies of the callback and prompt, because it can run after this call has ended. The
    // callback must be copied here, before it is moved into the screen further down.
    const auto goOn = [initialValue, callback, prompt] { ShowEnterNumberScreen(initialValue, callback, prompt, {}); };
    if (!MayOpen<EnterNumberScreen>(setup ? std::function<void()>{} : goOn)) return;
    auto& screen = Open<EnterNumberScreen>();
    // The reset has to come before the initial value, which it would otherwise wipe. An initial
    // value of 250 is entered as the text 250; without one the field stays as the reset left it.
    screen.ResetInputs();
    if (initialValue) screen.InputField->SetText(std::to_string(*initialValue));
    screen.PromptText->SetText(prompt);
    ReplaceSubscribers(screen.EnterNumberConfirmed, std::move(callback));
    SetUpAndRefresh(screen, setup);
}

void ShowEnterSliderScreen(const Setup<EnterSliderIngameScreen>& setup) {
    if (!MayOpen<EnterSliderIngameScreen>(setup ? std::function<void()>{} : [] { ShowEnterSliderScreen({}); })) return;
    auto& screen = Open<EnterSliderIngameScreen>();
    // Clears the last entry before the caller's setup, so that values the setup enters survive.
    screen.ResetInputs();
    SetUpAndRefresh(screen, setup);
}

void ShowRenameScreen(const Setup<RenameUnitScreen>& setup) {
    if (!MayOpen<RenameUnitScreen>(setup ? std::function<void()>{}
                                         : [] { ShowRenameScreen(Setup<RenameUnitScreen>{}); }))
        return;
    auto& screen = Open<RenameUnitScreen>();
    screen.ResetInputs();
    SetUpAndRefresh(screen, setup);
}

// Builds on the setup variant above, which resets the inputs before these values go in. The
// current name is what the player sees as the present one, while the initial text is what the
// entry starts with; the two may differ.
void ShowRenameScreen(const std::string& currentName, const std::string& initialText, int minCharacters,
                      int maxCharacters, RenameConfirmedHandler callback, const std::string& pattern,
                      const std::string& patternMessage) {
    ShowRenameScreen([&](RenameUnitScreen& screen) {
        screen.SetCurrentName(currentName);
        screen.NewName = initialText;
        screen.MinCharacters = minCharacters;
        screen.SetMaxCharacters(maxCharacters);
        // Moving the callback out is fine because a setup runs at most once for each opening.
        ReplaceSubscribers(screen.RenameConfirmed, std::move(callback));
        screen.RegexPatternValidation = pattern;
        screen.RegexPatternValidationMessage = patternMessage;
    });
}

// The variant for a plain rename: the entry starts with the current name, ready to be edited.
void ShowRenameScreen(const std::string& currentName, int minCharacters, int maxCharacters,
                      RenameConfirmedHandler callback, const std::string& pattern, const std::string& patternMessage) {
    ShowRenameScreen(currentName, currentName, minCharacters, maxCharacters, std::move(callback), pattern,
                     patternMessage);
}

// Only asks for the name. The sector is not changed here, so the callback has to store the result.
void ShowRenameSectorScreen(Sector& sector, RenameConfirmedHandler callback) {
    constexpr int ShortestName = 3, LongestName = 30;
    // The limits go to the screen as a minimum of 3 and a maximum of 30 characters.
    ShowRenameScreen(sector.Name, ShortestName, LongestName, std::move(callback));
}

void ShowRenameUnitScreen(Unit& unit, RenameConfirmedHandler callback) {
    // Without a callback the helper does the renaming itself, through the engine. A caller that
    // passes one takes over that duty, and must look at the confirmed flag as this default does.
    if (!callback)
        callback = [target = Ref(unit)](RenameUnitScreen&, bool confirmed, const std::string& name) {
            if (confirmed && target) EngineKVO::Instance()->RenameUnit(*target, name);
        };
    ShowRenameScreen([&](RenameUnitScreen& screen) {
        const std::string friendlyName = UnitExtensions::GetFriendlyName(unit, false);
        // A ship is edited by its own ship name, other units by their friendly name. The screen
        // shows the friendly name as the current one in both cases, so for a ship the entry can
        // differ from the name displayed.
        screen.NewName = unit.GetUnitType() == UnitType::Ship ? unit.GetComponents()->GetShipName() : friendlyName;
        screen.SetCurrentName(friendlyName);
        screen.MinCharacters = 1;
        ReplaceSubscribers(screen.RenameConfirmed, std::move(callback));
    });
}

void ShowUnitPickerScreen(std::vector<Ref<Unit>> units, Ref<Sector> localSector, bool allowNone,
                          UnitPickedHandler callback, const std::string& title, bool keepInStack) {
    // The screen receives its own list of units; what the caller later does to its vector has no
    // effect on the choice offered.
    Show<UnitPickerScreen>([&](auto& screen) {
        screen.AllowNone = allowNone;
        screen.KeepInNavigationStack = keepInStack;
        screen.Units = std::move(units);
        screen.LocalSector = localSector;
        screen.TitleText->SetText(title);
        ReplaceSubscribers(screen.UnitPickResult, std::move(callback));
    });
}

void ShowFleetPicker(const std::vector<Ref<Fleet>>& fleets, FleetPickedHandler callback, bool allowNone,
                     bool allowCreateNew, const std::string& title, bool keepInStack) {
    std::vector<std::shared_ptr<FleetPickerItem>> items;
    // Each entry gets its own shared item. None and CreateNew both carry an empty fleet, so a
    // handler has to tell them apart by the type.
    const auto add = [&](FleetPickerItem item) { items.push_back(std::make_shared<FleetPickerItem>(item)); };
    if (allowNone) add({{}, FleetPickerItemType::None});
    if (allowCreateNew) add({{}, FleetPickerItemType::CreateNew});
    // The special entries come first and the fleets keep the caller's order: with both flags set
    // and two fleets the list has four items, the fleets at indexes 2 and 3.
    for (const Ref<Fleet>& fleet : fleets) add({fleet, FleetPickerItemType::Fleet});

    Show<FleetPickerScreen>([&](auto& screen) {
        screen.KeepInNavigationStack = keepInStack;
        screen.FleetItems = std::move(items);
        screen.TitleText->SetText(title);
        ReplaceSubscribers(screen.FleetPickedResult, std::move(callback));
    });
}

void ShowFleetFormationStylePickerScreen(Ref<FleetFormationStyle> currentStyle, FormationPickedHandler callback) {
    Show<FleetFormationStylePickerScreen>([&](auto& screen) {
        // The current style is handed over as the default item, so the picker can start from it.
        screen.DefaultItem = currentStyle;
        screen.Callback = std::move(callback);
    });
}

void ShowMultiCargoPickerScreen(const Setup<MultiCargoPickerScreen>& setup) {
    if (!MayOpen<MultiCargoPickerScreen>(setup ? std::function<void()>{} : [] { ShowMultiCargoPickerScreen({}); }))
        return;
    auto& screen = Open<MultiCargoPickerScreen>();
    // A reused screen still has its last handlers and cargo items. Both are emptied before the
    // setup, which can then simply add its own.
    screen.Finished.Clear();
    screen.Items.clear();
    SetUpAndRefresh(screen, setup);
}

void ShowUniverseSectorPicker(bool allowNone, bool allowMultiple, const std::vector<Ref<Sector>>& sectors,
                              const std::vector<Ref<Sector>>& selectedSectors, const std::string& title,
                              ScenePickedHandler callback) {
    // Copies the lists, title and callback by value, as the caller's vectors may no longer exist
    // when the player has answered.
    const auto goOn = [=] {
        ShowUniverseSectorPicker(allowNone, allowMultiple, sectors, selectedSectors, title, callback);
    };
    if (!MayOpen<SectorPickerScreen>(goOn)) return;
    auto& screen = Open<SectorPickerScreen>();
    screen.ScenePicked.Clear();  // filling the list must report nothing
    screen.AllowNone = allowNone;
    // Set before the selection loop, which may mark more than one sector.
    screen.ItemList->IsMultiSelectEnabled = allowMultiple;
    screen.ItemList->SetItems(SectorPickerScreen::GetItemsFromScenes(sectors, allowNone));
    // Writes true or false for each active item, so a selection left from an earlier opening is
    // undone too. With sectors A, B and C and a selection of B and C, A is set to false and the
    // others to true. An item without a sector is never preselected.
    for (const std::shared_ptr<SectorPickerItem>& item : screen.ItemList->GetActiveItems())
        screen.ItemList->SetItemSelected(item, item->sector && std::ranges::count(selectedSectors, item->sector) > 0);
    screen.Refresh();
    screen.TitleText->SetText(title);
    // Subscribed last, so the new callback hears of the player's choices and not of the selection
    // made above.
    ReplaceSubscribers(screen.ScenePicked, std::move(callback));
}

}  // namespace ScreenNavigatorExtensions
