#pragma once

#include "Platform/Scene/Component.h"

// Scrolls the texture of the renderer beside it.
class TranslateTextureOffset : public Component {
    COMPONENT(TranslateTextureOffset, Component)

public:
    Vector2 ScrollRate;
    bool UseRealTime = false;

protected:
    void OnUpdate() override;
};
