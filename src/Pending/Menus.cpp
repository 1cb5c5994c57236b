// Neutral bodies of operations that are declared and not yet written.

#include "UI/Screens/Scenarios/BattlesScreen.h"
#include "UI/Screens/Scenarios/ScenariosUI.h"

DESCRIBE(BattlesScreen) {}
void ScenariosUI::SetListedKinds(bool, bool) {}
DESCRIBE(ScenariosUI) {}
