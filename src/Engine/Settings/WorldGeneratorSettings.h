/*
 * Holds tuning values for the generator: counts, distances, angles and spreads, along with
 * references to sector type settings and asteroid types.
 */
#pragma once

#include "Platform/Scene/Component.h"

// A forward declaration is enough to name the reference type; code that reads an asteroid type
// needs its header.
class AsteroidType;
class WorldPopulatorSectorTypeSettings;

// Steers the generation of a universe's sector graph.
class WorldGeneratorSettings : public Component {
    COMPONENT(WorldGeneratorSettings, Component)

public:
    float LineOvershootDistance = 60;
    Ref<WorldPopulatorSectorTypeSettings> SectorTypeSettings;
    int SeedValue = -1;
    bool SnapNodesEnabled = true;
    int MinNumScenes = 8;
    int MaxNumScenes = 10;
    float Snakiness = 0.2f;
    // The two defaults lie a quarter to either side of 1.
    float MinGateDistanceMultiplier = 0.75f;
    float MaxGateDistanceMultiplier = 1.25f;
    int MaxConnections = 4;
    float MinAngleBetweenGates = 22.5f;
    float MinDistanceBetweenSectors = 100;
    float MaxDistanceBetweenSectors = 150;
    float MinSectorSnapRadius = 75;
    float MaxSectorSnapRadius = 130;
    float MinSectorDistance = 10;
    std::vector<Ref<AsteroidType>> AsteroidTypes;
    float AsteroidTypeWeightRandomness = 0.2f;
};
