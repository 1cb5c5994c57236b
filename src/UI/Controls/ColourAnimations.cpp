/*
 * Drives colour and alpha from elapsed time: most components advance a timer on update, turn it
 * into a progress value and write the blended colour to their widget. Several take the widget's
 * colour at creation as the full-strength value, so that colour must be set before then.
 * CloakImageComponent reuses the pulse of PulsingImage but runs it from Tick, according to the
 * cloak's state.
 */
#include "UI/Controls/ColourAnimations.h"

#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Systems/CloakState.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/Image.h"

DESCRIBE(FadeInWidget) { schema.Fields(FIELD(FadeRate)); }

void FadeInWidget::OnCreated() { initialColor = GetComponent<Graphic>()->GetColour(); }

void FadeInWidget::OnDisabled() {
    // Still active itself means that a parent or just this component was switched off, and then
    // the fade isn't rewound.
    if (GetObject().IsActiveSelf()) return;
    fadeProgress = 0;
    // Made transparent now, so the widget doesn't flash at full colour when it comes back.
    SetWidgetColor();
}

void FadeInWidget::OnUpdate() {
    if (fadeProgress >= 1) return;
    // FadeRate is the share gained per second: at 2, the fade takes half a second.
    fadeProgress += Time::RealDelta() * FadeRate;
    SetWidgetColor();
}

void FadeInWidget::SetWidgetColor() {
    GetComponent<Graphic>()->SetColour(Lerp(initialColor.WithAlpha(0), initialColor, fadeProgress));
}

DESCRIBE(GraphicColourLerp) {
    schema.Fields(FIELD(Graphic), FIELD(StartColor), FIELD(EndColor), FIELD(Duration), FIELD(IgnoreTimeScale),
                  FIELD(MultiplyInitialColor));
}

void GraphicColourLerp::OnCreated() {
    if (Graphic) initialColor = Graphic->GetColour();
}

void GraphicColourLerp::OnUpdate() {
    // SetElapsedTime stops at Duration, so after the blend each update writes the end colour
    // again.
    SetElapsedTime(elapsedTime + (IgnoreTimeScale ? Time::RealDelta() : Time::Delta()));
    UpdateColor();
}

void GraphicColourLerp::Reset() {
    elapsedTime = 0;
    UpdateColor();
}

void GraphicColourLerp::Complete() {
    elapsedTime = Duration;
    UpdateColor();
}

void GraphicColourLerp::UpdateColor() {
    if (Graphic) SetColor(*Graphic);
}

void GraphicColourLerp::SetColor(::Graphic& target) const {
    // White leaves the blend unchanged. With the initial colour multiplied in, a graphic that
    // began at alpha 0.5 ends at 0.5 under the default EndColor.
    target.SetColour(Lerp(StartColor, EndColor, GetProgress()) * (MultiplyInitialColor ? initialColor : Colour::White));
}

DESCRIBE(FlickerPanelsAlpha) {
    schema.Fields(FIELD(TargetPanels), FIELD(PanelDesiredAlpha), FIELD(MinTimeBeforeFlicker),
                  FIELD(MaxTimeBeforeFlicker), FIELD(MinFlickerAlpha), FIELD(MaxFlickerAlpha),
                  FIELD(MinAlphaRestoreRate), FIELD(MaxAlphaRestoreRate), FIELD(MinRestoreDelay),
                  FIELD(MaxRestoreDelay), FIELD(RestoreAlphaOnDisable));
}

void FlickerPanelsAlpha::OnUpdate() {
    // The flicker time starts at 0, so the first one comes at once. A due flicker takes precedence
    // over restoring and may cut a recovery short.
    if (Time::Now() > nextFlickerTime) {
        nextFlickerTime = Time::Now() + Random::Range(MinTimeBeforeFlicker, MaxTimeBeforeFlicker);
        ApplyFlicker();
    } else if (Time::Now() > nextRestoreTime) {
        RestorePanelsAlpha(currentAlphaRestoreRate * Time::Delta());
    }
}

void FlickerPanelsAlpha::OnDisabled() {
    if (RestoreAlphaOnDisable) SetPanelsAlpha(PanelDesiredAlpha);
}

