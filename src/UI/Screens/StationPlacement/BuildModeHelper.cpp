/*
 * Gates the building of a station and wires up the placement screen. AttemptToBuildStation checks
 * the sector first and the price second, and each failure ends in a message box. The credits are
 * tested again when the screen raises RequestBuild, as they may have changed since it opened.
 * Nothing is charged here; the placement screen applies the cost when it builds.
 */
#include "UI/Screens/StationPlacement/BuildModeHelper.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/StationBuilding/BuildStationValidator.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "UI/GameView.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/StationPlacement/BuildModePlacementScreen.h"
#include "UI/UIController.h"

namespace BuildModeHelper {

namespace {

int PlayerCredits() {
    // With no local player the purse counts as 0.
    const Ref<GamePlayer> player = EngineKVO::Instance()->GetLocalPlayer();
    return player ? player->GetCredits() : 0;
}

}  // namespace

void AttemptToBuildStation(UnitClass& unitClass) {
    const Ref<Sector> sector = EngineKVO::Instance()->GetLocalPlayerSector();
    std::string message;
    if (!sector || !BuildStationValidator::CanBuildInSector(unitClass, *sector, message)) {
        UIController::Instance()->ShowMessageBox(message, MessageBoxButtons::Ok, {}, MessageBoxIcon::Warning);
        return;
    }
    if (!CanAffordToBuild(unitClass)) {
        UIController::Instance()->ShowInsufficientCreditsMessageBox();
        return;
    }
    NavigateToBuildPlacementScreen(unitClass);
}

bool CanAffordToBuild(const UnitClass& unitClass) { return PlayerCredits() >= unitClass.SaleCost; }

bool CanAffordToBuildMultiple(const UnitClass& unitClass) {
    // Doubled in 64 bits: a price of 1,500,000,000 gives 3,000,000,000, which a 32-bit int cannot
    // hold.
    return std::int64_t{PlayerCredits()} >= 2 * std::int64_t{unitClass.SaleCost};
}

void NavigateToBuildPlacementScreen(UnitClass& unitClass) {
    EngineKVO::Instance()->TrySetHudCameraEnabled(false);
    ScreenNavigatorExtensions::ShowBuildModePlacementScreen(&unitClass, [](BuildModePlacementScreen& screen) {
        // Drops earlier handlers, so that opening the screen again does not stack a second set.
        screen.RequestBuild.Clear();
        screen.OnBuilt.Clear();
        screen.RequestBuild.Subscribe(
            [](const UnitClass& picked, bool& allowed) { allowed = allowed && Screen_RequestBuild(picked); });
        screen.OnBuilt.Subscribe(&Screen_OnBuilt);
    });
}

bool Screen_RequestBuild(const UnitClass& unitClass) {
    if (CanAffordToBuild(unitClass)) return true;
    UIController::Instance()->ShowInsufficientCreditsMessageBox();
    return false;
}

void Screen_OnBuilt(bool preferExit) {
    // Without preferExit the screen is left open for another build.
    if (preferExit) GameView::Instance()->SetUIFromPlayerStatus(false);
}

}  // namespace BuildModeHelper
