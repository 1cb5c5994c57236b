#include "UI/Screens/Options/UIScaleScreen.h"

#include "Engine/Application/GameController.h"
#include "Engine/FX/Behaviours/SineAnimations.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/UIController.h"

DESCRIBE(UIScaleScreen) {
    schema.Fields(REQUIRED(AdjustmentSliderAnimationScaler), REQUIRED(AdjustmentSlider), REQUIRED(ConfirmButton),
                  REQUIRED(AdjustmentObjectsRoot), FIELD(ConfirmTimeoutTime));
}

namespace {

void ApplyInterfaceSize(float sliderValue) {
    GameController& game = *GameController::Instance();
    game.CanvasHeight01 = Clamp01(1 - sliderValue);
    if (const Ref<UIController> ui = UIController::Instance()) ui->screenScaler->ScaleScreens();
}

}  // namespace

void UIScaleScreen::awake() {
    // The question's timeout is watched from here while the box covers the screen.
    UpdateWhenNotCurrentScreen = true;
    ConfirmButton->GetObject().SetActive(false);
    AdjustmentSliderAnimationScaler->SetEnabled(true);
    ConfirmButton->Clicked.Subscribe(*this, &Self::Confirm);
}

void UIScaleScreen::update() {
    if (!hasInitialised) {
        if (GameController::Instance()) Initialise();
        return;
    }
    if (!isConfirming || Time::Real() <= confirmExpireTime) return;
    const Ref<UIController> controller = UIController::Instance();
    const Ref<MessageBoxScreen> box = controller ? controller->GetMessageBoxScreen() : nullptr;
    // A finger on one of its buttons is answering: cancelling under it lost the answer, and with it the confirm button.
    const auto isHeld = [](const Ref<Button>& button) { return button && button->IsPressed(); };
    if (box && (isHeld(box->OkButton) || isHeld(box->CancelButton))) return;
    // Nobody answered: the box answers Cancel for them.
    if (box) box->Cancel();
    if (isConfirming) OnAnswered(false);
}

void UIScaleScreen::Initialise() {
    hasInitialised = true;
    AdjustmentObjectsRoot->SetActive(true);
    // The slider's value as the scene sets it is the first run's size.
    ApplyInterfaceSize(AdjustmentSlider->GetValue());
    AdjustmentSlider->ValueChanged.Subscribe(*this, &Self::OnSliderChanged);
}

void UIScaleScreen::OnSliderChanged(float value) {
    AdjustmentSliderAnimationScaler->SetEnabled(false);
    if (!GameController::Instance()) return;
    ApplyInterfaceSize(value);
    ConfirmButton->GetObject().SetActive(true);
}

void UIScaleScreen::Confirm() {
    GameController::Instance()->SaveCanvasHeight();
    isConfirming = true;
    confirmExpireTime = Time::Real() + ConfirmTimeoutTime;
    const Ref<UIScaleScreen> self = *this;
    UIController::Instance()->ShowMessageBox(
        "Keep this setting? Button sizes can be adjusted again from the Options screen", MessageBoxButtons::OkCancel,
        [self](MessageBoxScreen&, MessageBoxResult result) {
            if (self) self->OnAnswered(result == MessageBoxResult::Ok);
        },
        MessageBoxIcon::Question);
}

void UIScaleScreen::OnAnswered(bool keep) {
    isConfirming = false;
    if (keep) {
        // Kept at once: a first run that ends before the game is left would otherwise ask again, at the old size.
        Preferences::Save();
        return GameController::Instance()->QuitToMainMenu();
    }
    ResetConfirmation();
}

void UIScaleScreen::ResetConfirmation() {
    ConfirmButton->GetObject().SetActive(false);
    AdjustmentSliderAnimationScaler->SetEnabled(true);
}
