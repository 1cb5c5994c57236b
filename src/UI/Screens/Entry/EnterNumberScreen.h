/*
 * Declares a dialog whose entry is either a whole number or nothing. ValidateInput holds exactly
 * when GetEnteredValue yields a number.
 */
#pragma once

#include "UI/ScreenBase.h"

class InputField;
class Label;

// Asks for a whole number within a range.
class EnterNumberScreen : public ScreenBase {
    COMPONENT(EnterNumberScreen, ScreenBase)

public:
    // The leading :: is needed because the member hides the class of the same name.
    Ref<::InputField> InputField;
    Ref<Label> PromptText;
    Ref<Button> OkButton, CancelButton;
    int Min = MinInt;
    int Max = MaxInt;
    Event<EnterNumberScreen&, bool, std::optional<int>> EnterNumberConfirmed;

    void ResetInputs();  // forgets what an earlier opener set
    bool ValidateInput() const { return GetEnteredValue().has_value(); }
    void OkButtonClick();
    void CancelButtonClick();

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    void lateUpdate() override;

private:
    std::optional<int> GetEnteredValue() const;
};
