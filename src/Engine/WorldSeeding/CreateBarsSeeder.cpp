/*
 * Founds small factions that each get a home sector, credits, one station and a leader, some under
 * a prepared name and with a ship of their own. SeedLayer works out how many to make and finds
 * each a home, then SeedFaction creates the faction and lets its AI choose the station. Credits
 * have to be set before that choice, because the AI picks against the faction's balance. One
 * shrinking list of prepared names is passed by reference through all the calls, so no entry is
 * handed out twice. A failure is logged and ends work on that faction only.
 */
#include "Engine/WorldSeeding/CreateBarsSeeder.h"

#include <cmath>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/StationBuilding/FactionStationBuilder.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Engine/WorldPopulation/FactionSpawnerSpawnType.h"
#include "Engine/WorldSeeding/FactionSeeding.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/LogWrapper.h"

DESCRIBE_RECORD(CreateBarCustomName) { schema.Fields(FIELD(FactionName), FIELD(PersonName), FIELD(IsMale)); }
DESCRIBE(CreateBarsSeederSettings) { schema.Fields(FIELD(CustomNames), REQUIRED(FactionSpawnType)); }
DESCRIBE(CreateBarsSeeder) {}

void CreateBarsSeeder::SeedLayer(WorldBase& world) {
    const Ref<WorldSeedSettings> seedSettings = world.Seeder->Settings;
    const Ref<FactionSeederSettings> factionSettings =
        seedSettings ? seedSettings->factionSeederSettings : Ref<FactionSeederSettings>();
    // A world without these faction settings, or with non-bandit factions switched off, is a
    // normal case, so this leaves without an error.
    if (!factionSettings || !factionSettings->SeedNonBanditFactions) return;
    LogWrapper::Trace("Seeding bars...");
    Settings = seedSettings->createBarsSeederSettings;
    if (!Settings || !Settings->FactionSpawnType)
        return Log::Error("{0}: the seed settings have no bar settings", GetObject().GetName());
    FactionSpawnerSpawnType& spawnType = *Settings->FactionSpawnType;
    // Rounded up, so a small share still yields a bar: a multiplier of 0.5 on 3 required factions
    // gives 1.5 and so 2 bars. A product of zero gives none.
    const int count = static_cast<int>(std::ceil(
        spawnType.SeedCountMultiplier * static_cast<float>(FactionSpawner::GetRequiredFactionCountOfType(spawnType))));
    // Works on a copy, since SeedFaction erases the names it uses and the settings must keep their
    // full list.
    std::vector<CreateBarCustomName> specialNames = Settings->CustomNames;
    for (int i = 0; i < count; ++i) {
        const Ref<Sector> home = spawnType.TypeInfo ? FactionSpawner::GetBestHomeSectorForNewFactionType(
                                                          *spawnType.TypeInfo, !spawnType.IsFreelancer())
                                                    : Ref<Sector>();
        // The turn is lost, not repeated, so the world can end up with fewer bars than counted.
        if (!home) {
            Log::Error("Couldn't find home sector for new bar owner faction");
            continue;
        }
        SeedFaction(spawnType, *home, factionSettings->GetNonBanditCreditsPower(1), specialNames);
    }
}

