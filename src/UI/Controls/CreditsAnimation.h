#pragma once

#include "Platform/Scene/Component.h"

class AudioSource;
struct EngineKVO;

// The player's credits as they are displayed: a number that runs towards the real one in shrinking steps.
class CreditsAnimation : public Component {
    COMPONENT(CreditsAnimation, Component)

public:
    bool AllowCreditBeepAudio = false;  // until the running animation ends
    float CreditsAnimMinLerp = 0.1f;    // the share of the remaining difference that a step covers
    float CreditsAnimMaxLerp = 0.2f;
    int CreditsAnimMinMovement = 50;
    float TimeBetweenCreditLabelAnimUpdate = 0.05f;  // real seconds
    Ref<AudioSource> CreditsUpAudioSource;
    Ref<AudioSource> CreditsDownAudioSource;

    int GetAnimatedValue() const { return animatedValue; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

private:
    void JumpToCredits(EngineKVO& engine);
    void StepTowards(int credits);

    int animatedValue = -1;
    bool isAnimatingPlayerCredits = false;
    float nextCreditsLabelAnimUpdate = 0;
};
