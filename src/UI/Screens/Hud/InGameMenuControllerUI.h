#pragma once

#include "Platform/Scene/Component.h"

class Button;
class HudScreen;
class InGameMenuBase;

// The HUD's quick menu: one panel at a time, opened from a single button, with the way back remembered. It closes
// itself a few real seconds after the last press when the player allows that, but not under a finger on it.
class InGameMenuControllerUI : public Component {
    COMPONENT(InGameMenuControllerUI, Component)

public:
    bool AutoCloseMenu = true;
    Ref<InGameMenuBase> InitialMenu;
    Ref<Button> OpenMenuButton;
    Event<InGameMenuControllerUI&, Ref<InGameMenuBase>> MenuChanged;  // the old panel

    Ref<InGameMenuBase> GetCurrentGameMenu() const { return currentGameMenu; }
    void SetCurrentGameMenu(Ref<InGameMenuBase> menu);
    void OpenNewMenu(InGameMenuBase& newMenu);
    void CloseMenu() { SetCurrentGameMenu({}); }
    void OpenPreviousMenu();
    void MenuButtonOpenClick();
    void ResetTimeout();
    Ref<HudScreen> GetHud() const { return hud; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

private:
    bool IsHeldDown() const;

    Ref<InGameMenuBase> currentGameMenu;
    Ref<HudScreen> hud;
    float expiryTime = 0;  // real time
};
