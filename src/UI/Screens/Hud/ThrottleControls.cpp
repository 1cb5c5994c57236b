/*
 * Drives the HUD's throttle bar and its hold-to-turn button. On each update the bar copies the
 * engine's throttle to the thumb and the ship's speed to the fill; a moved thumb goes the other
 * way, from the slider's event through OnThumbMoved to the engine. Showing and fading form a small
 * state machine timed from the last SetState call, which OnUpdate advances when AutoHide is on.
 * The turn button adds to the ship's desired turn for as long as it is pressed.
 */
#include "UI/Screens/Hud/ThrottleControls.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/UnitComponents/Systems/UnitEngineClass.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/RepeatableButton.h"
#include "UI/Screens/Hud/HudScreen.h"

DESCRIBE(ThrottleProgressBarUI) {
    schema
        .Fields(FIELD(AutoHide), FIELD(FadeCanvasGroup), FIELD(FadeDuration), FIELD(Hud), FIELD(MaxAlpha),
                FIELD(MinProgressBarWidth), REQUIRED(ProgressBar), REQUIRED(SliderRect), REQUIRED(ThumbSlider),
                FIELD(VisibleDuration))
        .Actions(ACTION(NotifyValueChanged));
}
DESCRIBE(TurnButtonUI) { schema.Fields(FIELD(TurnMultiplier)); }
DESCRIBE(ThrottleButtonUI) {}

namespace {

// Prefers the screen set on the component and falls back to the shared one, which may itself be
// null, so callers test the result.
Ref<HudScreen> HudOr(const Ref<HudScreen>& hud) { return hud ? hud : HudScreen::Instance(); }

}  // namespace

void ThrottleProgressBarUI::OnCreated() {
    if (AutoHide) GetObject().SetActive(false);
    ThumbSlider->SetValue(0);
    // Subscribing after the reset to 0 keeps that reset from reaching OnThumbMoved.
    ThumbSlider->ValueChanged.Subscribe(*this, [this](float) { OnThumbMoved(); });
}

void ThrottleProgressBarUI::SetState(ThrottleState value) {
    state = value;
    // Stamped even when the state stays the same, so a repeated Solid restarts the VisibleDuration
    // wait.
    stateChangeTime = Time::Now();
    if (value == ThrottleState::NotVisible) {
        GetObject().SetActive(false);
    } else if (value == ThrottleState::Solid || value == ThrottleState::Fading) {
        // Fading starts from full alpha too; OnUpdate lowers it from its next call on.
        if (currentAlpha != 1) SetCurrentAlpha(1);
        GetObject().SetActive(true);
        FillFromShip();
    }
}

void ThrottleProgressBarUI::SetCurrentAlpha(float value) {
    if (value == currentAlpha) return;
    currentAlpha = value;
    if (AutoHide && FadeCanvasGroup) FadeCanvasGroup->SetAlpha(value);
}

void ThrottleProgressBarUI::NotifyValueChanged() {
    const Ref<HudScreen> hud = HudOr(Hud);
    if (hud && hud->GetPlayerUnit()) SetState(ThrottleState::Solid);
}

void ThrottleProgressBarUI::OnThumbMoved() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<HudScreen> hud = HudOr(Hud);
    // hasUpdated stays false until the first FillFromShip, so a thumb position from before then
    // can't set the ship's throttle. Under autopilot the thumb follows the engine but doesn't
    // command it.
    if (!hasUpdated || !engine || engine->PlayerUnitAutoPilotEnabled() || !hud) return;
    const Ref<Unit> playerUnit = hud->GetPlayerUnit();
    if (playerUnit && playerUnit->GetComponents())
        playerUnit->GetComponents()->SetEngineThrottle(ThumbSlider->GetValue());
}

void ThrottleProgressBarUI::FillFromShip() {
    hasUpdated = true;
    const Ref<HudScreen> hud = HudOr(Hud);
    const Ref<Unit> playerUnit = hud ? hud->GetPlayerUnit() : Ref<Unit>();
    if (!playerUnit || !playerUnit->GetActiveUnit() || !playerUnit->GetComponents()) return;
    const Ref<Rigidbody> body = playerUnit->GetActiveUnit()->GetUnitRigidBody();
    const Ref<UnitEngineComponent> engine = playerUnit->GetComponents()->EngineComponent;
    if (!body || !engine) return;

    ThumbSlider->SetValue(engine->GetEngineThrottle());
    const Ref<UnitEngineClass> engineClass = engine->GetEngineClass();
    const float topSpeed = engineClass ? engineClass->GetCurrentMaxSpeed(*playerUnit) : 0.f;
    // A ship that cannot move at all shows no speed, rather than a share of nothing.
    const float fraction = topSpeed > 0 ? Clamp01(Length(body->GetVelocity()) / topSpeed) : 0.f;
    // Speed 50 of a top 100 on a rect 200 wide gives a fill of 100. At speed 0.5 the width is 1,
    // under the default minimum of 2, so the fill is disabled rather than drawn as a sliver.
    const float width = WidgetRect::Of(*SliderRect).GetWidth() * fraction;
    const bool show = width >= MinProgressBarWidth;
    if (ProgressBar->IsEnabled() != show) ProgressBar->SetEnabled(show);
    if (show) WidgetRect::Of(*ProgressBar).SetWidth(std::nearbyint(width));
}

void ThrottleProgressBarUI::OnUpdate() {
    FillFromShip();
    if (!AutoHide) return;
    const float elapsed = Time::Now() - stateChangeTime;
    // SetState restarts the clock, so the fade is timed from its own beginning. With MaxAlpha and
    // FadeDuration both 1, an elapsed 0.25 gives alpha 0.75. NotVisible has no branch here: it
    // takes a SetState call from elsewhere, such as the one in NotifyValueChanged, to show the bar
    // again.
    if (state == ThrottleState::Solid && elapsed > VisibleDuration) {
        SetState(ThrottleState::Fading);
    } else if (state == ThrottleState::Fading) {
        if (elapsed > FadeDuration)
            SetState(ThrottleState::NotVisible);
        else
            SetCurrentAlpha(MaxAlpha * (1 - elapsed / FadeDuration));
    }
}

void TurnButtonUI::OnStarted() {
    button = GetObject().GetComponent<RepeatableButton>();
    Hud = HudScreen::Instance();
}

void TurnButtonUI::OnUpdate() {
    if (!EngineKVO::LoadedAndReady() || !Hud || !Hud->AllowPlayerSteering || !button || !button->IsPressed()) return;
    const Ref<Unit> playerUnit = Hud->GetPlayerUnit();
    const Ref<ActiveUnitShip> ship = playerUnit && playerUnit->GetActiveUnit()
                                         ? playerUnit->GetActiveUnit()->GetActiveUnitShip()
                                         : Ref<ActiveUnitShip>();
    // Scaling by the frame's time keeps the ramp independent of frame rate: multiplier -1 and
    // sensitivity 2, held for 0.5 of time, change the desired turn by -1.
    if (ship)
        ship->SetDesiredTurn(ship->GetDesiredTurn() + TurnMultiplier * Hud->TurnButtonSensitivity * Time::Delta());
}
