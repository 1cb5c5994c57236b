#pragma once

#include "Platform/Scene/Component.h"

class MeshRenderer;
class Moon;
class Unit;
class UnitPlanet;

// Planets, their clouds and their moons move by the scenario's clock alone, so a loaded game shows them in place.

// Spins a planet about its tilted axis.
class ActiveUnitPlanet : public Component {
    COMPONENT(ActiveUnitPlanet, Component)

public:
    Ref<MeshRenderer> AtmoshphereRenderer;
    Ref<SceneObject> TransformTarget;
    Vector3 BaseRotation;
    float PlanetRotation = 0.25f;  // degrees a second

    void Rotate();

protected:
    void OnCreated() override;
    void OnPhysicsStep() override { Rotate(); }

private:
    Ref<UnitPlanet> planetUnit;
};

class ActiveUnitPlanetClouds : public Component {
    COMPONENT(ActiveUnitPlanetClouds, Component)

public:
    Ref<SceneObject> TransformTarget;
    Vector3 BaseRotation;
    float CloudRotateRateMultiplier = 1;  // degrees a second

protected:
    void OnUpdate() override;
};

// Carries a moon around its planet.
class ActiveUnitMoon : public Component {
    COMPONENT(ActiveUnitMoon, Component)

public:
    float OrbitsPerSeconds = 0.00025f;

    void Init();
    void Reposition();
    Ref<Unit> GetOrbitUnit() const;

protected:
    void OnPhysicsStep() override { Reposition(); }

private:
    Ref<Unit> unit;
    Ref<Moon> moon;
};
