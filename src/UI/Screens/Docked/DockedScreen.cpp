/*
 * Shows the player's current unit beside the facilities of its dock. A full refresh decides which
 * of the two panels is active, while the frame update refreshes an active ship panel and asks for
 * a full refresh when the unit has changed.
 */
#include "UI/Screens/Docked/DockedScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "UI/EngineScreen.h"
#include "UI/Screens/Docked/CurrentUnitUI.h"
#include "UI/Screens/Docked/DockFacilitiesUI.h"
#include "UI/Screens/Docked/DockUI.h"

DESCRIBE(DockedScreen) { schema.Fields(REQUIRED(ShipUI), REQUIRED(dockFacilitiesUI)); }

bool DockedScreen::ShouldShowCurrentUnitUI() const {
    const Ref<Unit> unit = GetDockUI()->GetPlayerCurrentUnit();
    return unit && UnitExtensions::IsShip(*unit);
}

void DockedScreen::refresh() {
    EngineScreen::refresh();
    ShipUI->GetObject().SetActive(ShouldShowCurrentUnitUI());
    dockFacilitiesUI->GetObject().SetActive(true);
    if (dockFacilitiesUI->IsActiveAndEnabled()) dockFacilitiesUI->Refresh();
}

void DockedScreen::update() {
    EngineScreen::update();
    if (ShipUI->IsActiveAndEnabled()) ShipUI->Refresh();
    const Ref<Unit> unit = GetDockUI()->GetPlayerCurrentUnit();
    // The exchange stores the new unit before comparing, so one change brings one Refresh, also
    // when the unit becomes none.
    if (std::exchange(playerCurrentUnit, unit) != unit) Refresh();
}

void DockedScreen::onMadeCurrentPanel(bool navigatedForward) {
    EngineScreen::onMadeCurrentPanel(navigatedForward);
    GetEng()->CameraOrbitPlayerUnit();
    Refresh();
}
