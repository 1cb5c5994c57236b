/*
 * Ties a button's click to the navigator's step back, and logs an error when no button is assigned
 * or found on the same object.
 */
#include "UI/BackButtonController.h"

#include "Platform/Widgets/Button.h"
#include "UI/ScreenNavigator.h"
#include "UI/UI.h"

DESCRIBE(BackButtonController) { schema.Fields(FIELD(button)); }

void BackButtonController::OnCreated() {
    if (!button) button = GetComponent<Button>();
    if (!button) return Log::Error("Expecting back button");
    button->Clicked.Subscribe(*this, &BackButtonController::ButtonClick);
}

void BackButtonController::ButtonClick() const { UI::GetNavigator().TryNavigateBack(); }
