// Neutral bodies of operations that are declared and not yet written.

#include "Engine/WorldGeneration/SectorCreator.h"
#include "Engine/WorldGeneration/SectorNamer.h"
#include "Engine/WorldGeneration/WorldPopulatorSectorTypeSettings.h"
#include "Engine/WorldPopulation/AsteroidRespawner.h"
#include "Engine/WorldPopulation/BarNamesController.h"
#include "Engine/WorldPopulation/ClaimUnitHelper.h"
#include "Engine/WorldPopulation/DitchUnitCleanupModule.h"
#include "Engine/WorldPopulation/DitchUnitModule.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Engine/WorldPopulation/OutlawNamesController.h"
#include "Engine/WorldSeeding/CreateShipsSeeder.h"
#include "Engine/WorldSeeding/ModdedUnitSeeder.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "Engine/WorldSeeding/PromotePilotsFromShipSeeder.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Engine/WorldSeeding/TraderHeatmapSeeder.h"
#include "Engine/WorldSeeding/WorldSeeder.h"

void AsteroidRespawner::Update() {}
void BarNamesController::LoadNames() {}
DESCRIBE(BarNamesController) {}
bool ClaimUnitHelper::CanClaimUnit(const Unit&) { return {}; }
bool ClaimUnitHelper::IsClaimableUnitType(Ref<Unit>) { return {}; }
void CreateShipsSeeder::ImproveFixedShipFactionRelationsWithDockFaction(Faction&, Unit&) {}
void DitchUnitCleanupModule::Update() {}
void DitchUnitModule::ConsiderForDitching(Unit&, Ref<Faction>, Ref<Unit>, DamageDirectType) {}
void DitchUnitModule::Update() {}
void FactionSpawner::AssignFactionName(Faction&, FactionType) {}
Ref<Sector> FactionSpawner::GetBestHomeSectorForNewFactionType(const FactionTypeInfo&, bool) { return {}; }
void ModdedUnitSeeder::AddUnitEquipment(Unit&, const ModdedUnitSeederSettings&, float) {}
void ModdedUnitSeeder::ModUnit(Unit&, const ModdedUnitSeederSettings&) {}
Ref<ComponentBase> ModdedUnitSeeder::ModUnitBayForFaction(Unit&, ComponentBay&, bool, Faction&, int) { return {}; }
bool ModdedUnitSeeder::ShouldModUnitRandomly(Unit&, const ModdedUnitSeederSettings&) { return {}; }
DESCRIBE(ModdedUnitSeederSettings) {}
void OutlawNamesController::LoadNames() {}
DESCRIBE(OutlawNamesController) {}
void PromotePilotsFromShipSeeder::AssignRanksForFaction(Faction&, bool) {}
void ScenarioOptions::ApplyOptions(WorldBase&) const {}
Quaternion SectorCreator::SetSectorLightDirectionFromSeed(Sector&) { return {}; }
DESCRIBE(SectorNamer) {}
void TraderHeatmapSeeder::SeedHeatmap() {}
DESCRIBE(WorldPopulatorSectorTypeSettings) {}
void WorldSeeder::SeedWorld(WorldBase&) {}
