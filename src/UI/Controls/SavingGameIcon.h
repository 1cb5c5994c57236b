#pragma once

#include "Platform/Scene/Component.h"

class Image;

// Shows for a moment that the game is being saved: a white icon that pulses between two strengths.
class SavingGameIcon : public Component {
    COMPONENT(SavingGameIcon, Component)

public:
    Ref<::Image> Image;
    float FlashRate = 2;  // radians per real second
    float MinAlpha = 0.2f;
    float MaxAlpha = 0.8f;
    float Duration = 2;  // real seconds

    void Activate();
    float GetAlphaAt(float secondsSinceActivation) const;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    float enabledRealTime = 0;
};
