/*
 * Runs the life of a screen: it sets itself up once, registers with the navigator, is made current
 * or not, fades, and is finally hidden or destroyed. The navigator decides which screen is
 * current, and the screen answers through OnMadeCurrentScreen and OnNotCurrentScreen. Those set
 * isActive and fadingState, and the frame update then moves the alpha until the fade is done.
 * Derived screens join in through the lower-case hooks such as awake, refresh and onEnable.
 */
#include "UI/ScreenBase.h"

#include "Platform/Input/Input.h"
#include "Platform/Input/Key.h"
#include "Platform/Storage/FilePicker.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/EventSystem.h"
#include "UI/Help.h"
#include "UI/ScreenNavigator.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "Utils/LogWrapper.h"

DESCRIBE(ScreenBase) {
    schema
        .Fields(FIELD(Canvases), FIELD(CanvasGroups), FIELD(AcceptButton), FIELD(HelpButton),
                FIELD(CustomHelpTransform), FIELD(DeactivateType), FIELD(FadeIn), FIELD(FadeOut),
                FIELD(FadeRateMultiplier), FIELD(IgnoreCanvasGroupAlpha), FIELD(ShowDefaultBackButton),
                FIELD(KeepInNavigationStack), FIELD(KeepInMemory), FIELD(KeepOtherScreensActive),
                FIELD(RefreshOnEnable), FIELD(RefreshOnStart), FIELD(UpdateWhenNotCurrentScreen), FIELD(PauseWhenShown),
                FIELD(AllowTogglePause))
        .Actions(ACTION(NavigateBack), ACTION(Refresh), ACTION(HelpButtonClick));
}

void ScreenBase::Initialise() {
    // The exchange makes a second call return at once, so the button is not subscribed twice and
    // awake runs once.
    if (std::exchange(hasInit, true)) return;
    // The canvas groups must be collected first, because the alpha and the pointer blocking are
    // applied by looping over them.
    CollectCanvasParts();
    if (HelpButton) HelpButton->Clicked.Subscribe(*this, &ScreenBase::HelpButtonClick);
    SetCanvasGroupAlpha(0);
    UpdatePointerBlocking();
    awake();
    if (const Ref<ScreenNavigator> navigator = ScreenNavigator::Instance()) navigator->RegisterScreen(*this);
}

void ScreenBase::CollectCanvasParts() {
    if (Canvases.empty())
        Log::Error(
            "{0}: For performance it is recommended to assign the Canvases collection to avoid having to scan for "
            "these",
            GetObject());
    // Decided before the loop, which itself fills CanvasGroups. If this were tested inside, the
    // first group found would keep out those of the other canvases. Groups that were assigned
    // beforehand are left as they are.
    const bool collectsGroups = CanvasGroups.empty();
    for (const Ref<Canvas>& canvas : Canvases) {
        if (const Ref<CanvasScaler> scaler = canvas->GetComponent<CanvasScaler>()) canvasScalers.push_back(scaler);
        if (const Ref<CanvasGroup> group = canvas->GetComponent<CanvasGroup>(); group && collectsGroups)
            CanvasGroups.push_back(group);
    }
}

void ScreenBase::OnStarted() {
    start();
    if (const Ref<ScreenNavigator> navigator = ScreenNavigator::Instance()) {
        // A screen that a scene brought along becomes the root of an empty interface.
        if (!wasRequested) navigator->RegisterScreen(*this);
        if (!wasRequested && !navigator->GetCurrentScreen()) navigator->NavigateToRootScreen(this);
    } else {
        Log::Warning("Missing UIControllerMain instance");
    }
    if (RefreshOnStart) refresh();
}

void ScreenBase::OnUpdate() {
    if (!ScreenNavigator::Instance()) return;
    // update may change which screen is current, so the test for handling keys comes after it.
    if (ShouldUpdate()) update();
    // The stroke that brought a screen up is not meant for it.
    if (IsCurrentScreen() && madeCurrentFrame != Time::Frame() && !FilePicker::IsOpen()) HandleKeys();
    if (fadingState != ScreenFadeState::None) ApplyFadingState();
}

void ScreenBase::HandleKeys() {
    // Escape does nothing during a fade, so a screen that is still appearing or leaving is not
    // sent back by it.
    if (Input::WasKeyPressed(Key::Escape) && fadingState == ScreenFadeState::None && AllowNavigateBack()) {
        OnNavigateBackFromEscapeKey();
        // The key is used up only if the screen really gave way. The screen that is now current
        // then does not react to the same stroke.
        if (!IsCurrentScreen()) Input::ConsumeKey(Key::Escape);
    } else if (Input::WasKeyPressed(Key::Return) && AcceptButton) {
        // Consumed before the click, because the click may open another screen that would also see
        // Return in this frame.
        Input::ConsumeKey(Key::Return);
        AcceptButton->Click();
    }
}

