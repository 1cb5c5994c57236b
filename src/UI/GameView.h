#pragma once

#include <string>
#include <vector>

#include "Engine/Core/IGameView.h"
#include "Engine/Scenario/ICinematics.h"
#include "Platform/Scene/Component.h"
#include "UI/Screens/Docked/DockUI.h"

class CinematicScreen;
class CreditsAnimation;
class SimpleFader;

// The interface's side of the running game, kept for the whole run beside the UI controller: it makes the cinematic
// screen of each engine and closes it with the engine, chooses between the HUD and the docked view as the player's
// situation changes, plays the cinematics and the fades, and answers the engine's questions about what is shown.
class GameView : public Component, public IGameView, public ICinematics {
    COMPONENT(GameView, Component)

public:
    Ref<SimpleFader> IntroFaderPrefab;  // the short fade
    Ref<SimpleFader> SceneTransitionFaderPrefab;
    Ref<SimpleFader> MissionCompleteTransitionFaderPrefab;  // nothing plays it

    static Ref<GameView> Instance();

    // What the screens of the running game share
    DockUI& GetDockUI() { return dockView; }
    Ref<CinematicScreen> GetCinematicScreen() const { return cinematicScreen; }
    // The player's credits as shown, running towards the real sum
    Ref<CreditsAnimation> GetCreditsAnimation() const { return creditsAnimation; }

    // The view
    void SetUIFromPlayerStatus(bool forceExitFromHypersleep = false);
    void ShowDockUI();
    void CreateIntroFader();

    // Cinematics
    void StartCinematic(bool allowTogglePause);
    void StartCinematicOnPlayerUnit(bool allowTogglePause);
    void StartIntroCinematic();
    void StartCustomCinematic(bool allowTogglePause);
    void StartCustomMessageCinematic(const std::string& message, float duration, bool allowTogglePause);
    void StartCustomMessageCinematicWithMsgs(const std::vector<std::string>& messages, float duration,
                                             bool allowTogglePause);

    // The cinematic screen of one engine, which the UI controller loads and closes with that engine's other screens
    void LoadScreens(EngineKVO& engine);
    void CloseScreens(EngineKVO& engine);

    // What the engine asks
    void ShowPlayerSituation() override { SetUIFromPlayerStatus(); }
    bool IsHypersleepShown() const override;
    void ClearScreens() override;
    std::optional<float> GetPausedTimeScale() const override;
    float GetRealSecondsSinceScreenChange() const override;
    void Fade(ViewFade fade) override;
    void ShowSaving() override;
    void PlayIntro() override { StartIntroCinematic(); }
    void PlayEnding() override;
    void PlayVictory(Ref<Component> screen) override;
    bool IsCinematicShown() const override;
    bool IsCinematicPlaying() const override;

protected:
    void OnCreated() override;

private:
    static EngineKVO& Engine();

    DockUI dockView;
    Ref<CinematicScreen> cinematicScreen;
    Ref<CreditsAnimation> creditsAnimation;  // beside the engine, in its scene
};
