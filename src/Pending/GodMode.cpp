// Neutral bodies of operations that are declared and not yet written.

#include "UI/Screens/Test/ChangeSectorAppearanceScreen.h"
#include "UI/Screens/Test/ChangeUnitCargoScreen.h"
#include "UI/Screens/Test/GodModeScreen.h"

DESCRIBE(ChangeSectorAppearanceScreen) {}
DESCRIBE(ChangeUnitCargoScreen) {}
DESCRIBE(GodModeScreen) {}

#include "Testing/Spawning/SpawnUtils.h"

// Needs the bandit spawn types of the faction spawner's settings.
Ref<Faction> SpawnUtils::CreateHostileWithAllBanditFaction() { return {}; }
