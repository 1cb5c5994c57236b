#pragma once

#include "Platform/Scene/Component.h"

class Texture;

// Draws a picture over the interface. Its object's local position and scale are its rectangle, in pixels.
class SimpleTexture : public Component {
    COMPONENT(SimpleTexture, Component)

public:
    Ref<Texture> texture;
    Colour Color = Colour::White;

protected:
    void OnUpdate() override;
};
