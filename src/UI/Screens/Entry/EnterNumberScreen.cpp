#include "UI/Screens/Entry/EnterNumberScreen.h"

#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(EnterNumberScreen) {
    schema.Fields(REQUIRED(InputField), REQUIRED(PromptText), REQUIRED(OkButton), REQUIRED(CancelButton));
}

void EnterNumberScreen::awake() {
    OkButton->Clicked.Subscribe(*this, &Self::OkButtonClick);
    CancelButton->Clicked.Subscribe(*this, &Self::CancelButtonClick);
}

void EnterNumberScreen::ResetInputs() {
    Min = MinInt;
    Max = MaxInt;
    InputField->SetText("");
}

void EnterNumberScreen::refresh() { InputField->Focus(); }
void EnterNumberScreen::update() { OkButton->SetInteractable(ValidateInput()); }

std::optional<int> EnterNumberScreen::GetEnteredValue() const {
    const std::optional<int> value = Strings::ParseInt(InputField->GetText());
    return value && *value >= Min && *value <= Max ? value : std::nullopt;
}

void EnterNumberScreen::OkButtonClick() {
    if (!ValidateInput()) return;
    EnterNumberConfirmed(*this, true, GetEnteredValue());
    CloseIfCurrent();
}

void EnterNumberScreen::CancelButtonClick() {
    EnterNumberConfirmed(*this, false, std::nullopt);
    CloseIfCurrent();
}
