#include "UI/Screens/Entry/RenameUnitScreen.h"

#include <algorithm>
#include <regex>

#include "Platform/Input/Input.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/Label.h"
#include "UI/UIController.h"

DESCRIBE(RenameUnitScreen) {
    schema.Fields(REQUIRED(TitleLabel), REQUIRED(CurrentNameText), REQUIRED(MaxCharactersText), REQUIRED(InputField),
                  REQUIRED(OkButton), REQUIRED(CancelButton));
}

void RenameUnitScreen::awake() {
    OkButton->Clicked.Subscribe(*this, &Self::OkButtonClick);
    CancelButton->Clicked.Subscribe(*this, &Self::CancelButtonClick);
    defaultTitle = TitleLabel->GetText();
    defaultMaxCharacters = GetMaxCharacters();
}

void RenameUnitScreen::ResetInputs() {
    RenameConfirmed.Clear();
    SetTitleText(defaultTitle);
    SetCurrentName({});
    SetMaxCharacters(defaultMaxCharacters);
    MinCharacters = 0;
    NewName = RegexPatternValidation = RegexPatternValidationMessage = {};
}

void RenameUnitScreen::SetTitleText(const std::string& value) { TitleLabel->SetText(value); }
void RenameUnitScreen::SetCurrentName(const std::string& value) { CurrentNameText->SetText(value); }
int RenameUnitScreen::GetMaxCharacters() const { return InputField->CharacterLimit; }
void RenameUnitScreen::SetMaxCharacters(int value) { InputField->CharacterLimit = value; }

void RenameUnitScreen::refresh() {
    InputField->SetText(NewName);
    InputField->Focus();
    MaxCharactersText->SetText(Format("({0}-{1} chars)", MinCharacters, GetMaxCharacters()));
}

// Back from a warning over the dialog, the keys go to the name again; its text stays as it was.
void RenameUnitScreen::onMadeCurrentPanel(bool navigatedForward) {
    if (!navigatedForward) InputField->Focus();
}

void RenameUnitScreen::update() { OkButton->SetInteractable(InputField->GetLength() >= MinCharacters); }

// Return on a name too short to take ends the field's editing and does nothing else: the keys go back to the name,
// the caret where it was, so the player can type on.
void RenameUnitScreen::lateUpdate() {
    const auto isReturn = [](const InputEvent& event) {
        const auto* key = std::get_if<KeyInput>(&event);
        return key && key->IsDown && key->Code == Key::Return;
    };
    if (IsCurrentScreen() && InputField->GetLength() < MinCharacters &&
        std::ranges::any_of(Input::GetEvents(), isReturn))
        InputField->Resume();
}

void RenameUnitScreen::OkButtonClick() {
    if (Strings::IsBlank(RegexPatternValidation) ||
        std::regex_search(InputField->GetText(), std::regex(RegexPatternValidation)))
        return Finish(true);
    const bool hasMessage = !Strings::IsBlank(RegexPatternValidationMessage);
    UIController::Instance()->ShowWarning(hasMessage ? RegexPatternValidationMessage : "The input text is invalid");
}

void RenameUnitScreen::Finish(bool confirmed) {
    RenameConfirmed(*this, confirmed, std::string(InputField->GetText()));
    CloseIfCurrent();
}
