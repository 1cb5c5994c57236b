#pragma once

#include "Platform/Scene/Component.h"

class Sector;
class Unit;

// Refills mined-out asteroid fields over time: one sector is looked at every 15 seconds, and a sector whose cooldown
// has passed gets at most one asteroid in a field that holds fewer than a new one would.
class AsteroidRespawner {
public:
    void Update();
    static void RespawnInSector(Sector& sector);
    static void RespawnInAsteroidCluster(Unit& cluster);
    static bool AsteroidClusterNeedsNewAsteroids(Unit& cluster);
    static void SpawnAsteroidInAsteroidCluster(Unit& cluster);

private:
    float nextCheckSectorTime = 0;  // engine frame clock
    int lastCheckSectorIndex = -1;
};
