/*
 * Keeps the stack of open screens and moves the player through it. Going forward finds a loaded
 * screen or instantiates its template, pushes it and tells the covered screen; going back pops
 * from the top until the wanted screen is current. Each screen stores its own position, so the
 * indices are rewritten with a change of the stack, before the screens' hooks run. Those hooks may
 * navigate in turn, which is why loops work on copies or recheck the stack. A pausing screen
 * stores the speed that it replaced.
 */
#include "UI/ScreenNavigator.h"

#include <algorithm>

#include "Platform/Content/Content.h"
#include "Platform/Widgets/Button.h"
#include "Utils/LogWrapper.h"

namespace {
Ref<ScreenNavigator> navigatorInstance;
}

DESCRIBE(ScreenNavigator) { schema.Fields(REQUIRED(BackButton), FIELD(ScreenAlphaChangeRate)); }

Ref<ScreenNavigator> ScreenNavigator::Instance() { return navigatorInstance; }

void ScreenNavigator::OnCreated() {
    navigatorInstance = this;
    // With nothing in the stack yet, this hides the button. BackButton must already be set, as the
    // refresh dereferences it.
    RefreshBackButtonVisibility();
}

Ref<ScreenBase> ScreenNavigator::GetCurrentScreen() const {
    return navigationStack.empty() ? nullptr : navigationStack.back();
}
Ref<ScreenBase> ScreenNavigator::GetRootScreen() const {
    return navigationStack.empty() ? nullptr : navigationStack.front();
}

// Compares exact class names, so a subclass does not match, and the earliest registered match
// wins.
Ref<ScreenBase> ScreenNavigator::GetLoadedScreen(ScreenType type, bool excludeIfInNavigationStack) const {
    for (const Ref<ScreenBase>& screen : loadedScreens)
        if (screen->GetScreenType() == type && !(excludeIfInNavigationStack && screen->IsInNavigationStack()))
            return screen;
    return {};
}

bool ScreenNavigator::IsScreenOfTypeInNavigationStack(ScreenType type) const {
    return std::ranges::any_of(navigationStack,
                               [&](const Ref<ScreenBase>& screen) { return screen->GetScreenType() == type; });
}

// The bottom screen has index 0 and a screen outside the stack has -1, so neither has a target.
Ref<ScreenBase> ScreenNavigator::GetBackTargetScreen(const ScreenBase& screen) const {
    return screen.navigationStackIndex > 0 ? navigationStack[screen.navigationStackIndex - 1] : nullptr;
}

float ScreenNavigator::GetRealTimeSinceLastScreenChange() const { return Time::Real() - lastScreenChangeRealTime; }
void ScreenNavigator::UpdateLastScreenChangeTime() { lastScreenChangeRealTime = Time::Real(); }

Ref<ScreenBase> ScreenNavigator::GetScreenPrefab(ScreenType type) const {
    const auto row = screenNameMapping.find(type);
    return row != screenNameMapping.end() ? Content::Load<ScreenBase>(row->second) : nullptr;
}

Ref<ScreenBase> ScreenNavigator::NavigateToScreen(const ScreenNavigationRequest& request) {
    const ReuseScreenMode reuse = request.ReuseLoadedExistingScreen;
    const Ref<ScreenBase> loaded = GetLoadedScreen(request.Type, reuse == ReuseScreenMode::IfNotInNavigationStack);
    // With IfNotInNavigationStack an open screen was passed over above, so a second one is
    // created. With Any it is found, and navigating to it pops what lies over it. LoadOnly does
    // not keep a screen found here from being shown.
    if (!loaded || reuse == ReuseScreenMode::Never) return LoadAndNavigateToScreen(request);
    NavigateToScreen(loaded);
    return loaded;
}

Ref<ScreenBase> ScreenNavigator::LoadAndNavigateToScreen(const ScreenNavigationRequest& request) {
    const Ref<ScreenBase> prefab = GetScreenPrefab(request.Type);
    if (!prefab) {
        Log::Error("Could not find screen prefab for type of {0}", request.Type);
        return {};
    }
    const Ref<ScreenBase> screen = Instantiate(*prefab);
    // Set before Initialise, so that the flag already stands while the screen starts up.
    screen->wasRequested = true;
    screen->Initialise();
    if (!request.LoadOnly) NavigateToScreen(screen);
    return screen;
}

Ref<ScreenBase> ScreenNavigator::NavigateToRootScene(const ScreenNavigationRequest& request) {
    const Ref<ScreenBase> loaded = GetLoadedScreen(request.Type);
    // When none is loaded, the empty reference clears the whole stack, and the screen created next
    // becomes the bottom one.
    NavigateToRootScreen(loaded);
    return loaded ? loaded : LoadAndNavigateToScreen(request);
}

void ScreenNavigator::NavigateToRootScreen(Ref<ScreenBase> screen) {
    RemoveAllInStack(screen);
    if (screen) NavigateToScreen(screen);
}

