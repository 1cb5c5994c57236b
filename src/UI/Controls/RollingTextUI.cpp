/*
 * Takes a label through a cycle: letters appear at CharsPerSecond, the whole text is held, then it
 * fades and the label is hidden. SetText starts the cycle and OnUpdate advances it. State changes
 * go through SetState, which prepares the count, clock or deadline that the new state needs and
 * then tells the listeners. A label must be present before any text is set.
 */
#include "UI/Controls/RollingTextUI.h"

#include "Engine/Application/AudioHelper.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(RollingTextUI) {
    schema.Fields(FIELD(label), FIELD(audioClip), FIELD(audioSource), FIELD(CharsPerSecond), FIELD(ShowTime),
                  FIELD(FadeOutTime), FIELD(ShowExpiry), FIELD(PlayOnAwake), FIELD(UseRealTime), FIELD(currentText));
}

void RollingTextUI::OnCreated() {
    if (!label) return Log::Warning("RollingTextUI missing Label Component");
    if (PlayOnAwake) SetText(currentText);
}

double RollingTextUI::Now() const { return UseRealTime ? Time::Real() : Time::PreciseNow(); }

void RollingTextUI::SetText(std::string text) {
    // Passing through None makes a new text start from zero letters even while another is
    // printing; SetState would ignore a change from Building to Building.
    SetState(ShowMessageState::None);
    // SetState does nothing if the state was already None, so the label is emptied here as well.
    label->SetText("");
    currentText = std::move(text);
    if (!currentText.empty()) SetState(ShowMessageState::Building);
}

void RollingTextUI::FinishBuilding() {
    currentCharCount = Strings::Utf16Length(currentText);
    SetState(ShowMessageState::Show);
    SetLabelText();
}

void RollingTextUI::SetState(ShowMessageState value) {
    if (value == state) return;
    const ShowMessageState previous = std::exchange(state, value);
    switch (state) {
        case ShowMessageState::None:
            currentCharCount = 0;
            SetLabelText();
            break;
        case ShowMessageState::Building:
            lastLetterPrint = Now();
            // Undoes the transparency left by an earlier fade.
            SetLabelAlpha(1);
            break;
        case ShowMessageState::Show: curExpiryTime = Now() + ShowTime; break;
        case ShowMessageState::FadeOut: curExpiryTime = Now() + FadeOutTime; break;
    }
    label->GetObject().SetActive(state != ShowMessageState::None);
    StateChanged(*this, previous);
}

void RollingTextUI::OnUpdate() {
    switch (state) {
        case ShowMessageState::None: break;
        case ShowMessageState::Building: PrintLetters(); break;
        case ShowMessageState::Show:
            // Without ShowExpiry the text stays until SetText or Clear.
            if (ShowExpiry && curExpiryTime < Now()) SetState(ShowMessageState::FadeOut);
            break;
        case ShowMessageState::FadeOut:
            // With FadeOutTime 2 and 0.5 s left, alpha is 0.25. The end is tested first, so a
            // FadeOutTime of 0 goes straight to None without reaching the division.
            if (curExpiryTime <= Now())
                SetState(ShowMessageState::None);
            else
                SetLabelAlpha(static_cast<float>(curExpiryTime - Now()) / FadeOutTime);
            break;
    }
}

void RollingTextUI::PrintLetters() {
    // At 20 letters a second, 0.04 s gives 0.8 and prints nothing. The early return leaves
    // lastLetterPrint alone, so the wait adds up: at 0.06 s it gives 1.2 and prints one letter.
    const int letters = FloorToInt((Now() - lastLetterPrint) * CharsPerSecond);
    if (letters < 1) return;
    lastLetterPrint = Now();
    currentCharCount += letters;
    // The test is strict: a text of 5 printed one letter at a time is whole at the fifth step and
    // moves to Show at the sixth.
    if (currentCharCount > Strings::Utf16Length(currentText))
        FinishBuilding();
    else
        SetLabelText();

    if (audioClip)
        AudioHelper::PlaySound(audioClip);
    else if (audioSource)
        audioSource->Play();
}

void RollingTextUI::SetLabelText() { label->SetText(Strings::Truncate(currentText, currentCharCount)); }

void RollingTextUI::SetLabelAlpha(float alpha) { label->SetColour(label->GetColour().WithAlpha(alpha)); }
