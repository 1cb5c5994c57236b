#pragma once

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

class CanvasGroup;
class Graphic;
class HudScreen;
class RepeatableButton;
class Slider;

// The throttle by touch: the thumb is the engine's throttle, and the fill is the ship's speed as a share of its top
// speed. It can fade away while it is left alone.
class ThrottleProgressBarUI : public Component {
    COMPONENT(ThrottleProgressBarUI, Component)

public:
    enum class ThrottleState { NotVisible = 0, Solid = 1, Fading = 2 };

    bool AutoHide = false;
    Ref<CanvasGroup> FadeCanvasGroup;
    float FadeDuration = 1;  // game seconds
    Ref<HudScreen> Hud;
    float MaxAlpha = 1;
    float MinProgressBarWidth = 2;
    Ref<Graphic> ProgressBar;
    Ref<SceneObject> SliderRect;  // its width is the fill's at full speed
    Ref<Slider> ThumbSlider;
    float VisibleDuration = 1;  // game seconds

    ThrottleState GetState() const { return state; }
    void SetState(ThrottleState value);
    float GetCurrentAlpha() const { return currentAlpha; }
    void SetCurrentAlpha(float value);
    void NotifyValueChanged();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void OnThumbMoved();
    void FillFromShip();

    float currentAlpha = 0;
    bool hasUpdated = false;
    ThrottleState state = ThrottleState::NotVisible;
    float stateChangeTime = 0;  // game time
};

// Steers while it is held down, ramping the turn towards full lock.
class TurnButtonUI : public Component {
    COMPONENT(TurnButtonUI, Component)

public:
    float TurnMultiplier = 1;  // the sign is the direction

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    Ref<RepeatableButton> button;
    Ref<HudScreen> Hud;
};

class ThrottleButtonUI : public Component {
    COMPONENT(ThrottleButtonUI, Component)
};
