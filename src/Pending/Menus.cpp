// Neutral bodies of operations that are declared and not yet written.

#include "UI/Screens/Repair/RepairUI.h"
#include "UI/Screens/Scenarios/BattlesScreen.h"
#include "UI/Screens/Scenarios/ScenariosUI.h"

DESCRIBE(BattlesScreen) {}
DESCRIBE(RepairUI) {}
void ScenariosUI::SetListedKinds(bool, bool) {}
DESCRIBE(ScenariosUI) {}
