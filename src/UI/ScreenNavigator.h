#pragma once

#include <functional>
#include <map>
#include <optional>

#include "UI/ScreenBase.h"

// Whether opening a screen may bring back one that is already open.
enum class ReuseScreenMode { Any = 0, IfNotInNavigationStack = 1, Never = 2 };

struct ScreenNavigationRequest {
    ScreenType Type;
    ReuseScreenMode ReuseLoadedExistingScreen = ReuseScreenMode::Any;
    bool LoadOnly = false;  // a screen that has to be created is not shown
};

template <class T>
ScreenType ScreenTypeOf() {
    return T::StaticType().Name;
}

// Knows which screens exist and keeps the stack whose top is the current one. It creates screens from their templates,
// and hands the paused clock from screen to screen. Requests give the screen that served them, or none, with an error,
// when the type has no template.
class ScreenNavigator : public Component {
    COMPONENT(ScreenNavigator, Component)

public:
    Ref<Button> BackButton;
    float ScreenAlphaChangeRate = 6;  // per real second

    Event<ScreenNavigator&, ScreenBase&> ScreenNavigated, NavigatedBack, ScreenRegistered;

    static Ref<ScreenNavigator> Instance();

    // What there is
    Ref<ScreenBase> GetCurrentScreen() const;
    Ref<ScreenBase> GetRootScreen() const;
    const std::vector<Ref<ScreenBase>>& GetLoadedScreens() const { return loadedScreens; }
    const std::vector<Ref<ScreenBase>>& GetNavigationStack() const { return navigationStack; }
    Ref<ScreenBase> GetLoadedScreen(ScreenType type, bool excludeIfInNavigationStack = false) const;
    bool IsScreenOfTypeInNavigationStack(ScreenType type) const;
    Ref<ScreenBase> GetBackTargetScreen(const ScreenBase& screen) const;
    float GetRealTimeSinceLastScreenChange() const;
    void UpdateLastScreenChangeTime();

    // Templates, by path: each is read when its screen is first asked for
    using TemplateTable = std::map<std::string, std::string, std::less<>>;
    TemplateTable& GetScreenNameMapping() { return screenNameMapping; }
    Ref<ScreenBase> GetScreenPrefab(ScreenType type) const;

    // Going forward
    Ref<ScreenBase> NavigateToScreen(const ScreenNavigationRequest& request);
    Ref<ScreenBase> LoadAndNavigateToScreen(const ScreenNavigationRequest& request);
    Ref<ScreenBase> NavigateToRootScene(const ScreenNavigationRequest& request);
    void NavigateToScreen(Ref<ScreenBase> newScreen, bool navigateBackToIfInStack = true);
    void NavigateToRootScreen(Ref<ScreenBase> screen);

    // Going back
    void NavigateBackTo(ScreenBase& screen);
    void TryNavigateBack();  // these two need the current screen's consent
    void TryNavigateBackTo(Ref<ScreenBase> backTarget);
    // Asks the screens above one in the stack, from the top, whether they may be left, as going back from each would;
    // the first that refuses (and perhaps asks the player) ends the asking. When it asked by a screen of its own (a
    // question) and the player's answer takes it out of the stack, goOn is called then, so that the way the player
    // chose carries on past it; an answer that keeps it drops goOn.
    bool MayNavigateBackTo(const ScreenBase& screen, std::function<void()> goOn = {});
    void RemoveAllInStack(Ref<ScreenBase> exclusion = {});
    void RemoveFromNavigationStack(ScreenBase& screen);

    void RegisterScreen(ScreenBase& screen);
    void DeregisterScreen(ScreenBase& screen);

    // The same by class
    template <class T>
    Ref<T> GetLoadedScreen() const {
        return GetLoadedScreen(ScreenTypeOf<T>()).template As<T>();
    }
    template <class T>
    bool IsScreenOfTypeInNavigationStack() const {
        return IsScreenOfTypeInNavigationStack(ScreenTypeOf<T>());
    }
    template <class T>
    bool IsCurrentScreenA() const {  // a subclass counts
        return GetCurrentScreen().Is<T>();
    }
    template <class T>
    Ref<T> NavigateToScreen(ReuseScreenMode reuse = ReuseScreenMode::Any) {
        return NavigateToScreen(ScreenNavigationRequest{ScreenTypeOf<T>(), reuse}).template As<T>();
    }
    template <class T>
    Ref<T> NavigateToRootScene() {
        return NavigateToRootScene({ScreenTypeOf<T>()}).template As<T>();
    }
    // Creates a new screen without showing it.
    template <class T>
    Ref<T> LoadScreen() {
        return LoadAndNavigateToScreen({.Type = ScreenTypeOf<T>(), .LoadOnly = true}).template As<T>();
    }

protected:
    void OnCreated() override;
    void OnUpdate() override { RefreshBackButtonVisibility(); }

private:
    void AddToNavigationStack(ScreenBase& screen);
    void DropFromStack(ScreenBase& screen);
    void ReassignScreenNavigationStackIndices();
    void UncoverTopScreen();
    static void PauseFor(ScreenBase& screen);
    static void RestoreTimeScaleSavedAbove(const ScreenBase& survivor);
    void RefreshBackButtonVisibility();
    void SettleAwaitedConsent();

    // A screen that refused to be left on the way to a lower one, and the question that it put over itself.
    struct AwaitedConsent {
        Ref<ScreenBase> asking, question;
        std::function<void()> goOn;
    };

    TemplateTable screenNameMapping;
    std::vector<Ref<ScreenBase>> loadedScreens;
    std::vector<Ref<ScreenBase>> navigationStack;  // bottom first
    float lastScreenChangeRealTime = 0;
    std::optional<AwaitedConsent> awaitedConsent;
};
