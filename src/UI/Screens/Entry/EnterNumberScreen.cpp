#include "UI/Screens/Entry/EnterNumberScreen.h"

#include <algorithm>

#include "Platform/Input/Input.h"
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

// Return on a number that cannot be taken ends the field's editing and does nothing else: the keys go back to the
// number, the caret where it was, so the player can type on.
void EnterNumberScreen::lateUpdate() {
    const auto isReturn = [](const InputEvent& event) {
        const auto* key = std::get_if<KeyInput>(&event);
        return key && key->IsDown && key->Code == Key::Return;
    };
    if (IsCurrentScreen() && !ValidateInput() && std::ranges::any_of(Input::GetEvents(), isReturn))
        InputField->Resume();
}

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
