/*
 * Opens the sector map on a fleet and shows the message box for one that has too many ships.
 */
#include "UI/Screens/Orders/FleetsHelper.h"

#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/UIController.h"

namespace FleetsHelper {

void ViewFleet(Fleet& fleet) {
    if (const Ref<Unit> leader = fleet.GetLeaderUnit())
        return ScreenNavigatorExtensions::ShowSectorMapScreenShowingUnit(*leader);
    // A fleet without a leader is shown by its position instead; with no sector either, nothing
    // opens.
    if (const Ref<Sector> sector = fleet.GetSector())
        ScreenNavigatorExtensions::ShowSectorMapScreenShowingSectorPosition(*sector, fleet.GetSectorPosition());
}

void TooManyShipsInFleetMessage() {
    UIController::Instance()->ShowMessageBox(Format("Too many ships (Max: {0})", Fleet::MaxFleetPilots),
                                             MessageBoxButtons::Ok, {}, MessageBoxIcon::Warning);
}

}  // namespace FleetsHelper
