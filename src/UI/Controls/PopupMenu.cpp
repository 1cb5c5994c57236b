/*
 * Opens and closes a panel of options from a button, and a modal window that switches its own
 * object. A click that would open the menu, or ToggleActive(true) on the window, first lets the
 * Opening subscribers refuse. An opened menu makes itself the selected object, so that a later tap
 * elsewhere reaches it as OnDeselect: a tap inside the panel closes it after a delay, anything
 * else at once.
 */
#include "UI/Controls/PopupMenu.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Selectable.h"
#include "UI/ScreenBase.h"
#include "UI/ScreenNavigator.h"
#include "UI/UI.h"
#include "UI/UIController.h"

DESCRIBE(PopupMenu) { schema.Fields(REQUIRED(ToggleTarget)); }

DESCRIBE(ModalWindow) {
    const auto toggle = [](Component& window, const ActionArgument&) {
        static_cast<ModalWindow&>(window).ToggleActive();
    };
    schema.Fields(REQUIRED(DeselectionButton))
        .Actions(ActionInfo{"ToggleActive", toggle}, ACTION(DeselectionButtonClick));
}

void PopupMenu::OnCreated() {
    GetComponent<Button>()->Clicked.Subscribe(*this, &PopupMenu::OnButtonClick);
    ToggleMenu(false);
}

bool PopupMenu::HasAnyActiveItems() const {
    // Only direct children that are active and carry a Selectable count, so a panel showing
    // nothing but plain text has no options.
    return std::ranges::any_of(ToggleTarget->GetChildren(), [](const Ref<SceneObject>& option) {
        return option->IsActiveSelf() && option->GetComponent<Selectable>();
    });
}

void PopupMenu::ToggleMenu(bool active) {
    if (ToggleTarget) ToggleTarget->SetActive(active);
    if (!active) return;
    // Remembered so that OnUpdate can close the menu once another screen is current.
    ownerScreen = UI::GetNavigator().GetCurrentScreen();
    EventSystem::SetSelectedObject(GetObject());
}

void PopupMenu::OnButtonClick() {
    bool mayOpen = true;
    // Runs before HasAnyActiveItems because handlers such as OptionsPopup::RefreshButtons switch
    // the very options that it counts.
    if (!IsMenuActive()) Opening(*this, mayOpen);
    if (!mayOpen) return;
    if (!HasAnyActiveItems()) return UIController::Instance()->ShowMessageBox("No options are available");
    ToggleMenu();
    if (!IsMenuActive()) EventSystem::SetSelectedObject({});
}

void PopupMenu::OnDeselect(const PointerEvent* cause) {
    if (cause && cause->Hit && cause->Hit->IsWithin(*ToggleTarget))
        StartRoutine(StartCloseCorourtine());
    else
        ToggleMenu(false);
}

Routine PopupMenu::StartCloseCorourtine() {
    co_await WaitRealSeconds{0.3f};
    ToggleTarget->SetActive(false);
    // What the panel covered comes up under the finger: the next tap of a double tap on an option must not press it.
    if (ownerScreen) EventSystem::CancelPressesWithin(ownerScreen->GetObject());
}

void PopupMenu::OnUpdate() {
    if (IsMenuActive() && EngineKVO::LoadedAndReady() && UI::GetNavigator().GetCurrentScreen() != ownerScreen)
        ToggleMenu(false);
}

// A window that is authored inactive is created by its first opening, which must stand.
void ModalWindow::OnCreated() {
    DeselectionButton->Clicked.Subscribe(*this, &ModalWindow::DeselectionButtonClick);
    if (!wasOpened) ToggleActive(false);
}

void ModalWindow::ToggleActive(bool active) {
    if (active) {
        bool mayOpen = true;
        Opening(*this, mayOpen);
        if (!mayOpen) return;
        // Set before SetActive, which may run OnCreated on an object authored inactive; OnCreated
        // would otherwise shut the window as it opens.
        wasOpened = true;
    }
    GetObject().SetActive(active);
}
