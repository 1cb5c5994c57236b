/*
 * Keeps the value text in step with the slider and reports the outcome once a button is pressed.
 * An opener calls ResetInputs first and then sets its own options.
 */
#include "UI/Screens/Entry/EnterSliderIngameScreen.h"

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "UI/EngineScreen.h"

DESCRIBE(EnterSliderIngameScreen) {
    schema.Fields(REQUIRED(Slider), REQUIRED(PromptText), REQUIRED(CurrentValueText), REQUIRED(OkButton),
                  REQUIRED(CancelButton));
}

void EnterSliderIngameScreen::awake() {
    EngineScreen::awake();
    OkButton->Clicked.Subscribe(*this, &Self::OkButtonClick);
    CancelButton->Clicked.Subscribe(*this, &Self::CancelButtonClick);
    Slider->ValueChanged.Subscribe(*this, &Self::RefreshCurrentValueText);
}

void EnterSliderIngameScreen::ResetInputs() {
    EnterSliderConfirmed.Clear();
    // With no formatter the text falls back to two decimals, so 0.5 shows as "0.50".
    GetSliderValueText = {};
    NavigateBackOnOk = true;
    Slider->SetWholeNumbers(false);
    Slider->SetRange(0, 1);
}

void EnterSliderIngameScreen::refresh() { RefreshCurrentValueText(Slider->GetValue()); }

void EnterSliderIngameScreen::RefreshCurrentValueText(float value) {
    CurrentValueText->SetText(GetSliderValueText ? GetSliderValueText(value) : Format("{0:N2}", value));
}

void EnterSliderIngameScreen::OkButtonClick() {
    // The event goes out before the screen closes, so its handlers still see this screen open.
    EnterSliderConfirmed(*this, true, Slider->GetValue());
    if (NavigateBackOnOk) CloseIfCurrent();
}

void EnterSliderIngameScreen::CancelButtonClick() {
    // Handlers must test the flag first: the 0 sent on cancel is not the slider's value.
    EnterSliderConfirmed(*this, false, 0);
    CloseIfCurrent();
}
