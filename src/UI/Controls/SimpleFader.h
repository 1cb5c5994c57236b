#pragma once

#include "Platform/Scene/Component.h"

class Texture;

// Covers the whole screen with a texture, holds it, and then blends its colour: the intro and scene transition fades.
class SimpleFader : public Component {
    COMPONENT(SimpleFader, Component)

public:
    enum class FadeState { Inactive = 0, Showing = 1, Fading = 2, Faded = 3 };

    Ref<::Texture> Texture;
    Colour StartColor{1, 1, 1, 1};
    Colour EndColor{0, 0, 0, 1};
    float WaitDuration = 2;
    float FadeDuration = 2;
    bool UseRealTime = true;
    bool PlayOnAwake = false;
    bool DestroyOnComplete = false;
    Event<SimpleFader&> FadeComplete;

    FadeState GetState() const { return state; }
    void SetState(FadeState value);
    void StartFade() { SetState(FadeState::Showing); }
    void OnFadeComplete();

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    FadeState state = FadeState::Inactive;
    float elapsedTime = 0;
};
