#pragma once

#include <string_view>

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

class Button;
class Canvas;
class CanvasGroup;
class CanvasScaler;

// How a screen is put away: its components disabled, or its whole object switched off.
enum class ScreenDeactivateType { Disable = 0, SetActive = 1 };
ENUM_NAMES(ScreenDeactivateType, Disable, SetActive)

enum class ScreenFadeState { None = 0, FadeIn = 1, FadeOut = 2 };

// The name of a screen's exact class.
using ScreenType = std::string_view;

// The root component of every screen. The navigator decides when a screen is current, covered or gone; this class
// decides what that means for it: fading, hiding, being destroyed, and calling the lower-case hooks of its subclass.
class ScreenBase : public Component {
    COMPONENT(ScreenBase, Component)

public:
    std::vector<Ref<Canvas>> Canvases;
    std::vector<Ref<CanvasGroup>> CanvasGroups;  // those of the canvases when empty
    Ref<Button> AcceptButton;                    // Return clicks it
    Ref<Button> HelpButton;
    Ref<SceneObject> CustomHelpTransform;

    ScreenDeactivateType DeactivateType = ScreenDeactivateType::Disable;
    bool FadeIn = true;
    bool FadeOut = true;
    float FadeRateMultiplier = 1;
    bool IgnoreCanvasGroupAlpha = false;
    bool ShowDefaultBackButton = true;
    bool KeepInNavigationStack = true;    // false leaves the stack as soon as it is covered
    bool KeepInMemory = false;            // hidden rather than destroyed when it leaves the stack
    bool KeepOtherScreensActive = false;  // the screen that it covers stays in sight
    bool RefreshOnEnable = true;
    bool RefreshOnStart = true;
    bool UpdateWhenNotCurrentScreen = false;
    bool PauseWhenShown = false;
    bool AllowTogglePause = false;
    bool RestrictNavigationAwayEnabled = false;  // hot keys cannot leave it

    Event<ScreenBase&, bool&> NavigatingBack;  // a handler sets the flag to stay

    void Refresh() { refresh(); }
    void ShowHelp(Ref<SceneObject> target, bool showScreenPrimaryHelp);
    void HelpButtonClick() { ShowHelp({}, true); }
    ScreenType GetScreenType() const;
    const std::vector<Ref<CanvasScaler>>& GetCanvasScalers() const { return canvasScalers; }

    // Navigation
    void NavigateBack();
    void CloseIfCurrent();  // for after a callback, which may have navigated already
    bool IsCurrentScreen() const;
    bool IsInNavigationStack() const { return navigationStackIndex >= 0; }
    int GetNavigationStackIndex() const { return navigationStackIndex; }
    Ref<ScreenBase> NextInStack() const;
    bool ShouldAllowTogglePause() const { return AllowTogglePause; }
    std::optional<float> GetPausedTimeScale() const { return previousTimeScale; }  // while it holds the game paused
    virtual Ref<ScreenBase> GetBackTarget();
    virtual bool ForceShowBackButton() { return false; }
    virtual bool RequestNavigationAwayTo(ScreenType /*target*/) { return !RestrictNavigationAwayEnabled; }

    // Showing and fading
    bool IsShown() const { return isActive; }
    void SetActive(bool shown);
    float GetTimeSinceLastEnabled() const;  // scaled
    float GetCanvasGroupAlpha() const { return canvasGroupAlpha; }
    void SetCanvasGroupAlpha(float value);  // clamped to 0..1
    void SetCanvasGroupsAlpha(float alpha);
    void SetCanvasGroupsInteractable(bool interactable);
    void RestoreAlpha() { SetCanvasGroupAlpha(1); }
    ScreenFadeState GetFadingState() const { return fadingState; }
    void SetFadingState(ScreenFadeState value);
    void ResetFadeStartTime() { fadeStartTime.reset(); }
    float GetFadeChangeValue() const;
    bool ShouldUpdate() const;
    void TryStartFadeOut();
    void DestroyOrDeactivate();
    void SafeDestroy();

protected:
    virtual void awake() {}  // once, before the screen registers
    virtual void start() {}
    // Runs as the screen is shown, before an opening helper has set its inputs, and again after.
    virtual void refresh() {}
    virtual void update() {}  // these two run while ShouldUpdate holds
    virtual void lateUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable();
    virtual void onDestroy() {}
    virtual void onMadeCurrentPanel(bool /*navigatedForward*/) {}
    virtual void onNotCurrentPanel() {}
    virtual bool onNavigatingBack();  // false refuses
    virtual bool AllowNavigateBack() { return true; }
    virtual void OnNavigateBackFromEscapeKey() { NavigateBack(); }
    virtual void ApplyFadingState();

    void OnCreated() final { Initialise(); }
    void OnStarted() final;
    void OnUpdate() final;
    void OnLateUpdate() final;
    void OnDestroyed() final;

private:
    friend class ScreenNavigator;

    void Initialise();  // once; the navigator calls it for templates that are authored inactive
    void OnMadeCurrentScreen(bool navigatedForward);
    void OnNotCurrentScreen();
    void CollectCanvasParts();
    void HandleKeys();
    void ApplyVisibility();
    void UpdatePointerBlocking();
    void Deregister();

    std::vector<Ref<CanvasScaler>> canvasScalers;
    float canvasGroupAlpha = 1;
    ScreenFadeState fadingState = ScreenFadeState::None;
    std::optional<float> fadeStartTime;
    float timeLastEnabled = 0;
    int navigationStackIndex = -1;
    int madeCurrentFrame = -1;
    std::optional<float> previousTimeScale;  // what this screen's pause replaced
    bool isActive = false;
    bool hasInit = false;
    bool wasRequested = false;  // made by the navigator, not placed in a scene
};
