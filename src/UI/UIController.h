#pragma once

#include "Engine/Core/IGameScreens.h"
#include "Engine/Player/IPlayerAlerts.h"
#include "IO/IFileTransferReports.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "UI/MessageBoxTypes.h"

class AudioClip;
class Canvas;
class DialogController;
class DockUIHeader;
class HudQuickMsg;
class HudScreen;
class Label;
class SavingGameIcon;
class ScreenNavigator;
class ScreenScaler;

// The root of the interface, kept for the whole run: it owns the navigator, the message box, the HUD's message queue,
// the dock header and the scaler that sizes the screens. It loads the screens that show each game as the engine starts
// it, and tells the player what became of a file handed to or taken from the device.
class UIController : public Component, public IGameScreens, public IPlayerAlerts, public IFileTransferReports {
    COMPONENT(UIController, Component)

public:
    Ref<Canvas> HomeCanvas;
    Ref<Label> VersionWatermarkLabel;
    Ref<DockUIHeader> dockUIHeader;
    Ref<SavingGameIcon> savingGameIcon;
    Ref<AudioClip> NavigateForwardAudio, NavigateBackAudio;
    Ref<ScreenNavigator> screenNavigator;
    Ref<HudQuickMsg> QuickMsg;
    Ref<ScreenScaler> screenScaler;

    static Ref<UIController> Instance();

    bool HasLoaded() const { return hasLoaded; }
    Ref<MessageBoxScreen> GetMessageBoxScreen() const { return messageBoxScreen; }

    // The screens of the running game, which end with it
    Event<UIController&> GameScreensLoaded;  // where the application provides the ports that they answer
    void LoadScreens(EngineKVO& engine) override;
    void CloseScreens(EngineKVO& engine) override;
    Ref<DialogController> GetDialogController() const { return dialogController; }
    Ref<HudScreen> GetHud() const { return hud; }

    void ShowMessageBox(const std::string& message, MessageBoxButtons buttons = MessageBoxButtons::Ok,
                        MessageBoxDismissedHandler callback = {}, MessageBoxIcon icon = MessageBoxIcon::Info,
                        const std::string& title = {}, TextAlignment alignment = TextAlignment::Centre);
    void ShowWarning(const std::string& message, const std::string& title = {}) override;
    void ShowError(const std::string& message) override;
    void ShowInsufficientCreditsMessageBox() override;
    // Asks with OK and Cancel under the warning icon, and acts on OK only.
    void ShowConfirmation(const std::string& message, const std::string& title, std::function<void()> confirmed);
    void MessageBoxDismiss();  // without calling its callback
    void OnDeniedUIOption() {}

    void ReportNoPermission(const std::string& message) override;
    void ReportFailure(const std::string& message) override;

    // Keeps the loaded screens' panels inside the safe area less the margins that the player has set.
    void ApplySafeArea();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

private:
    Routine PreloadScreens();
    bool TryLoadMessageBox();
    bool ShouldShowDockHeader() const;
    // The player's settings live in a file that may turn out not to be writable.
    void TellOfUnsavedPreferences();

    Ref<MessageBoxScreen> messageBoxScreen;
    Ref<DialogController> dialogController;
    Ref<HudScreen> hud;
    bool hasLoaded = false;
};
