// Neutral bodies of operations that are declared and not yet written.

#include "Testing/GodModeUtils.h"
#include "UI/Screens/Test/ChangeSectorAppearanceScreen.h"
#include "UI/Screens/Test/ChangeUnitCargoScreen.h"
#include "UI/Screens/Test/GodModeScreen.h"

DESCRIBE(ChangeSectorAppearanceScreen) {}
DESCRIBE(ChangeUnitCargoScreen) {}
DESCRIBE(GodModeScreen) {}
void GodModeUtils::OnGodModeActionExecuted() {}