void FlickerPanelsAlpha::ApplyFlicker() {
    // One value is drawn for the whole group, so the panels dim together.
    SetPanelsAlpha(Random::Range(MinFlickerAlpha, MaxFlickerAlpha));
    currentAlphaRestoreRate = Random::Range(MinAlphaRestoreRate, MaxAlphaRestoreRate);
    // Until this time passes the panels stay dim; then they gain the drawn rate in alpha per
    // second.
    nextRestoreTime = Time::Now() + Random::Range(MinRestoreDelay, MaxRestoreDelay);
}

void FlickerPanelsAlpha::SetPanelsAlpha(float alpha) {
    for (const Ref<CanvasGroup>& panel : TargetPanels)
        if (panel) panel->SetAlpha(alpha);
}

void FlickerPanelsAlpha::RestorePanelsAlpha(float delta) {
    // Works upwards only: a panel at or above the desired alpha is left alone.
    for (const Ref<CanvasGroup>& panel : TargetPanels)
        if (panel && panel->GetAlpha() < PanelDesiredAlpha) panel->SetAlpha(panel->GetAlpha() + delta);
}

// Image is marked as required, and the methods below use it without a null check.
DESCRIBE(PulsingImage) { schema.Fields(REQUIRED(Image), FIELD(Duration), FIELD(FadeDuration)); }

void PulsingImage::OnCreated() { startColor = Image->GetColour(); }

void PulsingImage::AnimateTime() {
    currentElapsedTime += Time::Delta();
    if (currentElapsedTime > Duration) currentElapsedTime = 0;
}

void PulsingImage::Pulse(bool fadesIn) {
    AnimateTime();
    const float progress = InverseLerp(0, FadeDuration, currentElapsedTime);
    // By default, 0.25 s into the cycle gives a progress of 0.5, so a start alpha of 0.8 shows as
    // 0.4 in either direction.
    Image->SetColour(startColor.WithAlpha(startColor.a * (fadesIn ? progress : 1 - progress)));
}

DESCRIBE(FadeImageInOut) { schema.Fields(FIELD(ForwardDirection)); }
DESCRIBE(CloakImageComponent) { schema.Fields(FIELD(DeactivateInsteadOfDisable)); }

void CloakImageComponent::OnCreated() {
    // The base records the start colour that Pulse later scales.
    PulsingImage::OnCreated();
    SetImageActive(previousCloakState.value_or(CloakState::Decloaked) != CloakState::Decloaked);
}

void CloakImageComponent::Tick() {
    const CloakState state = TargetCloakComponent ? TargetCloakComponent->GetState() : CloakState::Decloaked;
    // Stores the new state and compares the old one in one step. An empty previous state differs
    // from any state, so the first tick always sets the visibility.
    if (std::exchange(previousCloakState, state) != state) {
        SetImageActive(state != CloakState::Decloaked);
        // A finished cloak shows steadily at full alpha, whatever the last pulse left behind.
        if (state == CloakState::Cloaked) Image->SetAlpha(1);
        // Each new state starts its pulse from the beginning.
        currentElapsedTime = 0;
    }
    if (state == CloakState::Cloaking || state == CloakState::Decloaking) Pulse(state == CloakState::Cloaking);
}

void CloakImageComponent::ClearState() {
    SetImageActive(false);
    TargetCloakComponent = {};
    // Emptied rather than set to Decloaked, so the next Tick applies the state afresh.
    previousCloakState.reset();
    currentElapsedTime = 0;
}

void CloakImageComponent::SetImageActive(bool active) {
    if (DeactivateInsteadOfDisable)
        Image->GetObject().SetActive(active);
    else
        Image->SetEnabled(active);
}

DESCRIBE(SpriteSineColor) { schema.Fields(FIELD(from), FIELD(to), FIELD(Speed), FIELD(UseRealTime)); }

Colour SpriteSineColor::GetColor(const Colour& first, const Colour& second, float phase) {
    return Lerp(first, second, Maths::Sine01(phase));
}

// Used by both Reset and the update, so a reset colour lasts until the next update. An object
// without a graphic is skipped.
void SpriteSineColor::Show(const Colour& colour) {
    if (const Ref<Graphic> widget = GetComponent<Graphic>()) widget->SetColour(colour);
}
