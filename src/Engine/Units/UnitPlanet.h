#pragma once

#include "Platform/Scene/Component.h"

class Sprite;
class Unit;

// A planet or moon in a sector's backdrop.
class UnitPlanet : public Component {
    COMPONENT(UnitPlanet, Component)

public:
    Vector3 Rotation;  // its spin
    float RotationRateMultiplier = 1;

    bool IsMoon() const;
};

// Marks a planet unit as the moon of another.
class Moon : public Component {
    COMPONENT(Moon, Component)

public:
    Ref<Unit> OrbitingAroundUnit;
    Vector3 OffsetFromPlanet;
};

// A kind of planet, as the interface shows it.
class PlanetClass : public Component {
    COMPONENT(PlanetClass, Component)

public:
    Ref<Sprite> PlanetSprite;
};
