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
    // Says how to take the size as it stands while the confirm button is hidden: a newcomer to whom the suggested size
    // is right, or whose slider already stands at its end, sees the way on. Its text names the input in use.
    Ref<Label> KeepSizeHint;
    std::string KeepSizeHintText = "{{Press Enter or click outside this box||Tap outside this box}} to keep this size.";

    bool IsConfirming() const { return isConfirming; }
    void Confirm();

protected:
    void awake() override;
    void update() override;
    void OnNavigateBackFromEscapeKey() override;

private:
    void Initialise();
    void OnSliderChanged(float value);
    void OnAnswered(bool keep);
    void ResetConfirmation();

    bool hasInitialised = false;
    bool isConfirming = false;
    bool pressedBeside = false;  // the pointer went down outside the window
    float confirmExpireTime = 0;
};
