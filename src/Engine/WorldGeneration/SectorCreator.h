#pragma once

#include <map>

#include "Engine/WorldGeneration/WorldBlueprint.h"
#include "Engine/WorldSeeding/WorldSeederLayer.h"
#include "Platform/Scene/Component.h"

class EngineKVO;
class Sector;
class Unit;
class Wormhole;

// The ranges from which each new sector's sky and light are drawn.
class SectorLightingSettings : public Component {
    COMPONENT(SectorLightingSettings, Component)

public:
    float SkyMinSaturation = 0.5f;
    float SkyMaxSaturation = 1;
    float SkyMinValue = 1;
    float SkyMaxValue = 1;
    float SkyMinExposure = 0.45f;
    float SkyMaxExposure = 1;
    float SkyExposurePower = 0.5f;
    float SkyMinHue = 0;
    float SkyMaxHue = 1;
};

class CreateBlueprintSectorsSeederSettings : public Component {
    COMPONENT(CreateBlueprintSectorsSeederSettings, Component)

public:
    std::vector<Ref<Sector>> SectorPrefabs;  // one is drawn for each sector
    Ref<Unit> JumpGatePrefab;
    float SectorMapPositionScaleFudge = 2;  // blueprint position to map position
    Ref<SectorLightingSettings> sectorLightingSettings;
};

// The layer that makes a universe real: one sector per blueprint sector and a pair of linked gates per connection.
// It takes the blueprint that the sandbox screen previewed, or generates one.
class CreateBlueprintSectorsSeeder : public Component, public ISeedingLayer {
    COMPONENT(CreateBlueprintSectorsSeeder, Component)

public:
    Ref<CreateBlueprintSectorsSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
};

// Creates the sectors and gates of a blueprint.
namespace SectorCreator {

using SectorMap = std::map<const SectorBlueprint*, Ref<Sector>>;
using WormholeMap = std::map<const SectorConnection*, Ref<Wormhole>>;

// Fails before it makes anything when a connection leads outside the list.
void CreateSectorsAndWormholes(Ref<SceneObject> parent, const std::vector<std::shared_ptr<SectorBlueprint>>& sectors,
                               EngineKVO& engine, const std::vector<Ref<Sector>>& sectorPrefabs, Unit& wormholePrefab,
                               float mapPositionScale, const SectorLightingSettings& lighting);
Ref<Sector> CreateSector(const SectorBlueprint& blueprint, const std::vector<Ref<Sector>>& sectorPrefabs,
                         float mapPositionScale, const SectorLightingSettings& lighting);
Ref<Wormhole> CreateWormhole(Unit& wormholePrefab, Sector& sector);
void LinkWormhole(const SectorMap& sectors, const WormholeMap& wormholes, const SectorBlueprint& node,
                  const SectorConnection& connection);
Ref<Sector> GetSectorPrefab(const std::vector<Ref<Sector>>& sectorPrefabs);
Quaternion SetSectorLightDirectionFromSeed(Sector& sector);  // 30 to 68 degrees down, by the sector's seed

}  // namespace SectorCreator
