#pragma once

#include "UI/EngineScreen.h"

class GraphicColourLerp;
class Label;

// Announces victory or defeat as it fades in, then offers to play on, try again or leave.
class EndGameUI : public EngineScreen {
    COMPONENT(EndGameUI, EngineScreen)

public:
    Ref<Label> ScenarioStatusLabel;
    Ref<GraphicColourLerp> TextFadeIn;
    Ref<SceneObject> ScenarioButtonsRoot;
    Ref<Button> ScenarioContinueButton, ScenarioRetryButton, ScenarioQuitButton;
    Ref<Button> SkipFadeInButton;  // may be none: any press skips

    bool HasShownButtons() const { return hasShownButtons; }
    bool CanContinue() const;
    void OnTextFadedIn();
    void ScenarioContinueButton_Pressed();
    void ScenarioQuitButton_Pressed();
    void ScenarioRetryButton_Activated();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    bool hasShownButtons = false;
};
