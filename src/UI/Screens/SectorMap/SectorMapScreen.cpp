/*
 * Passes the screen's lifecycle calls on to the sector map form, which owns the map and the zoomer
 * that the accessors hand out. The form is refreshed with the screen and ticked on its updates,
 * and the map is told when the screen becomes the current panel.
 */
#include "UI/Screens/SectorMap/SectorMapScreen.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Button.h"
#include "UI/Controls/Showing.h"
#include "UI/EngineScreen.h"
#include "UI/ScreenBase.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapCurrentTargetController.h"
#include "UI/Screens/SectorMap/SectorMapForm.h"
#include "UI/Screens/SectorMap/SectorMapZoomer.h"

DESCRIBE(SectorMapScreen) { schema.Fields(REQUIRED(sectorMapForm), FIELD(BackButton)); }

SectorMap& SectorMapScreen::GetSectorMap() const { return *sectorMapForm->sectorMap; }

SectorMapZoomer& SectorMapScreen::GetZoomer() const { return *sectorMapForm->Zoomer; }

void SectorMapScreen::awake() {
    EngineScreen::awake();
    if (BackButton) BackButton->Clicked.Subscribe(*this, &ScreenBase::NavigateBack);
}

void SectorMapScreen::refresh() {
    EngineScreen::refresh();
    RefreshBackButtonVisible();
    sectorMapForm->Refresh();
}

void SectorMapScreen::update() {
    EngineScreen::update();
    // Checked on updates as well as on refresh, so that a change of back target shows without
    // waiting for a refresh.
    RefreshBackButtonVisible();
    // The form is ticked only while there is an engine object; the back button above does not
    // depend on it.
    if (GetEng()) sectorMapForm->Tick();
}

void SectorMapScreen::onMadeCurrentPanel(bool navigatedForward) {
    EngineScreen::onMadeCurrentPanel(navigatedForward);
    GetSectorMap().OnShown();
}

void SectorMapScreen::RefreshBackButtonVisible() { SetShown(BackButton, static_cast<bool>(GetBackTarget())); }

// Nothing in this class undoes these settings, so a screen once made a picker stays one as far as
// its own code goes.
void SectorMapScreen::RestrictNavigationAway() {
    RestrictNavigationAwayEnabled = true;
    ShowDockHeader = false;
    sectorMapForm->StaticTargetInfoTransform->SetActive(true);
    GetSectorMap().sectorMapCurrentTargetController->EnabledSelectedUnitContextMenu = false;
}
