#include "UI/Controls/BuildModeButton.h"


DESCRIBE(BuildModeButton) {}

void BuildModeButton::OnCreated() { GetComponent<Button>()->Clicked.Subscribe(*this, ScreenNavigatorExtensions::ShowBuildModeScreen); }
