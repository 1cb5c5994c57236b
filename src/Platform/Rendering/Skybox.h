#pragma once

#include "Platform/Scene/Component.h"

class Texture;

// The sky behind a camera that clears to Sky. Whatever is on the PaintedLayers is painted onto it, as seen from the
// world's origin, and painted again only when those renderers change; any number of nebulas then costs nothing.
class Skybox : public Component {
    COMPONENT(Skybox, Component)

public:
    Colour BaseColour = Colour::Black;
    LayerMask PaintedLayers;
};

// The fixed stars of the sky, a tiling picture on each face of a cube. Changes show once UpdateMaterial is called.
class StarField : public Component {
    COMPONENT(StarField, Component)

public:
    struct Look {
        Ref<Texture> Stars;
        float Intensity = 0;
    };

    Ref<Texture> StarsTexture;
    float StarsIntensity = 1;
    float Tiling = 2;

    void UpdateMaterial() { shown = {StarsTexture, StarsIntensity}; }
    const Look& GetShown() const { return shown; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Look shown;
};
