#pragma once

#include "Platform/Scene/Component.h"

class WorldBase;

// What a seeding component offers: it builds its share of a new universe from its block of the seed settings, and
// may rely on everything that the layers before it made.
class ISeedingLayer {
public:
    virtual ~ISeedingLayer() = default;
    virtual void SeedLayer(WorldBase& world) = 0;
};

// Marks one layer of the seeding pipeline. Its object carries the seeding components that the layer runs; an
// inactive object is a layer switched off.
class WorldSeederLayer : public Component {
    COMPONENT(WorldSeederLayer, Component)

public:
    void Seed(WorldBase& world);  // every seeding component on this object, in order
};
