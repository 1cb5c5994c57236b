#pragma once

#include "UI/EngineScreen.h"

class Label;
class Slider;

// Asks for a value on a slider. The opener sets the prompt, the range and the value.
class EnterSliderIngameScreen : public EngineScreen {
    COMPONENT(EnterSliderIngameScreen, EngineScreen)

public:
    Ref<::Slider> Slider;
    Ref<Label> PromptText, CurrentValueText;
    Ref<Button> OkButton, CancelButton;
    std::function<std::string(float)> GetSliderValueText;  // two decimals when empty
    bool NavigateBackOnOk = true;
    Event<EnterSliderIngameScreen&, bool, float> EnterSliderConfirmed;

    void ResetInputs();  // forgets what an earlier opener set
    void RefreshCurrentValueText(float value);
    void OkButtonClick();
    void CancelButtonClick();

protected:
    void awake() override;
    void refresh() override;
};
