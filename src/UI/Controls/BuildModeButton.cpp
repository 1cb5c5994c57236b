#include "UI/Controls/BuildModeButton.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "Platform/Widgets/Button.h"


DESCRIBE(BuildModeButton) {}

void BuildModeButton::OnCreated() { GetComponent<Button>()->Clicked.Subscribe(*this, ScreenNavigatorExtensions::ShowBuildModeScreen); }