Ref<Faction> CreateBarsSeeder::SeedFaction(FactionSpawnerSpawnType& spawnType, Sector& homeSector, float wealthPower,
                                           std::vector<CreateBarCustomName>& specialNames) {
    const Ref<Faction> faction = FactionSpawner::CreateFactionAndAI(spawnType);
    if (!faction) return {};
    std::optional<CreateBarCustomName> custom;
    // Each faction has an even chance of a prepared name while some remain, so names may be left
    // over at the end. With an empty list the generated name is the only choice.
    if (!specialNames.empty() && Random::Value() < 0.5f) {
        // The index is used directly, so the upper bound must be exclusive: three names may give
        // 0, 1 or 2.
        const int index = Random::Range(0, static_cast<int>(specialNames.size()));
        // Copied out before the erase, which would leave a reference into the list dangling.
        custom = specialNames[index];
        specialNames.erase(specialNames.begin() + index);
        faction->Name = custom->FactionName;
        faction->ShortName = custom->FactionName;
    } else {
        FactionSpawner::AssignNewFactionName(spawnType, *faction);
    }
    faction->WasSeeded = true;
    faction->ChangeHomeSector(homeSector);
    faction->SpawnType = spawnType;
    FactionSeeder::SetFactionCredits(*faction, spawnType, wealthPower, spawnType.MinSeedCredits,
                                     spawnType.MaxSeedCredits);

    const Ref<FactionAIBase> ai = faction->GetFactionAI();
    const std::optional<WorldStationSeeder::StationBuild> build =
        ai ? ai->GetStationBuilder().GetNextStationBuild(faction->GetCredits(), false)
           : std::optional<WorldStationSeeder::StationBuild>();
    // A faction without an AI also ends here with no build, which is why the AI pointer is used
    // unchecked from here on. The faction itself stays in the world and is still returned.
    if (!build) {
        Log::Error("Couldn't create bar for new faction ({0})", faction->Name);
        return faction;
    }
    ai->SetLastBuiltUnitTimeToCurrent();
    const Ref<Unit> station = FactionStationBuilder::BuildStation(*build, true, false);
    if (!station) {
        Log::Error("Couldn't create bar for new faction ({0})", faction->Name);
        return faction;
    }
    station->SetFaction(*faction);
    // This person is the leader for now, placed in the station. A bar with a prepared name
    // replaces them below if its pilot can be made.
    Ref<Person> leader = ai->SpawnAndInitialisePerson(ai->GetPilotPrefab());
    if (leader) leader->SetCurrentUnit(station);

    // Only bars with a prepared name get a ship, drawn from the usable classes that can trade and
    // are not barebones.
    if (custom) {
        std::vector<Ref<UnitClass>> traders;
        for (const Ref<UnitClass>& unitClass : EngineKVO::Instance()->GetUnitClasses())
            if (unitClass && unitClass->IsUsable && !unitClass->IsBarebonesShip() &&
                unitClass->HasStrategy(FactionStrategy::Trade))
                traders.push_back(unitClass);
        const Ref<UnitClass> shipClass = CollectionExtensions::GetRandom(traders);
        if (!shipClass || !shipClass->UnitPrefab || !station->GetSector()) {
            Log::Error("Couldn't create custom unit for new bar faction ({0})", faction->Name);
            return faction;
        }
        const Vector3 direction = Maths::RandomXZDirection();
        // Aims at a spot 200 to 400 from the station on the XZ plane, which the finder may then
        // move to avoid overlaps.
        const Vector3 wanted = station->GetSectorPosition() + direction * Random::Range(200.0f, 400.0f);
        Sector& sector = *station->GetSector();
        const Vector3 position = PhysicsNonOverlappingPositionFinder::FindSectorPosition(
            sector, wanted, 50, GameController::Instance()->StaticNonOverlappingMask, 4);
        const Ref<Unit> ship =
            WorldHelper::SpawnUnitAndInstallComponents(*shipClass->UnitPrefab, sector, position, true, false);
        if (ship) {
            ship->SetFaction(*faction);
            const Ref<NpcPilot> pilot = ai->SpawnAndInitialiseNpcPilot(ai->GetPilotPrefab(), ship);
            // The pilot takes over as leader only when there really is a person behind it;
            // otherwise the one in the station remains. The name is refreshed last so that it
            // works from the new values.
            if (const Ref<Person> person = pilot ? pilot->GetPerson() : Ref<Person>()) {
                person->IsMale = custom->IsMale;
                person->CustomName = custom->PersonName;
                person->RefreshName();
                leader = person;
            }
        }
    }
    if (leader) faction->SetLeaderPerson(leader);
    return faction;
}
