/*
 * Steps through its states by a clock: StartFade enters Showing, OnUpdate moves on to Fading and
 * Faded as the durations run out, and OnLateUpdate draws the texture during the first two.
 */
#include "UI/Controls/SimpleFader.h"

#include "Platform/Rendering/Screen.h"
#include "Platform/Rendering/Texture.h"
#include "Platform/Widgets/Overlay.h"

DESCRIBE(SimpleFader) {
    schema.Fields(FIELD(Texture), FIELD(StartColor), FIELD(EndColor), FIELD(WaitDuration), FIELD(FadeDuration),
                  FIELD(UseRealTime), FIELD(PlayOnAwake), FIELD(DestroyOnComplete));
}

void SimpleFader::SetState(FadeState value) {
    state = value;
    // Each state counts from zero, so time past the end of the wait is not carried into the fade.
    elapsedTime = 0;
}

void SimpleFader::OnFadeComplete() {
    SetState(FadeState::Faded);
    // Subscribers already see Faded, and run before the object is destroyed.
    FadeComplete(*this);
    if (DestroyOnComplete) Destroy(GetObject());
}

void SimpleFader::OnCreated() {
    if (PlayOnAwake) StartFade();
}

void SimpleFader::OnUpdate() {
    elapsedTime += UseRealTime ? Time::RealDelta() : Time::Delta();
    if (state == FadeState::Showing && elapsedTime > WaitDuration)
        SetState(FadeState::Fading);
    else if (state == FadeState::Fading && elapsedTime > FadeDuration)
        OnFadeComplete();
}

void SimpleFader::OnLateUpdate() {
    if (state != FadeState::Showing && state != FadeState::Fading) return;
    // With FadeDuration 2, half a second of fading gives 0.25.
    const float progress = state == FadeState::Fading ? InverseLerp(0, FadeDuration, elapsedTime) : 0;
    Overlay::DrawTexture(Rect::FromCorners({}, Screen::GetSize()), Texture, Lerp(StartColor, EndColor, progress));
}
