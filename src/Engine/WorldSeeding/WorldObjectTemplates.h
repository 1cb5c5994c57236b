#pragma once

#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/WorldSeeding/WorldSeederLayer.h"
#include "Math/Vector.h"

class Faction;
class Sector;

// What a placed group of world objects brought with it.
struct WorldObjectTemplateInitializerResult {
    std::vector<Ref<Faction>> Factions;  // in the template's order
};

// Puts one copy of an authored group of world objects (factions, fleets, units, people, pilots and orders, wired
// to each other) into a sector of a new universe, and brings each to life in the order the world needs.
namespace WorldObjectTemplateInitializer {

// The offset is not turned by the sector's rotation.
WorldObjectTemplateInitializerResult InitObjectsInSector(const SceneObject& objectTemplate, Sector& sector,
                                                         Vector3 sectorPosition, Quaternion rotation);

}  // namespace WorldObjectTemplateInitializer

enum class WorldObjectTemplateSeederSectorParams_PositionType { Gate = 0, Bounds = 1, Gutter = 2 };
ENUM_NAMES(WorldObjectTemplateSeederSectorParams_PositionType, Gate, Bounds, Gutter)

class WorldObjectTemplateSeedParams : public Component {
    COMPONENT(WorldObjectTemplateSeedParams, Component)

public:
    bool DontSpawnWhenFactionSeedingDisabled = false;
    bool DiscoverOtherFactions = false;          // not offered
    bool SeedOpinionsWithOtherFactions = false;  // not offered
};

// Which sector, and where in it, a template goes.
class WorldObjectTemplateSeederSectorParams : public Component {
    COMPONENT(WorldObjectTemplateSeederSectorParams, Component)

public:
    static constexpr int MaxSectorPositionFindIterations = 8;

    float MinDistanceMultiplier = 0;
    float MaxDistanceMultiplier = 0.8f;
    WorldObjectTemplateSeederSectorParams_PositionType DistanceType =
        WorldObjectTemplateSeederSectorParams_PositionType::Gate;
    float MinSectorSecurity = 0;
    float MaxSectorSecurity = 1;
    ::SecurityTypePreference SecurityTypePreference = ::SecurityTypePreference::None;
    float SecurityTypePreferenceMultiplier = 0.2f;
    float BorderSectorPreference = 0;  // 0 or less: the first sector of the security band
    float RequiredDeploymentRadius = 0;

    bool GetSectorAndPosition(float templateRadius, Ref<Sector>& sector, Vector3& sectorPosition) const;
    Ref<Sector> GetSector() const;
    std::optional<Vector3> GetSectorPositionOrNull(float templateRadius, Sector& sector) const;
    Vector3 GetSectorPositionFromParams(const Sector& sector) const;
    float GetSectorScore(const Sector& sector) const;
    float GetScoreBasedOnAdjustedSecurityType(const Sector& sector) const;
};

// A layer that drops one authored group of world objects into a suitable sector of a new universe.
class WorldObjectTemplateSeeder : public Component, public ISeedingLayer {
    COMPONENT(WorldObjectTemplateSeeder, Component)

public:
    Ref<SceneObject> Template;
    Ref<WorldObjectTemplateSeedParams> SeedParams;
    Ref<WorldObjectTemplateSeederSectorParams> SectorParams;

    void SeedLayer(WorldBase& world) override;
    static float GetRadius(const SceneObject& objectTemplate);
};
