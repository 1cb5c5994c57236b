/*
 * Passes each request on to the part of the flight view that does the work, such as the auto
 * scanner, the target controller or the in-game menu, and keeps only the control flags itself.
 */
#include "UI/Screens/Hud/HudScreen.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/EventSystem.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Hud/HUDScannerDisplayListController.h"
#include "UI/Screens/Hud/HudAutoScanner.h"
#include "UI/Screens/Hud/HudTargetController.h"
#include "UI/Screens/Hud/HudViewOptions.h"
#include "UI/Screens/Hud/InGameMenuControllerUI.h"
#include "UI/UI.h"

// What the engine asks of the flight view, in the engine's own terms.

void HudScreen::Show() {
    UI::GetNavigator().NavigateToRootScreen(this);
    // Without an engine the screen still opens, and only the camera setup is passed over.
    if (const Ref<EngineKVO> engine = GetEng()) engine->InitialiseCamerasForHud();
    // What was found and picked before may be gone by now.
    AutoScanner->ClearTargetCache();
    ClearTargetIfInvalid();
    ScannerDisplayListController->RefreshItems();
    hudTargetController->ClearActiveTargets();
}

void HudScreen::SetVisible(bool visible) { GetObject().SetActive(visible); }

// Does nothing while the view's object is active, so a caller need not check first.
void HudScreen::UpdateWhileHidden() {
    if (!GetObject().IsActive()) UpdateInactive();
}

bool HudScreen::IsScanned(const Unit& unit) const { return AutoScanner->IsUnitInScanCache(unit); }

void HudScreen::ForgetScan() { AutoScanner->ClearTargetCache(); }

void HudScreen::RefreshEquipment() {
    RefreshTurretGrids();
    UpdateTractorTurretRef();
}

void HudScreen::ApplyPlayerPrefs() {
    InGameMenuController->AutoCloseMenu = GameController::Instance()->AutoCloseInGameMenu;
    ApplyShieldsDisplayType();
    RefreshTurretGrids();
    ViewOptions->ApplyPlayerPrefs();
}

// The test for a hit comes first: with nothing under the pointer and TouchTargetButton unset, two
// empty references would otherwise compare as equal.
bool HudScreen::IsPointerOverOpenView() const {
    const Ref<SceneObject> hit = EventSystem::Raycast(Input::GetMousePosition());
    return hit && hit == TouchTargetButton;
}

// Sets the flag alone. A turn or throttle already given to the ship is not reset here.
void HudScreen::SetControlAllowed(FlightControl control, bool allowed) {
    switch (control) {
        case FlightControl::Steering: AllowPlayerSteering = allowed; break;
        case FlightControl::Throttle: AllowPlayerThrottle = allowed; break;
        case FlightControl::Targetting: AllowPlayerTargetting = allowed; break;
    }
}
