/*
 * Ties four sliders to the four safe area margins held by the game controller. Each drag writes
 * its margin and has the interface apply it at once, so confirming has nothing left to write.
 */
#include "UI/Screens/Entry/AdjustSafeAreaScreen.h"

#include "Engine/Application/GameController.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Slider.h"
#include "UI/UIController.h"

DESCRIBE(AdjustSafeAreaScreen) {
    schema.Fields(REQUIRED(TopSllider), REQUIRED(BottomSlider), REQUIRED(LeftSlider), REQUIRED(RightSlider),
                  REQUIRED(ConfirmButton));
}

void AdjustSafeAreaScreen::awake() {
    const GameController& game = *GameController::Instance();
    Bind(*TopSllider, game.UISafeAreaTop, &GameController::SetUISafeAreaTopFrom01);
    Bind(*BottomSlider, game.UISafeAreaBottom, &GameController::SetUISafeAreaBottomFrom01);
    Bind(*LeftSlider, game.UISafeAreaLeft, &GameController::SetUISafeAreaLeftFrom01);
    Bind(*RightSlider, game.UISafeAreaRight, &GameController::SetUISafeAreaRightFrom01);
    ConfirmButton->Clicked.Subscribe(*this, &Self::ConfirmButtonClick);
}

void AdjustSafeAreaScreen::Bind(Slider& slider, float margin, void (GameController::*setFrom01)(float)) {
    const Ref<GameController> game = GameController::Instance();
    // Turns the margin into its place between the two limits: with limits of 0.8 and 1.0, a margin
    // of 0.9 gives 0.5. The slider is set before subscribing, so this first value does not come
    // back through the setter.
    slider.SetValue(InverseLerp(game->MinUIScaleValue, game->MaxUIScaleValue, margin));
    slider.ValueChanged.Subscribe(*this, [game, setFrom01](float value) {
        std::invoke(setFrom01, *game, value);
        if (const Ref<UIController> ui = UIController::Instance()) ui->ApplySafeArea();
    });
}

void AdjustSafeAreaScreen::ConfirmButtonClick() { AdjustedCallback ? AdjustedCallback() : NavigateBack(); }
