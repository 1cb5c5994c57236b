/*
 * Lists the scenarios that are set and, on Next, compares the selected one's title with a fixed
 * title: a match opens the game type screen, anything else shows a notice.
 */
#include "UI/Screens/UniverseSetup/UniverseSelectScreen.h"

#include "Engine/Scenario/ScenarioInfo.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/UIController.h"

DESCRIBE(UniverseSelectList) {}
DESCRIBE(UniverseSelectListItem) { schema.Fields(REQUIRED(NameLabel), REQUIRED(DescriptionLabel)); }
DESCRIBE(UniverseSelectScreen) {
    schema.Fields(REQUIRED(ScenarioList), REQUIRED(NextButton), FIELD(AvailableScenarios)).Actions(ACTION(Next));
}

void UniverseSelectListItem::Refresh() {
    NameLabel->SetText(Item ? Item->Title : "");
    DescriptionLabel->SetText(Item ? Item->Description : "");
}

void UniverseSelectScreen::awake() { NextButton->Clicked.Subscribe(*this, &Self::Next); }

void UniverseSelectScreen::start() {
    // An unset entry would otherwise become a row with a blank name and description.
    std::erase_if(AvailableScenarios, [](const Ref<ScenarioInfo>& scenario) { return !scenario; });
    ScenarioList->SetItems(AvailableScenarios);
}

void UniverseSelectScreen::Next() {
    const Ref<ScenarioInfo> selected = ScenarioList->GetFirstSelectedItem();
    if (!selected) return;
    // The match is on the exact text, so a change to the scenario's Title needs the same change in
    // the constant, or the message box appears instead.
    if (selected->Title != PlayableUniverseTitle) {
        UIController::Instance()->ShowMessageBox("Alpha version: this feature is temporarily unavailable",
                                                 MessageBoxButtons::Ok, {}, MessageBoxIcon::Info);
        return;
    }
    ScreenNavigatorExtensions::ShowUniverseGameTypeScreen(selected, {});
}