void ScreenNavigator::NavigateToScreen(Ref<ScreenBase> newScreen, bool navigateBackToIfInStack) {
    if (!newScreen) return Log::Error("Navigate called with null argument");
    // Comes before the early return, so that a current screen whose object was switched off is
    // shown again.
    newScreen->GetObject().SetActive(true);
    if (newScreen == GetCurrentScreen()) return;
    if (navigateBackToIfInStack && newScreen->IsInNavigationStack()) return NavigateBackTo(*newScreen);
    AddToNavigationStack(*newScreen);
    ScreenNavigated(*this, *newScreen);
}

// Pops without asking for consent. In a stack of five with the target at index 1, 5 - 1 - 1 allows
// three pops at most, so screens opened by a hook meanwhile do not lengthen the loop.
void ScreenNavigator::NavigateBackTo(ScreenBase& screen) {
    if (!screen.IsInNavigationStack())
        return Log::Error("Cannot navigate to screen {0}. Has not been navigated to", screen);
    // An uncovered screen may navigate by itself, which can end the popping early.
    for (auto above = std::ssize(navigationStack) - 1 - screen.navigationStackIndex;
         above > 0 && screen.IsInNavigationStack() && !screen.IsCurrentScreen(); --above)
        RemoveFromNavigationStack(*GetCurrentScreen());
    NavigatedBack(*this, screen);
    SettleAwaitedConsent();
}

void ScreenNavigator::TryNavigateBack() {
    const Ref<ScreenBase> current = GetCurrentScreen();
    if (const Ref<ScreenBase> target = current ? current->GetBackTarget() : nullptr) TryNavigateBackTo(target);
}

void ScreenNavigator::TryNavigateBackTo(Ref<ScreenBase> backTarget) {
    const Ref<ScreenBase> current = GetCurrentScreen();
    if (current && current->onNavigatingBack() && backTarget) NavigateBackTo(*backTarget);
}

// Asks but pops nothing. In a stack A, B, C, D with B as the goal, D is asked first and then C. A
// new round forgets an earlier pending question.
bool ScreenNavigator::MayNavigateBackTo(const ScreenBase& screen, std::function<void()> goOn) {
    awaitedConsent.reset();
    if (!screen.IsInNavigationStack()) return true;
    // A copy, because onNavigatingBack may open or close screens during the loop.
    const std::vector<Ref<ScreenBase>> above(navigationStack.begin() + screen.navigationStackIndex + 1,
                                             navigationStack.end());
    for (auto covering = above.rbegin(); covering != above.rend(); ++covering) {
        if (!*covering) continue;
        const Ref<ScreenBase> top = GetCurrentScreen();
        if ((*covering)->onNavigatingBack()) continue;
        const Ref<ScreenBase> question = GetCurrentScreen();
        // A changed top means that the refusal came with a question on screen. After a plain
        // refusal nothing is recorded.
        if (goOn && question && question != top && (*covering)->IsInNavigationStack())
            awaitedConsent = AwaitedConsent{*covering, question, std::move(goOn)};
        return false;
    }
    return true;
}

// Once the question is answered: the screen that asked has gone, so the player agreed and the way goes on; or it
// stayed, and the way ends there.
void ScreenNavigator::SettleAwaitedConsent() {
    if (!awaitedConsent || (awaitedConsent->question && awaitedConsent->question->IsInNavigationStack())) return;
    // Moved out and cleared first, because goOn may start another round of asking, which would
    // replace the function while it runs.
    AwaitedConsent settled = std::move(*awaitedConsent);
    awaitedConsent.reset();
    if (!(settled.asking && settled.asking->IsInNavigationStack())) settled.goOn();
}

void ScreenNavigator::AddToNavigationStack(ScreenBase& screen) {
    RegisterScreen(screen);
    const Ref<ScreenBase> covered = GetCurrentScreen();
    navigationStack.push_back(screen);
    ReassignScreenNavigationStackIndices();
    if (covered) covered->OnNotCurrentScreen();
    if (!screen.previousTimeScale) PauseFor(screen);
    screen.OnMadeCurrentScreen(true);
    UpdateLastScreenChangeTime();
    RefreshBackButtonVisibility();
}

