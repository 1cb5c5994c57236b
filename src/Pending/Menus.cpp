// Neutral bodies of operations that are declared and not yet written.

#include "UI/Screens/Messages/MessagesUI.h"
#include "UI/Screens/Repair/RepairUI.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Scenarios/BattlesScreen.h"
#include "UI/Screens/Scenarios/ScenariosUI.h"
#include "UI/Screens/Skirmish/SkirmishSetupScreen.h"
#include "UI/Screens/Skirmish/SkirmishTeamSetupScreen.h"

DESCRIBE(BattlesScreen) {}
DESCRIBE(MessagesUI) {}
DESCRIBE(RepairUI) {}
void ScenariosUI::SetListedKinds(bool, bool) {}
DESCRIBE(ScenariosUI) {}
DESCRIBE(SkirmishTeamSetupScreen) {}
void ScreenNavigatorExtensions::ShowSkirmishSetupScreen() {}
void SkirmishSetupScreen::PlayRandomSkirmish() {}
DESCRIBE(SkirmishSetupScreen) {}
