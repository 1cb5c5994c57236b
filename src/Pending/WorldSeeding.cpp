// Neutral bodies of operations that are declared and not yet written.

#include "Engine/WorldSeeding/ModdedUnitSeeder.h"

void ModdedUnitSeeder::ModUnit(Unit&, const ModdedUnitSeederSettings&) {}
Ref<ComponentBase> ModdedUnitSeeder::ModUnitBayForFaction(Unit&, ComponentBay&, bool, Faction&, int) { return {}; }
