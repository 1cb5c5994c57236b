/*
 * Turns a universe blueprint into live sectors joined by wormholes. SeedLayer takes the blueprint
 * waiting in the GameController, or generates one, and passes its nodes to
 * CreateSectorsAndWormholes. That works in passes: check the connections, create the sectors with
 * a wormhole per connection, position the sectors, link the wormholes, then adjust the gates. Two
 * maps keyed by blueprint addresses carry the results from one pass to the next, so nodes and
 * connections must stay alive and in place until the end.
 */
#include "Engine/WorldGeneration/SectorCreator.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorPositioner.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Settings/WorldGeneratorSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldGeneration/WorldBlueprintGenerator.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Maths.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Strings.h"
#include "Utils/LogWrapper.h"

DESCRIBE(SectorLightingSettings) {
    schema.Fields(FIELD(SkyMinSaturation), FIELD(SkyMaxSaturation), FIELD(SkyMinValue), FIELD(SkyMaxValue),
                  FIELD(SkyMinExposure), FIELD(SkyMaxExposure), FIELD(SkyExposurePower), FIELD(SkyMinHue),
                  FIELD(SkyMaxHue));
}

DESCRIBE(CreateBlueprintSectorsSeederSettings) {
    schema.Fields(FIELD(SectorPrefabs), REQUIRED(JumpGatePrefab), FIELD(SectorMapPositionScaleFudge),
                  REQUIRED(sectorLightingSettings));
}

DESCRIBE(CreateBlueprintSectorsSeeder) { schema.Fields(FIELD(Settings)); }

void CreateBlueprintSectorsSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding sectors and wormholes...");
    // Replaces whatever Settings held before: the world's seeder decides.
    Settings = world.Seeder->Settings->createBlueprintSectorsSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no sector settings", GetObject().GetName());

    GameController& game = *GameController::Instance();
    std::shared_ptr<WorldBlueprint> blueprint = game.WorldBlueprintToGenerate;
    if (!blueprint) {
        const Ref<WorldGeneratorSettings> generatorSettings = world.Seeder->Settings->worldGeneratorSettings;
        if (!generatorSettings)
            return Log::Error("{0}: the seed settings have no universe generator settings", GetObject().GetName());
        // An unseeded universe follows the game's seed, so that a retry or a replay builds the same one.
        std::optional<int> seed;
        // Only a negative SeedValue draws a seed here. Otherwise the optional stays empty and the
        // generator has the settings to go by.
        if (generatorSettings->SeedValue < 0) seed = Random::Range(0, MaxInt);
        blueprint = WorldBlueprintGenerator::Generate(*generatorSettings, &game.CustomSectorNames, {}, seed);
    }
    SectorCreator::CreateSectorsAndWormholes({}, blueprint->SectorNodes, *world.GetEngine(), Settings->SectorPrefabs,
                                             *Settings->JumpGatePrefab, Settings->SectorMapPositionScaleFudge,
                                             *Settings->sectorLightingSettings);
    // The waiting blueprint serves one seeding, and a later one without a new blueprint generates
    // its own. If creation throws, this line isn't reached and a waiting blueprint is kept.
    game.WorldBlueprintToGenerate.reset();
    world.GetEngine()->RefreshSectorDistancesFromUniverseCenter();
}

void SectorCreator::CreateSectorsAndWormholes(Ref<SceneObject> parent,
                                              const std::vector<std::shared_ptr<SectorBlueprint>>& sectors,
                                              EngineKVO& engine, const std::vector<Ref<Sector>>& sectorPrefabs,
                                              Unit& wormholePrefab, float mapPositionScale,
                                              const SectorLightingSettings& lighting) {
    // Nodes are matched by address and not by name, as in the maps below, so two nodes may share a
    // name. The check has its own pass because a bad connection found during creation would leave
    // finished sectors behind.
    for (const auto& sector : sectors) {
        for (const auto& connection : sector->Connections) {
            const bool known =
                std::ranges::any_of(sectors, [&](const auto& s) { return s.get() == connection->TargetSector; });
            if (!known)
                throw std::runtime_error(
                    Format("Node {0} has a connection pointing to a node that doesn't exist in the collection ({1})",
                           sector->Name, connection->TargetSector->Name));
        }
    }

    SectorMap sectorMap;
    WormholeMap wormholeMap;
    for (const auto& blueprint : sectors) {
        const Ref<Sector> sector = CreateSector(*blueprint, sectorPrefabs, mapPositionScale, lighting);
        if (parent) sector->GetObject().SetParent(parent);
        sectorMap[blueprint.get()] = sector;
        for (const auto& connection : blueprint->Connections)
            wormholeMap[connection.get()] = CreateWormhole(wormholePrefab, *sector);
    }

    // Works on the engine's sector list and not on the blueprint's, so sectors the engine already
    // had are included. The gate pass at the end does the same.
    SectorPositioner::PositionSectors(engine.GetSectors(), *GameSettings::Current().universeBoundsSettings);
    // Linking waits until every wormhole exists. If A and B connect to each other, A's wormhole
    // needs the one in B, which is created only when the first loop reaches B.
    for (const auto& blueprint : sectors) {
        for (const auto& connection : blueprint->Connections)
            LinkWormhole(sectorMap, wormholeMap, *blueprint, *connection);
    }
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        // Loops over a copy, so the loop stays valid if adjusting a gate changes the sector's unit
        // list.
        for (const Ref<Unit>& unit : std::vector(sector->GetUnitsByType(UnitType::Wormhole))) {
            if (const Ref<Wormhole> wormhole = unit->GetWormholeComponent()) wormhole->AutoTransformGate(true, true);
        }
    }
}

