/*
 * Lists the formation styles from the game settings, preselects the default if one is given, and
 * hands the selected style to the callback on Ok.
 */
#include "UI/Screens/Pickers/FleetFormationStylePickerScreen.h"

#include "Engine/Application/GameController.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/Settings/AI/FormationSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/EngineScreen.h"

DESCRIBE(FleetFormationStyleList) {}
DESCRIBE(FleetFormationStyleItem) { schema.Fields(REQUIRED(Label), REQUIRED(FormationImage)); }
DESCRIBE(FleetFormationStylePickerScreen) { schema.Fields(REQUIRED(fleetFormationStyleList), REQUIRED(OkButton)); }

void FleetFormationStyleItem::Refresh() {
    Label->SetText(Item->Name);
    FormationImage->SetSprite(Item->sprite);
}

void FleetFormationStylePickerScreen::awake() {
    EngineScreen::awake();
    OkButton->Clicked.Subscribe(*this, &Self::OkButtonClick);
}

void FleetFormationStylePickerScreen::refresh() {
    fleetFormationStyleList->SetItems(GameController::Instance()->gameSettings->formationSettings->FormationStyles);
    // Comes after SetItems, since the default is to be selected among the items just put in.
    if (DefaultItem) fleetFormationStyleList->SetFirstSelectedItem(DefaultItem);
}

void FleetFormationStylePickerScreen::OkButtonClick() {
    // Runs a copy, so the callback stays alive even if it replaces Callback or closes the screen.
    // Without a callback, Ok does nothing.
    if (const auto callback = Callback) callback(*this, fleetFormationStyleList->GetFirstSelectedItem());
}
