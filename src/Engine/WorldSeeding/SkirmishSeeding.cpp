/*
 * Builds a skirmish's universe from a single sector blueprint, and gives pilotless ships a pilot
 * from their crew. The universe layer draws a name and a sector type, lets the sector picked at
 * set-up override the name and the prefab, and hands the blueprint to the sector creator. The
 * pilot layer reads the ships in the engine's sectors, so it has to run after the layers that put
 * ships and crews there.
 */
#include "Engine/WorldSeeding/SkirmishSeeding.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/WorldGeneratorSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldGeneration/SectorCreator.h"
#include "Engine/WorldGeneration/SectorNamer.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Strings.h"
#include "Utils/LogWrapper.h"

DESCRIBE(SkirmishUniverseGeneratorSeederSettings) {
    schema.Fields(FIELD(ChanceOfAsteroidSector), FIELD(ChanceOfPlanetSector));
}
DESCRIBE(SkirmishUniverseGeneratorSeeder) {}
DESCRIBE(NpcsAutoPilotShips) {}
DESCRIBE(ScenarioOptionsSeeder) { schema.Fields(FIELD(scenarioOptions)); }

void SkirmishUniverseGeneratorSeeder::SeedLayer(WorldBase& world) {
    const WorldSeedSettings& seedSettings = *world.Seeder->Settings;
    Settings = seedSettings.skirmishUniverseGeneratorSeederSettings;
    const Ref<CreateBlueprintSectorsSeederSettings> sectorSettings = seedSettings.createBlueprintSectorsSeederSettings;
    // Both are dereferenced further down, and GetRandomSectorType reads Settings without a check
    // of its own, so this test has to come before either is used.
    if (!Settings || !sectorSettings)
        return Log::Error("{0}: the seed settings have no skirmish or sector settings", GetObject().GetName());

    auto sector = std::make_shared<SectorBlueprint>();
    const Ref<SectorNamer> namer = GameController::Instance()->sectorNamer;
    std::string name;
    // A name is drawn even when the chosen sector's name will replace it, so the later draws from
    // SeederRandom don't depend on whether a sector was picked.
    if (!namer || !namer->TryGenerateName(nullptr, 20, namer->PrefixProbability, namer->NumberPosfixProbability,
                                          world.SeederRandom, name))
        name = Format("Unknown {0}", world.SeederRandom.Next(101, 873));
    // The sector picked on the set-up screen is the one fought in, under its own name.
    const auto startData = std::dynamic_pointer_cast<SkirmishScenarioData>(world.GetLastLoadedData());
    // The cast gives null when the world was started from other data or from none; the sector then
    // keeps the drawn name and may use any of the configured prefabs.
    const Ref<Sector> chosen = startData ? startData->sector : Ref<Sector>{};
    if (chosen && !Strings::IsBlank(chosen->Name)) name = chosen->Name;
    sector->Name = name;
    sector->SecurityLevel = 0.5f;
    sector->sectorType = GetRandomSectorType(world);
    // The type is a set of flags, so a sector that has both a planet and asteroids passes this
    // test too. Without asteroid types to choose from, the blueprint's asteroid type is left as it
    // was.
    if (HasAny(sector->sectorType, SectorType::Asteroid) && seedSettings.worldGeneratorSettings) {
        const std::vector<Ref<AsteroidType>>& types = seedSettings.worldGeneratorSettings->AsteroidTypes;
        if (!types.empty()) sector->asteroidType = types[Random::Range(0, static_cast<int>(types.size()))];
    }
    // A chosen sector becomes the only prefab on offer, which leaves the creator no other to pick.
    const std::vector<Ref<Sector>> prefabs = chosen ? std::vector<Ref<Sector>>{chosen} : sectorSettings->SectorPrefabs;
    SectorCreator::CreateSectorsAndWormholes({}, {sector}, *world.GetEngine(), prefabs, *sectorSettings->JumpGatePrefab,
                                             sectorSettings->SectorMapPositionScaleFudge,
                                             *sectorSettings->sectorLightingSettings);
}

SectorType SkirmishUniverseGeneratorSeeder::GetRandomSectorType(WorldBase& world) const {
    // Two separate draws, so the features are independent. At the default chances of 0.5, draws of
    // 0.3 and 0.7 give a planet without asteroids, 0.3 and 0.2 give both, and 0.7 and 0.9 leave
    // the type Unspecified.
    const double planet = world.SeederRandom.NextDouble();
    const double asteroid = world.SeederRandom.NextDouble();
    SectorType type = SectorType::Unspecified;
    if (planet < Settings->ChanceOfPlanetSector) type |= SectorType::Planet;
    if (asteroid < Settings->ChanceOfAsteroidSector) type |= SectorType::Asteroid;
    return type;
}

void NpcsAutoPilotShips::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Npcs taking control of ships...");
    for (const Ref<Sector>& sector : world.GetEngine()->GetSectors()) {
        for (const Ref<Unit>& ship : std::vector(sector->GetUnitsByType(UnitType::Ship))) {
            const Ref<UnitComponentHolder> holder = ship->GetComponents();
            // The crew has to be tested for emptiness here because front() below is undefined on
            // an empty list. Ships that already have a pilot keep that person.
            if (!holder || holder->GetPilotPerson() || !ship->GetUnitClass() || !ship->GetUnitClass()->IsPilottable ||
                holder->GetCrew().empty())
                continue;
            holder->SetPilotPerson(holder->GetCrew().front());
        }
    }
}

// Does no seeding: a set-up that still lists this layer gets an error in the log, and the world is
// left as it is.
void ScenarioOptionsSeeder::SeedLayer(WorldBase&) { Log::Error("This component is obsolete"); }