Ref<Sector> SectorCreator::CreateSector(const SectorBlueprint& blueprint, const std::vector<Ref<Sector>>& sectorPrefabs,
                                        float mapPositionScale, const SectorLightingSettings& lighting) {
    const Ref<Sector> prefab = GetSectorPrefab(sectorPrefabs);
    if (!prefab) throw std::runtime_error("No sector template to create a sector from");
    const Ref<Sector> sector = Instantiate(*prefab);
    // Must come before SetSectorLightDirectionFromSeed, which derives the light's angle from this
    // seed. The draws in this method share one random sequence, so adding or reordering them
    // changes what later draws yield.
    sector->RandomSeed = Random::Range(0, MaxInt);
    sector->Init();

    sector->MapPosition = blueprint.Position * mapPositionScale;
    sector->GateDistanceMultiplier = blueprint.GateDistanceMultiplier;
    sector->Description.clear();
    sector->SetBackgroundRotation(Quaternion{});
    sector->LightRotation = SetSectorLightDirectionFromSeed(*sector);
    sector->LightDirectionFudge = Random::Value();
    sector->sectorType = blueprint.sectorType;
    sector->asteroidType = blueprint.asteroidType;
    sector->SkyExposure =
        Maths::RandomFloatWithPower(lighting.SkyMinExposure, lighting.SkyMaxExposure, lighting.SkyExposurePower);
    sector->SkyTintColor = Random::ColourHsv(lighting.SkyMinHue, lighting.SkyMaxHue, lighting.SkyMinSaturation,
                                             lighting.SkyMaxSaturation, lighting.SkyMinValue, lighting.SkyMaxValue);
    // One draw serves all three channels, which keeps the ambient light colourless: 0 gives 0.03,
    // 0.5 gives 0.165 and 1 gives 0.3.
    const float grey = std::clamp(0.03f + 0.27f * Random::Value(), 0.03f, 0.3f);
    sector->AmbientLightColor = Colour{grey, grey, grey, 1};
    // With a blank blueprint name the sector keeps the name it has from its prefab or from Init.
    if (!Strings::IsBlank(blueprint.Name)) {
        sector->Name = blueprint.Name;
        sector->GetObject().SetName(blueprint.Name);
    }
    return sector;
}

Ref<Wormhole> SectorCreator::CreateWormhole(Unit& wormholePrefab, Sector& sector) {
    const Ref<Unit> unit = WorldHelper::SpawnUnitAndInstallComponents(wormholePrefab, sector, false, false);
    return unit ? unit->GetWormholeComponent() : Ref<Wormhole>();
}

// Looks in the target node for the first connection that leads back to this node and takes that
// connection's wormhole as the other end. Only this side is set; the opposite side is linked when
// the caller's loop reaches the other node. With no connection back, TargetGate is left as it was.
void SectorCreator::LinkWormhole(const SectorMap& sectors, const WormholeMap& wormholes, const SectorBlueprint& node,
                                 const SectorConnection& connection) {
    const SectorBlueprint& target = *connection.TargetSector;
    if (!sectors.contains(&target)) throw std::runtime_error(Format("No sector was created for {0}", target.Name));
    const Ref<Wormhole> wormhole = wormholes.at(&connection);
    for (const auto& back : target.Connections) {
        if (back->TargetSector != &node) continue;
        wormhole->TargetGate = wormholes.at(back.get());
        // Follows the assignment because it takes no argument and has to work from the wormhole's
        // own state.
        wormhole->UpdateActualTargetScene();
        return;
    }
}

Ref<Sector> SectorCreator::GetSectorPrefab(const std::vector<Ref<Sector>>& sectorPrefabs) {
    // An empty list falls back to the game's own prefab. If that is empty too, CreateSector
    // throws.
    if (sectorPrefabs.empty()) return GameSettings::Current().LoadGameScenePrefab;
    // Relies on Range excluding its upper bound: three prefabs give index 0, 1 or 2.
    return sectorPrefabs[Random::Range(0, static_cast<int>(sectorPrefabs.size()))];
}

// Returns the rotation and leaves storing it to the caller. Its own generator makes the result
// repeatable for a seed and leaves the shared random sequence untouched. A draw of 0.5 gives 30 +
// 19 = 49 degrees.
Quaternion SectorCreator::SetSectorLightDirectionFromSeed(Sector& sector) {
    RandomGenerator random(sector.RandomSeed);
    const float t = std::clamp(static_cast<float>(random.NextDouble()), 0.0f, 1.0f);
    return Euler(30 + 38 * t, 0, 0);
}
