/*
 * Runs a texture fade as a small state machine: entering a state records the time, and both the
 * drawing and the end of the fade are measured from that moment. Updates decide when the fade is
 * over, while late updates draw it as long as it is started.
 */
#include "UI/Controls/Fader.h"

#include "Platform/Rendering/Screen.h"
#include "Platform/Rendering/Texture.h"
#include "Platform/Widgets/Overlay.h"

DESCRIBE(Fader) {
    schema.Fields(FIELD(Texture), FIELD(StretchMode), FIELD(InitialColor), FIELD(EndColor), FIELD(FadeDuration),
                  FIELD(WaitTime), FIELD(StartAnimOnInitialise));
}

// State and time are stored before the callbacks run, so a handler of Finished can start the fade
// again without its new state being overwritten.
void Fader::SetState(SplashState value) {
    state = value;
    stateChangeTime = Time::Now();
    if (state != SplashState::Finished) return;
    OnFinished();
    Finished(*this);
}

void Fader::OnStarted() {
    if (StartAnimOnInitialise) StartAnimation();
}

void Fader::OnUpdate() {
    OnUpdating();
    // The hold follows the blend: with both times at 1, the fade ends once more than 2 seconds
    // have passed.
    if (state == SplashState::Started && Time::Now() - stateChangeTime > FadeDuration + WaitTime) FinishAnimation();
}

void Fader::OnLateUpdate() {
    if (state != SplashState::Started || !Texture) return;
    const Vector2 size = StretchMode == TextureStretchMode::FitScreen ? Screen::GetSize() : Texture->GetSize();
    // Centres the texture: 200 wide on a screen of 800, it starts at 300. A texture larger than
    // the screen gets a negative corner and is cut evenly on both sides.
    const Vector2 corner = (Screen::GetSize() - size) / 2.f;
    Overlay::DrawTexture(Rect::FromCorners(corner, corner + size), Texture,
                         Lerp(InitialColor, EndColor, (Time::Now() - stateChangeTime) / FadeDuration));
}
