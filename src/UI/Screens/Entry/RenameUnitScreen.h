#pragma once

#include "UI/ScreenBase.h"

class InputField;
class Label;

// Asks for a name or another short text. It changes nothing by itself.
class RenameUnitScreen : public ScreenBase {
    COMPONENT(RenameUnitScreen, ScreenBase)

public:
    Ref<Label> TitleLabel, CurrentNameText, MaxCharactersText;
    Ref<::InputField> InputField;
    Ref<Button> OkButton, CancelButton;
    std::string NewName;  // what the field starts with
    int MinCharacters = 0;
    std::string RegexPatternValidation;  // searched for in the text; blank for no check
    std::string RegexPatternValidationMessage;
    Event<RenameUnitScreen&, bool, const std::string&> RenameConfirmed;

    void ResetInputs();  // forgets what an earlier opener set
    void SetTitleText(const std::string& value);
    void SetCurrentName(const std::string& value);
    int GetMaxCharacters() const;
    void SetMaxCharacters(int value);
    void OkButtonClick();
    void CancelButtonClick() { Finish(false); }

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    void lateUpdate() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    void Finish(bool confirmed);

    std::string defaultTitle;
    int defaultMaxCharacters = 0;
};
