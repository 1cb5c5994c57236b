#pragma once

#include "UI/ScreenBase.h"

class SineTargetScaler;
class Slider;

// The first-run question: how large should the interface be? One slider resizes every screen at once, and a timed
// confirmation leads on to the main menu.
class UIScaleScreen : public ScreenBase {
    COMPONENT(UIScaleScreen, ScreenBase)

public:
    Ref<SineTargetScaler> AdjustmentSliderAnimationScaler;  // draws the eye until the slider is moved
    Ref<::Slider> AdjustmentSlider;                         // interface size: CanvasHeight01 = 1 - value
    Ref<Button> ConfirmButton;
    Ref<SceneObject> AdjustmentObjectsRoot;
    float ConfirmTimeoutTime = 8;  // real seconds the question stays open

    bool IsConfirming() const { return isConfirming; }
    void Confirm();

protected:
    void awake() override;
    void update() override;

private:
    void Initialise();
    void OnSliderChanged(float value);
    void OnAnswered(bool keep);
    void ResetConfirmation();

    bool hasInitialised = false;
    bool isConfirming = false;
    float confirmExpireTime = 0;
};
