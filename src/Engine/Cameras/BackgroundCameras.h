#pragma once

#include "Platform/Scene/Component.h"

class Renderer;

// The camera that draws the sky, and the veil that a gas cloud puts over it.
class SkyboxCamera : public Component {
    COMPONENT(SkyboxCamera, Component)

public:
    Ref<Renderer> SkyOverlayRenderer;

    void SetSkyOverlayColor(Colour colour);
};

// The camera that draws the planets. They keep the sector's own light while the viewer is in a gas cloud.
class PlanetCamera : public Component {
    COMPONENT(PlanetCamera, Component)

public:
    bool ForceSectorAmbientLighting = true;

protected:
    void OnCreated() override;

private:
    void UseSectorLight();
    void RestoreLight();

    Colour revertAmbientLightColor = Colour::Black;
};

// Pushes the fog further out for the camera beside it.
class CameraExtendFog : public Component {
    COMPONENT(CameraExtendFog, Component)

public:
    float FogStartMultiplier = 4;
    float FogEndMultiplier = 4;

protected:
    void OnCreated() override;

private:
    void ExtendFog();
    void RestoreFog();

    float lastFogStart = 0;
    float lastFogEnd = 0;
};
