// Neutral bodies of operations that are declared and not yet written.

#include "Engine/WorldSeeding/ModdedUnitSeeder.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"

void ModdedUnitSeeder::AddUnitEquipment(Unit&, const ModdedUnitSeederSettings&, float) {}
void ModdedUnitSeeder::ModUnit(Unit&, const ModdedUnitSeederSettings&) {}
Ref<ComponentBase> ModdedUnitSeeder::ModUnitBayForFaction(Unit&, ComponentBay&, bool, Faction&, int) { return {}; }
bool ModdedUnitSeeder::ShouldModUnitRandomly(Unit&, const ModdedUnitSeederSettings&) { return {}; }
DESCRIBE(ModdedUnitSeederSettings) {}
