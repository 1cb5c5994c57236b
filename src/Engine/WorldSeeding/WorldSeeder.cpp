/*
 * Seeds a new world in a fixed sequence. SeedWorld first runs the seeding layers, which build the
 * world's contents, then works on what they left: trader caches, each faction's pilots, fleets and
 * statistics, trader targets, and last the spacing of ships in each sector. A layer is only a
 * holder: it passes the world to the seeding components on its own object.
 */
#include "Engine/WorldSeeding/WorldSeeder.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeederLayer.h"
#include "Platform/Text/Log.h"
#include "Utils/LogWrapper.h"

DESCRIBE(WorldSeeder) { schema.Fields(FIELD(Settings)); }

DESCRIBE(WorldSeederLayer) {}

void WorldSeederLayer::Seed(WorldBase& world) {
    const std::vector<Ref<ISeedingLayer>> seeders = GetObject().GetComponents<ISeedingLayer>();
    // A layer without components is logged and does nothing; the layers after it still run.
    if (seeders.empty()) return Log::Error("Seeding layer {0} has no seeding component", GetObject().GetName());
    for (const Ref<ISeedingLayer>& seeder : seeders) {
        if (seeder) seeder->SeedLayer(world);
    }
}

void WorldSeeder::SeedWorld(WorldBase& world) {
    SeedSpecialLayers(world);
    world.CacheAllFactionValidTraders();
    SetupFactions(world);
    PopulateFactionValidTraderTargets();
    SeperateOverlappingUnitsInAllSectors(world);
}

// Layers may add objects below the seeder while they run, so the list is taken first.
void WorldSeeder::SeedSpecialLayers(WorldBase& world) {
    const std::vector<Ref<WorldSeederLayer>> layers =
        GetObject().GetComponentsInChildren<WorldSeederLayer>(Inactive::Skip);
    for (const Ref<WorldSeederLayer>& layer : layers) {
        // The list was taken before any layer ran, so the active state is checked again here: a
        // layer that an earlier one switched off is skipped.
        if (!layer || !layer->GetObject().IsActive()) continue;
        LogWrapper::Trace("Seeding layer {0}", layer->GetObject().GetName());
        layer->Seed(world);
    }
}

void WorldSeeder::SetupFactions(WorldBase& world) {
    // Iterates over a copy, so the loop stays valid if creating pilots or fleets changes the
    // engine's own list.
    for (const Ref<Faction>& faction : std::vector(world.GetEngine()->GetFactions())) {
        if (!faction) continue;
        const Ref<FactionAIBase> ai = faction->GetFactionAI();
        // A faction without an AI gets no starting statistics here either, since the rest of the
        // body is skipped.
        if (!ai) continue;
        ai->CreatePilotsAndHandleSurplusShips(true);
        ai->CreateFleets();
        // Net worth is updated once pilots and fleets exist, and before the highest value and the
        // starting statistics are taken.
        faction->UpdateNetWorth();
        faction->UpdateHighestEverNetWorth();
        faction->RecordStartingStats();
    }
}

void WorldSeeder::PopulateFactionValidTraderTargets() {
    // Takes the factions from the global engine instance, as it is given no world.
    for (const Ref<Faction>& faction : std::vector(EngineKVO::Instance()->GetFactions())) {
        if (faction) faction->RecacheValidTraderTargets();
    }
}

void WorldSeeder::SeperateOverlappingUnitsInAllSectors(WorldBase& world) {
    for (const Ref<Sector>& sector : std::vector(world.GetEngine()->GetSectors())) {
        if (sector) sector->SeparateOverlappingShips();
    }
}

// SeedWorld does not run this step, nor FactionSetSpawnTime; a caller that wants them must call
// them itself.
void WorldSeeder::AutoNameAllEngineUnits(WorldBase& world) {
    for (const Ref<Unit>& unit : world.GetEngine()->GetUnits()) {
        if (unit) unit->AutoNameObject();
    }
}

void WorldSeeder::FactionSetSpawnTime(WorldBase& world) {
    for (const Ref<Faction>& faction : world.GetEngine()->GetFactions()) {
        if (faction) faction->SetSpawnTimeToCurrent();
    }
}
