#pragma once

#include "Platform/Scene/Component.h"

class AudioClip;
class AudioSource;
class Label;

// Prints a text letter by letter, holds it, and fades it out.
class RollingTextUI : public Component {
    COMPONENT(RollingTextUI, Component)

public:
    enum class ShowMessageState { None, Building, Show, FadeOut };

    Ref<Label> label;
    Ref<AudioClip> audioClip;      // played as letters appear
    Ref<AudioSource> audioSource;  // instead, when there is no clip
    float CharsPerSecond = 20;
    double ShowTime = 3;
    float FadeOutTime = 1;
    bool ShowExpiry = true;
    bool PlayOnAwake = false;
    bool UseRealTime = true;
    Event<RollingTextUI&, ShowMessageState> StateChanged;  // the previous state

    ShowMessageState GetState() const { return state; }
    void SetText(std::string text);
    void Clear() { SetText({}); }
    void FinishBuilding();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    double Now() const;
    void SetState(ShowMessageState value);
    void PrintLetters();
    void SetLabelText();
    void SetLabelAlpha(float alpha);

    ShowMessageState state = ShowMessageState::None;
    std::string currentText;
    int currentCharCount = 0;
    double lastLetterPrint = 0;
    double curExpiryTime = 0;
};
