/*
 * Two seeding layers that work on the sectors already in the engine. One asks the engine to
 * refresh their content types; the other renames them one by one through the sector namer, falling
 * back to a numbered name when none can be made.
 */
#include "Engine/WorldSeeding/SectorContentSeeding.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/WorldGeneration/SectorNamer.h"
#include "Platform/Text/Format.h"
#include "Utils/LogWrapper.h"

DESCRIBE(RefreshSectorContentTypeSeeder) {}
DESCRIBE(RenameSectorsSeeder) {}

void RefreshSectorContentTypeSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Refreshing sector content...");
    world.GetEngine()->RefreshSectorContentType();
}

void RenameSectorsSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Renaming sectors");
    // Loops over a copy of the sector list, so the loop doesn't depend on the engine's own list
    // staying unchanged.
    for (const Ref<Sector>& sector : std::vector(world.GetEngine()->GetSectors())) NameSectorForEngine(world, *sector);
}

void RenameSectorsSeeder::NameSectorForEngine(WorldBase& world, Sector& sector) {
    std::set<std::string> names;
    // Rebuilt for each sector, so the set holds the new names of the sectors already done as well
    // as the old names of those still waiting, this sector's own included.
    for (const Ref<Sector>& other : world.GetEngine()->GetSectors()) names.insert(other->Name);
    sector.Name = NameSector(world, names);
}

std::string RenameSectorsSeeder::NameSector(WorldBase& world, const std::set<std::string>& existingNames) {
    const Ref<SectorNamer> namer = GameController::Instance()->sectorNamer;
    std::string name;
    if (namer && namer->TryGenerateName(&existingNames, 20, namer->PrefixProbability, namer->NumberPosfixProbability,
                                        world.SeederRandom, name))
        return name;
    Log::Error("Could not generate name for new sector");
    return Format("Unknown {0}", Random::Range(101, 873));
}
