/*
 * Connects the click when created, so a Button must already be on the object.
 */
#include "UI/Controls/BuildModeButton.h"

#include "Platform/Widgets/Button.h"
#include "UI/ScreenNavigatorExtensions.h"

DESCRIBE(BuildModeButton) {}

void BuildModeButton::OnCreated() {
    GetComponent<Button>()->Clicked.Subscribe(*this, ScreenNavigatorExtensions::ShowBuildModeScreen);
}
