#pragma once

#include "UI/Controls/Fader.h"

// Fades a logo in, and then loads the next scene.
class LogoSplash : public Fader {
    COMPONENT(LogoSplash, Fader)

public:
    std::string TargetSceneName;
    float StartDelay = 1;
    bool SkipWithMouse = true;

protected:
    void OnStarted() override;
    void OnUpdating() override;
    void OnFinished() override;

private:
    float startTime = 0;
};

// Waits for the game's and the interface's controllers, and then opens the main menu, or on the first run the choice of
// interface scale.
class LandingScreen : public Component {
    COMPONENT(LandingScreen, Component)

public:
    static bool ShouldShowScaleScreen();

protected:
    void OnUpdate() override;
};
