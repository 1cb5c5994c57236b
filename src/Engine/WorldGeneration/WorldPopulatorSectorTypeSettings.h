#pragma once

#include "Common/Units/SectorType.h"
#include "Platform/Scene/Component.h"

// The relative weight of one kind of sector in a generated universe.
class WorldPopulatorSectorType : public Component {
    COMPONENT(WorldPopulatorSectorType, Component)

public:
    SectorType sectorType = SectorType::Unspecified;
    float Weighting = 1;
};

// How often each type of sector is generated. The share of planet sectors is the weighting of the first planet entry
// over the sum of all weightings; likewise for asteroid sectors.
class WorldPopulatorSectorTypeSettings : public Component {
    COMPONENT(WorldPopulatorSectorTypeSettings, Component)

public:
    int MinNumberPlanetSectors = 1;
    int MinNumberAsteroidSectors = 1;
    std::vector<Ref<WorldPopulatorSectorType>> SectorTypes;

    float GetTotalWeighting() const;
    float GetWeighting(SectorType type) const;  // of the first entry of that type; 0 without one
};
