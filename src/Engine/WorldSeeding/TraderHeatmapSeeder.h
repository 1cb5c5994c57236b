#pragma once

#include "Engine/WorldSeeding/WorldSeederLayer.h"

// Primes the trader heatmap with the civilian fleets of the universe as it stands.
class TraderHeatmapSeeder : public Component, public ISeedingLayer {
    COMPONENT(TraderHeatmapSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
    static void SeedHeatmap();
};
