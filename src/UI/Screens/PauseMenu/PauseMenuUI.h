#pragma once

#include "UI/EngineScreen.h"

// The menu that stops a running game: resume, save, load, options and quit, as the scenario's rules allow.
class PauseMenuUI : public EngineScreen {
    COMPONENT(PauseMenuUI, EngineScreen)

public:
    Ref<Button> LoadGameButton;
    Ref<Button> OptionsButton;
    Ref<Button> QuitButton;
    Ref<Button> ResumeButton;
    Ref<Button> SaveGameButton;
    std::optional<bool> wasPaused;  // whether the clock already stood when the menu opened

    std::optional<bool> GetWasPaused() const { return wasPaused; }
    bool IsSavingAllowed() const;
    bool IsPermadeath() const;

    void Resume();
    void SaveGame();
    void LoadGame();
    void Options();
    void Quit();

protected:
    void awake() override;
    void refresh() override;
    bool onNavigatingBack() override;

private:
    void QuitConfirmed();
};
