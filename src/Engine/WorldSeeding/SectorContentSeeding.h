#pragma once

#include <set>

#include "Engine/WorldSeeding/WorldSeederLayer.h"

class Sector;

// Has every sector work out again what it holds, once the layers before it have filled it.
class RefreshSectorContentTypeSeeder : public Component, public ISeedingLayer {
    COMPONENT(RefreshSectorContentTypeSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
};

// Gives every sector a freshly made-up name, for scenes whose own names are to be replaced.
class RenameSectorsSeeder : public Component, public ISeedingLayer {
    COMPONENT(RenameSectorsSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
    void NameSectorForEngine(WorldBase& world, Sector& sector);
    static std::string NameSector(WorldBase& world, const std::set<std::string>& existingNames);
};