void ScreenBase::OnLateUpdate() {
    if (ShouldUpdate()) lateUpdate();
}

void ScreenBase::OnDestroyed() {
    if (LogWrapper::LogMsgs) LogWrapper::Log(Format("Screen {0} OnDestroy", *this), this, 3);
    Deregister();
    onDestroy();
}

bool ScreenBase::ShouldUpdate() const {
    // A screen lower in the stack is updated only if UpdateWhenNotCurrentScreen is set, and a
    // screen that is fading out gets no updates even then.
    return IsInNavigationStack() && ScreenNavigator::Instance() && (UpdateWhenNotCurrentScreen || IsCurrentScreen()) &&
           fadingState != ScreenFadeState::FadeOut;
}

ScreenType ScreenBase::GetScreenType() const { return GetComponentKind().Name; }

void ScreenBase::ShowHelp(Ref<SceneObject> target, bool showScreenPrimaryHelp) {
    const Ref<HelpResourceItem> primary = showScreenPrimaryHelp ? GetComponent<HelpResourceItem>() : nullptr;
    // Without a target, the help is gathered from the screen's whole object. If no text results,
    // no box is shown.
    const std::string text = ComposeHelp(primary, {target ? target : Ref(GetObject()), CustomHelpTransform});
    if (text.empty()) return;
    const std::string title = primary && primary->HelpResource ? primary->HelpResource->Title : "";
    UIController::Instance()->ShowMessageBox(text, MessageBoxButtons::Ok, {}, MessageBoxIcon::Info, title,
                                             TextAlignment::Left);
}

void ScreenBase::NavigateBack() {
    ScreenNavigator& navigator = UI::GetNavigator();
    if (IsCurrentScreen())
        navigator.TryNavigateBack();
    else
        Log::Error("{0}: Only current panel {1} can navigate back", *this, navigator.GetCurrentScreen());
}

void ScreenBase::CloseIfCurrent() {
    if (IsCurrentScreen()) NavigateBack();
}

bool ScreenBase::IsCurrentScreen() const {
    const Ref<ScreenNavigator> navigator = ScreenNavigator::Instance();
    return navigator && navigator->GetCurrentScreen() == this;
}

Ref<ScreenBase> ScreenBase::NextInStack() const {
    const std::vector<Ref<ScreenBase>>& stack = UI::GetNavigator().GetNavigationStack();
    // The last entry has no next one: at index 2 in a stack of 3, the test is 3 < 3 and the result
    // is null. std::ssize keeps the comparison signed.
    return navigationStackIndex + 1 < std::ssize(stack) ? stack[navigationStackIndex + 1] : nullptr;
}

Ref<ScreenBase> ScreenBase::GetBackTarget() { return UI::GetNavigator().GetBackTargetScreen(*this); }

bool ScreenBase::onNavigatingBack() {
    bool cancel = false;
    // Handlers can veto the step by setting cancel, so the result is true when going back may
    // proceed.
    NavigatingBack(*this, cancel);
    return !cancel;
}

void ScreenBase::OnMadeCurrentScreen(bool navigatedForward) {
    madeCurrentFrame = Time::Frame();
    // A screen that comes under the finger, as a button's own screen closes onto this one, takes no second tap of
    // the double tap on that button.
    EventSystem::CancelPressesWithin(GetObject());
    // Needed besides the same step in SetActive, which skips it for a screen that is already
    // active. A screen called back in the middle of its fade-out is turned round here.
    SetFadingState(FadeIn ? ScreenFadeState::FadeIn : ScreenFadeState::None);
    if (!FadeIn) RestoreAlpha();
    SetActive(true);
    onMadeCurrentPanel(navigatedForward);
}

void ScreenBase::OnNotCurrentScreen() {
    onNotCurrentPanel();
    ScreenNavigator& navigator = UI::GetNavigator();
    // Leaving the stack comes before the fade, because DestroyOrDeactivate later looks at the
    // stack to decide whether the screen is destroyed or just hidden.
    if (IsInNavigationStack() && !KeepInNavigationStack) navigator.RemoveFromNavigationStack(*this);
    const Ref<ScreenBase> current = navigator.GetCurrentScreen();
    // The screen stays visible under a new current screen that has KeepOtherScreensActive, as a
    // popup would need.
    if (current && current != this && !current->KeepOtherScreensActive) TryStartFadeOut();
}

void ScreenBase::SetActive(bool shown) {
    // The hooks run only when the state changes, whereas visibility is applied on each call. A
    // repeated SetActive(true) therefore neither calls onEnable nor refreshes again.
    if (std::exchange(isActive, shown) != shown) {
        if (shown) {
            SetFadingState(FadeIn ? ScreenFadeState::FadeIn : ScreenFadeState::None);
            timeLastEnabled = Time::Now();
            onEnable();
            if (RefreshOnEnable) refresh();
        } else {
            onDisable();
        }
    }
    ApplyVisibility();
}

