#pragma once

#include <optional>

#include "Engine/WorldSeeding/WorldSeederLayer.h"
#include "Math/Vector.h"

class Sector;
class Unit;
class UnitClass;

// How many unstable wormholes a new universe has, where they lie and how they are named.
class UnstableWormholeSeederSettings : public Component {
    COMPONENT(UnstableWormholeSeederSettings, Component)

public:
    float UnstableWormholeToSectorRatio = 0.2f;
    Ref<UnitClass> WormholeUnitClass;
    float MinGateDistanceMultiplier = 1.1f;  // in gate distances from the centre
    float MaxGateDistanceMultiplier = 1.5f;
    float MinDistanceFromOtherWormholesAndStations = 800;
    int MinDesignationRandomValue = 156;
    int MaxDesignationRandomValue = 804;
    float ProbabilityOfGreekAlphabetSuffix = 0.7f;
};

// Places single gates whose destination keeps changing, preferably in the far sectors of a new universe.
class UnstableWormholeSeeder : public Component, public ISeedingLayer {
    COMPONENT(UnstableWormholeSeeder, Component)

public:
    struct SectorScore {
        Ref<Sector> sector;
        float Weight = 0;
    };

    Ref<UnstableWormholeSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    void CreateWormholes(int count, WorldBase& world);
    static bool CanGenerateUnstableWormholeInSector(const Sector& sector);
    static SectorScore ScoreSector(Sector& sector);
    Ref<Sector> FindSectorForWormhole();
    std::optional<Vector3> GetLocalPositionForWormhole(Sector& sector, const WorldBase& world) const;
    static Ref<Unit> CreateWormhole(Sector& sector, Vector3 sectorPosition, UnitClass& unitClass);

private:
    std::vector<SectorScore> scores;
};
