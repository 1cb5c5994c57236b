#pragma once

#include "Platform/Scene/Component.h"

class Texture;

// Whether a faded texture keeps its own size or fills the screen.
enum class TextureStretchMode { OriginalSize = 0, FitScreen = 1 };
ENUM_NAMES(TextureStretchMode, OriginalSize, FitScreen)

// Blends a texture in over the screen on game time, holds it, and reports the end.
class Fader : public Component {
    COMPONENT(Fader, Component)

public:
    enum class SplashState { NotStarted = 0, Started = 1, Finished = 2 };

    Ref<::Texture> Texture;
    TextureStretchMode StretchMode = TextureStretchMode::OriginalSize;
    Colour InitialColor{1, 1, 1, 0};
    Colour EndColor{1, 1, 1, 1};
    float FadeDuration = 1;
    float WaitTime = 1;
    bool StartAnimOnInitialise = true;
    Event<Fader&> Finished;

    SplashState GetState() const { return state; }
    void SetState(SplashState value);
    void StartAnimation() { SetState(SplashState::Started); }
    void FinishAnimation() { SetState(SplashState::Finished); }

protected:
    virtual void OnUpdating() {}
    virtual void OnFinished() {}

    void OnStarted() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    SplashState state = SplashState::NotStarted;
    float stateChangeTime = 0;
};
