#pragma once

#include "Platform/Scene/Component.h"

class AsteroidType;
class Unit;

// Marks a unit as a whole field of asteroids.
class AsteroidCluster : public Component {
    COMPONENT(AsteroidCluster, Component)

public:
    Ref<AsteroidType> asteroidType;

    Ref<Unit> GetUnit() const;
    void SetUnit(Ref<Unit> value) { unit = value; }

private:
    Ref<Unit> unit;
};
