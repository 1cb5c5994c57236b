#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnit;
class Renderer;

// Fades the renderers below it out when the camera is far off, or, if Inverse, when it is near.
class ActiveUnitFadeOutMeshController : public Component {
    COMPONENT(ActiveUnitFadeOutMeshController, Component)

public:
    float UpperDistance = 300;
    float LowerDistance = 280;
    float FadeOutRate = 1;  // alpha a second
    float FadeInRate = 1;
    bool Inverse = false;
    bool RecalculateUnitDistanceInUpdate = true;
    bool UseRealTime = true;
    Colour OriginalColor = Colour::White;

    void Apply(bool immediate);

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Ref<ActiveUnit> activeUnit;
    std::vector<Ref<Renderer>> fadeOutMeshes;
};