void ScreenNavigator::RemoveFromNavigationStack(ScreenBase& screen) {
    if (!screen.IsInNavigationStack()) throw std::out_of_range("index");
    const bool wasCurrent = screen.IsCurrentScreen();
    if (const std::optional<float> saved = std::exchange(screen.previousTimeScale, {})) {
        // Must precede DropFromStack, since NextInStack needs the index. Say A saved speed 2 and B
        // above it saved 0: when A leaves first, B takes over the 2, so that closing B later
        // restores 2 and not 0.
        if (!wasCurrent) screen.NextInStack()->previousTimeScale = saved;
        Time::SetScale(*saved);
    }
    if (LogWrapper::LogMsgs)
        LogWrapper::Log(Format("UIControllerMain - Removing screen {0}. Is current? {1}: ", screen, wasCurrent), this,
                        2);
    DropFromStack(screen);
    if (wasCurrent) {
        screen.OnNotCurrentScreen();
        UpdateLastScreenChangeTime();
    }
    screen.TryStartFadeOut();
    // Needed for a covered screen's removal too: restoring the speed lifted the pause, and a top
    // screen with PauseWhenShown has to stop the clock again.
    UncoverTopScreen();
    RefreshBackButtonVisibility();
}

void ScreenNavigator::RemoveAllInStack(Ref<ScreenBase> exclusion) {
    awaitedConsent.reset();  // the world chose a screen of its own; the player's way does not go on over it
    const Ref<ScreenBase> previous = GetCurrentScreen();
    // Must come before the loop, which clears the saved speeds and empties the stack above the
    // survivor.
    if (exclusion) RestoreTimeScaleSavedAbove(*exclusion);
    std::vector<Ref<ScreenBase>> leaving = navigationStack;
    std::erase(leaving, exclusion);
    for (const Ref<ScreenBase>& screen : leaving) {
        DropFromStack(*screen);
        screen->previousTimeScale.reset();
        // A kept screen that was on top stays active here, so that it can fade out below; the
        // others vanish at once.
        if (!screen->KeepInMemory || screen != previous) screen->SetActive(false);
        if (!screen->KeepInMemory) screen->SafeDestroy();
    }
    if (GetCurrentScreen() != previous) {
        if (previous) previous->OnNotCurrentScreen();
        UncoverTopScreen();
        UpdateLastScreenChangeTime();
    }
    // A screen may have been destroyed by now, or brought back into the stack by a hook; both are
    // passed over.
    for (const Ref<ScreenBase>& screen : leaving)
        if (screen && !screen->IsInNavigationStack()) screen->TryStartFadeOut();
    RefreshBackButtonVisibility();
}

// The lowest of the pausing screens holds the speed that the game had before any of them.
void ScreenNavigator::RestoreTimeScaleSavedAbove(const ScreenBase& survivor) {
    for (Ref<ScreenBase> screen = survivor.NextInStack(); screen; screen = screen->NextInStack())
        if (screen->previousTimeScale) return Time::SetScale(*screen->previousTimeScale);
}

void ScreenNavigator::PauseFor(ScreenBase& screen) {
    if (!screen.PauseWhenShown) return;
    // An earlier value is kept: when a screen is uncovered the clock may already stand at 0, and
    // saving that would lose the game's speed.
    if (!screen.previousTimeScale) screen.previousTimeScale = Time::GetScale();
    Time::SetScale(0);
}

void ScreenNavigator::UncoverTopScreen() {
    const Ref<ScreenBase> top = GetCurrentScreen();
    if (!top) return;
    PauseFor(*top);
    top->OnMadeCurrentScreen(false);
}

// Changes the stack and the indices alone. Calling hooks and uncovering the next screen is left to
// the callers.
void ScreenNavigator::DropFromStack(ScreenBase& screen) {
    std::erase(navigationStack, &screen);
    screen.navigationStackIndex = -1;
    ReassignScreenNavigationStackIndices();
}

void ScreenNavigator::ReassignScreenNavigationStackIndices() {
    // Taking B out of A, B, C moves C from 2 to 1; with a stale index GetBackTargetScreen would
    // read the wrong entry.
    for (int index = 0; const Ref<ScreenBase>& screen : navigationStack) screen->navigationStackIndex = index++;
}

void ScreenNavigator::RegisterScreen(ScreenBase& screen) {
    // Each push registers again, so a repeat must neither add an entry nor raise the event.
    if (std::ranges::count(loadedScreens, Ref(screen)) > 0) return;
    if (LogWrapper::LogMsgs)
        LogWrapper::Log(Format("Registering screen {0} \"{1}\"", screen, screen.GetObject()), this, 3);
    loadedScreens.push_back(screen);
    ScreenRegistered(*this, screen);
}

void ScreenNavigator::DeregisterScreen(ScreenBase& screen) {
    if (std::erase(loadedScreens, &screen) == 0) return;
    if (LogWrapper::LogMsgs) LogWrapper::Log(Format("UIControllerMain: Deregistering screen: {0}", screen), this, 3);
    DropFromStack(screen);
}

void ScreenNavigator::RefreshBackButtonVisibility() {
    const Ref<ScreenBase> current = GetCurrentScreen();
    // The size test comes first because it guarantees that current is set before it is
    // dereferenced.
    BackButton->GetObject().SetActive(navigationStack.size() > 1 && current->ShowDefaultBackButton &&
                                      (current->GetBackTarget() || current->ForceShowBackButton()));
}
