#pragma once

#include "Engine/SaveGame/EngineSaveGameHeader.h"
#include "UI/ScreenBase.h"

class Label;
class MessageBoxScreen;
class ScenarioLoaderUI;
enum class MessageBoxResult;
struct ScenarioLoadData;

// The screen between games, over a live world: continue the newest save, start, load, learn, fight at once, set
// options. Coming back from a game started from one of its lists reopens that list.
class MainMenuScreen : public ScreenBase {
    COMPONENT(MainMenuScreen, ScreenBase)

public:
    static constexpr float canLoadGameRefreshInterval = 1;  // real seconds between two looks for a save

    Ref<Button> QuitButton;  // hidden: leaving is the back key's job
    Ref<Button> TutorialsButton;
    Ref<Button> ContinueGameButton;
    Ref<Button> LoadGameButton;
    Ref<Label> VersionText;

    // Bound to the buttons in the menu's template
    void PromptForContinueGame();
    void ContinueGame();
    void NewGame();
    void LoadGame();
    void LoadOptions();
    void Credits();
    void InstantAction();

    // Steps of refresh
    void RefreshCanLoadGame();
    void ApplyLaunchOrigin();
    void RefreshVersionText();

protected:
    void onDestroy() override;
    void update() override;
    void awake() override;
    void start() override;
    void refresh() override;
    bool onNavigatingBack() override;
    void onMadeCurrentPanel(bool navigatedForward) override;
    void ApplyFadingState() override;

private:
    void TutorialsButtonClick();
    void ScenarioLoader_LoadingScenario(ScenarioLoaderUI& sender, const ScenarioLoadData& loadData);
    void MessageBoxScreen_Dismissed(MessageBoxScreen& sender, MessageBoxResult result);
    std::optional<EngineSaveGameHeader> FindContinueHeader();

    std::optional<EngineSaveGameHeader> firstSaveGameHeader;
    float lastCanLoadGameCheckTime = 0;
};
