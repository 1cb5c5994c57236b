/*
 * Writes one reference height into the canvas scalers of the UI controller and of the navigator's
 * screens. A full pass covers what is already loaded, and the subscription to the navigator covers
 * screens registered later. Where no height is passed in, it is read from the game controller at
 * that moment, so loaded screens take up a changed setting when ScaleScreens runs again.
 */
#include "UI/ScreenScaler.h"

#include "Engine/Application/GameController.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/ScreenNavigator.h"
#include "UI/UIController.h"

namespace {

void SetReferenceHeight(const std::vector<Ref<CanvasScaler>>& scalers, float height) {
    for (const Ref<CanvasScaler>& scaler : scalers) scaler->ReferenceResolution.y = height;
    // Once per batch, after the last scaler is written, so that the layout is not worked out from
    // a mix of heights.
    WidgetRect::InvalidateLayout();
}

float GetReferenceHeight() { return GameController::Instance()->GetInterfaceReferenceHeight(); }

}  // namespace

DESCRIBE(ScreenScaler) { schema.Fields(FIELD(screenNavigator)); }

void ScreenScaler::OnCreated() { FollowNavigator(); }

void ScreenScaler::OnStarted() {
    if (!screenNavigator) SetScreenNavigator(ScreenNavigator::Instance());
}

void ScreenScaler::SetScreenNavigator(Ref<ScreenNavigator> value) {
    if (value == screenNavigator) return;
    // Must come before the pointer is replaced, or the old navigator would go on scaling its
    // screens through this component.
    if (screenNavigator) screenNavigator->ScreenRegistered.Unsubscribe(*this);
    screenNavigator = value;
    FollowNavigator();
}

void ScreenScaler::FollowNavigator() {
    if (!screenNavigator) return;
    screenNavigator->ScreenRegistered.Subscribe(
        *this, [](ScreenNavigator&, ScreenBase& screen) { ScaleScreen(screen.GetObject()); });
    ScaleScreens();
}

void ScreenScaler::ScaleScreens() {
    if (screenNavigator) ScaleScreens(GetReferenceHeight());
}

void ScreenScaler::ScaleScreens(float height) {
    if (const Ref<UIController> controller = UIController::Instance()) ScaleScreen(controller->GetObject(), height);
    for (const Ref<ScreenBase>& screen : screenNavigator->GetLoadedScreens()) {
        // A screen that lists its scalers is spared the search through its children.
        if (screen->GetCanvasScalers().empty())
            ScaleScreen(screen->GetObject(), height);
        else
            SetReferenceHeight(screen->GetCanvasScalers(), height);
    }
}

void ScreenScaler::ScaleScreen(SceneObject& root) { ScaleScreen(root, GetReferenceHeight()); }

void ScreenScaler::ScaleScreen(SceneObject& root, float height) {
    SetReferenceHeight(root.GetComponentsInChildren<CanvasScaler>(Inactive::Include), height);
}
