// Neutral bodies of operations that are declared and not yet written.



#include "Testing/Spawning/SpawnUtils.h"

// Needs the bandit spawn types of the faction spawner's settings.
Ref<Faction> SpawnUtils::CreateHostileWithAllBanditFaction() { return {}; }