void ScreenBase::onDisable() {
    // Returns the alpha to 0 so that the next fade-in starts from nothing.
    if (FadeIn) SetCanvasGroupAlpha(0);
}

void ScreenBase::ApplyVisibility() {
    UpdatePointerBlocking();
    // This mode switches off the whole object, while the other switches only the canvases and
    // leaves the object itself active. With no canvases assigned, the children are searched on
    // each call.
    if (DeactivateType == ScreenDeactivateType::SetActive) return GetObject().SetActive(isActive);
    for (const Ref<Canvas>& canvas : Canvases.empty() ? GetComponentsInChildren<Canvas>() : Canvases)
        canvas->SetEnabled(isActive);
}

// A screen that is not yet shown or on its way out takes no taps, so a double tap cannot act twice.
void ScreenBase::UpdatePointerBlocking() {
    for (const Ref<CanvasGroup>& group : CanvasGroups)
        if (group) group->SetBlocksRaycasts(isActive && fadingState != ScreenFadeState::FadeOut);
}

float ScreenBase::GetTimeSinceLastEnabled() const { return Time::Now() - timeLastEnabled; }

void ScreenBase::SetCanvasGroupAlpha(float value) {
    // The groups are written to only when the clamped value differs from the stored one. With 1
    // stored, a request for 1.3 is clamped to 1 and changes nothing.
    if (std::exchange(canvasGroupAlpha, Clamp01(value)) != Clamp01(value)) SetCanvasGroupsAlpha(canvasGroupAlpha);
}

void ScreenBase::SetCanvasGroupsAlpha(float alpha) {
    if (IgnoreCanvasGroupAlpha) return;
    for (const Ref<CanvasGroup>& group : CanvasGroups)
        if (group) group->SetAlpha(alpha);
}

void ScreenBase::SetCanvasGroupsInteractable(bool interactable) {
    for (const Ref<CanvasGroup>& group : CanvasGroups)
        if (group) group->SetInteractable(interactable);
}

void ScreenBase::SetFadingState(ScreenFadeState value) {
    // Asking for the state already in force leaves the start time alone, so repeated requests do
    // not delay a running fade.
    if (std::exchange(fadingState, value) == value) return;
    ResetFadeStartTime();
    UpdatePointerBlocking();
}

float ScreenBase::GetFadeChangeValue() const {
    // Measured in real time, so fades do not depend on game time. A rate of 4, a multiplier of 1
    // and a frame of 0.02 seconds give a step of 0.08, or 13 steps for a full fade.
    return UI::GetNavigator().ScreenAlphaChangeRate * FadeRateMultiplier * Time::RealDelta();
}

void ScreenBase::ApplyFadingState() {
    // The first call after a change of state sets the start time, and the alpha moves only once
    // real time has passed it.
    if (!fadeStartTime) fadeStartTime = Time::Real();
    if (Time::Real() <= *fadeStartTime) return;
    const bool isFadingOut = fadingState == ScreenFadeState::FadeOut;
    const float target = isFadingOut ? 0 : 1;
    SetCanvasGroupAlpha(MoveTowards(canvasGroupAlpha, target, GetFadeChangeValue()));
    // An exact comparison works because MoveTowards stops at the target and does not overshoot it.
    if (canvasGroupAlpha != target) return;
    SetFadingState(ScreenFadeState::None);
    if (isFadingOut) DestroyOrDeactivate();
}

void ScreenBase::TryStartFadeOut() {
    // An inactive object gets no frames to fade in.
    if (FadeOut && GetObject().IsActive())
        SetFadingState(ScreenFadeState::FadeOut);
    else
        DestroyOrDeactivate();
}

void ScreenBase::DestroyOrDeactivate() {
    // A screen that became current again while it was fading out must stay.
    if (IsCurrentScreen()) return;
    SetActive(false);
    // A screen still in the stack is kept, since going back may return to it, and KeepInMemory
    // spares the others.
    if (!IsInNavigationStack() && !KeepInMemory) SafeDestroy();
}

void ScreenBase::SafeDestroy() {
    if (LogWrapper::LogMsgs) LogWrapper::Log(Format("Screen {0} SafeDestroy", *this), this, 3);
    // Deregistering comes first, so the navigator no longer lists the screen when its object is
    // destroyed. OnDestroyed calls it again, so it has to tolerate a second run.
    Deregister();
    Destroy(GetObject());
}

void ScreenBase::Deregister() {
    if (const Ref<ScreenNavigator> navigator = ScreenNavigator::Instance()) navigator->DeregisterScreen(*this);
    // Reset even when there is no navigator, so that no old stack position is left behind.
    navigationStackIndex = -1;
}
