#pragma once

#include "UI/ScreenBase.h"

class GameController;
class Slider;

// Moves the margins of the interface as the player drags four sliders. The options screen stores them.
class AdjustSafeAreaScreen : public ScreenBase {
    COMPONENT(AdjustSafeAreaScreen, ScreenBase)

public:
    std::function<void()> AdjustedCallback;  // when set, it takes the place of closing
    Ref<Slider> TopSllider, BottomSlider, LeftSlider, RightSlider;
    Ref<Button> ConfirmButton;

    void ConfirmButtonClick();

protected:
    void awake() override;

private:
    void Bind(Slider& slider, float margin, void (GameController::*setFrom01)(float));
};
