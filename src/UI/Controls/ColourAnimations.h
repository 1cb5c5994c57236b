#pragma once

#include "Platform/Scene/Component.h"

// Small components that animate the colour or the transparency of one widget.

class CanvasGroup;
class CloakComponent;
class Graphic;
class Image;
enum class CloakState;

// Fades the graphic of its object back in, on real time, whenever the object itself was switched off and on.
class FadeInWidget : public Component {
    COMPONENT(FadeInWidget, Component)

public:
    float FadeRate = 1;

    void SetWidgetColor();

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    Colour initialColor;
    float fadeProgress = 1;
};

// Blends a graphic from one colour to another, once.
class GraphicColourLerp : public Component {
    COMPONENT(GraphicColourLerp, Component)

public:
    Ref<::Graphic> Graphic;
    Colour StartColor{1, 1, 1, 0};
    Colour EndColor{1, 1, 1, 1};
    float Duration = 3;
    bool IgnoreTimeScale = true;
    bool MultiplyInitialColor = false;

    float GetElapsedTime() const { return elapsedTime; }
    void SetElapsedTime(float value) { elapsedTime = Clamp(value, 0, Duration); }
    float GetProgress() const { return Duration > 0 ? elapsedTime / Duration : 1; }
    void SetProgress(float value) { SetElapsedTime(value * Duration); }
    bool IsComplete() const { return GetProgress() >= 1; }
    void Reset();
    void Complete();
    void UpdateColor();
    void SetColor(::Graphic& target) const;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Colour initialColor{1, 1, 1, 1};
    float elapsedTime = 0;
};

// Makes panels flicker like a failing display for as long as it is enabled.
class FlickerPanelsAlpha : public Component {
    COMPONENT(FlickerPanelsAlpha, Component)

public:
    std::vector<Ref<CanvasGroup>> TargetPanels;
    float PanelDesiredAlpha = 1;
    float MinTimeBeforeFlicker = 0.2f, MaxTimeBeforeFlicker = 1;
    float MinFlickerAlpha = 0, MaxFlickerAlpha = 0.2f;
    float MinAlphaRestoreRate = 0.5f, MaxAlphaRestoreRate = 1;
    float MinRestoreDelay = 0, MaxRestoreDelay = 0.3f;
    bool RestoreAlphaOnDisable = true;

    void ApplyFlicker();
    void SetPanelsAlpha(float alpha);
    void RestorePanelsAlpha(float delta);

protected:
    void OnUpdate() override;
    void OnDisabled() override;

private:
    float nextFlickerTime = 0;
    float nextRestoreTime = 0;
    float currentAlphaRestoreRate = 0;
};

// An image whose alpha ramps, holds and starts over, on game time.
class PulsingImage : public Component {
    COMPONENT(PulsingImage, Component)

public:
    Ref<::Image> Image;
    float Duration = 1;  // of a whole cycle
    float FadeDuration = 0.5f;

    void AnimateTime();

protected:
    void Pulse(bool fadesIn);

    void OnCreated() override;
    void OnDisabled() override { currentElapsedTime = 0; }

    float currentElapsedTime = 0;

private:
    Colour startColor;
};

// Pulses by itself.
class FadeImageInOut : public PulsingImage {
    COMPONENT(FadeImageInOut, PulsingImage)

public:
    bool ForwardDirection = true;

protected:
    void OnUpdate() override { Pulse(ForwardDirection); }
};

// An icon that shows while a cloaking device is on, and pulses while it switches. Its host ticks it.
class CloakImageComponent : public PulsingImage {
    COMPONENT(CloakImageComponent, PulsingImage)

public:
    Ref<CloakComponent> TargetCloakComponent;
    bool DeactivateInsteadOfDisable = true;

    void Tick();
    void ClearState();
    void SetImageActive(bool active);

protected:
    void OnCreated() override;

private:
    std::optional<CloakState> previousCloakState;
};

// Swings the graphic of its object between two colours.
class SpriteSineColor : public Component {
    COMPONENT(SpriteSineColor, Component)

public:
    Colour from{1, 1, 1, 1};
    Colour to{1, 1, 1, 1};
    float Speed = 1;  // radians per second
    bool UseRealTime = false;

    Colour GetColor() const { return GetColor(UseRealTime ? Time::Real() : Time::Now()); }
    Colour GetColor(float elapsedTime) const { return GetColor(from, to, elapsedTime * Speed); }
    static Colour GetColor(const Colour& first, const Colour& second, float phase);
    void Reset() { Show(from); }

protected:
    void OnUpdate() override { Show(GetColor()); }

private:
    void Show(const Colour& colour);
};
