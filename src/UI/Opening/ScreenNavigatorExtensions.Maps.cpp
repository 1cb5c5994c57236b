/*
 * Opens the sector map and the universe map in the state that each caller needs. Both are opened
 * in a mode that can reuse a screen, so ResetToBrowsing first clears what an earlier caller may
 * have set, and then the caller's setup and the refresh run. The variants for a unit or a position
 * end in ShowSectorMapScreen with a setup that selects and centres. The variant that respects
 * intel chooses between the unit itself and its last recorded position.
 */
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapCurrentTargetController.h"
#include "UI/Screens/SectorMap/SectorMapForm.h"
#include "UI/Screens/SectorMap/SectorMapScreen.h"
#include "UI/Screens/SectorMap/SectorPositionContextScreen.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"

namespace ScreenNavigatorExtensions {
namespace {

// Puts a sector map back to plain browsing. A setting that some setup changes belongs in this list
// too, or it would carry over into the next opening of a reused screen.
void ResetToBrowsing(SectorMapScreen& screen, Ref<Sector> sector) {
    SectorMapForm& form = *screen.sectorMapForm;
    SectorMap& map = *form.sectorMap;
    SectorMapCurrentTargetController& selection = *map.sectorMapCurrentTargetController;
    // The sector goes in first, because the title, the map size and the redraw further down depend
    // on it.
    form.SetSector(sector);
    screen.RestrictNavigationAwayEnabled = false;
    // Syncing stops before the selection is cleared, so that the clearing is not passed on to the
    // HUD.
    selection.SyncSelectionWithHud = false;
    selection.ClearSelection();
    selection.EnabledSelectedUnitContextMenu = true;
    screen.ShowDockHeader = true;
    form.AllowSelectionConfirm = false;
    form.SelectedCallback = {};
    form.SetTitleToSectorName();
    map.CustomUnitDisplayFilter = {};
    map.CustomSelectionFilter = {};
    map.UpdateMapSize();
    map.CenterOnSectorPosition({});
    form.Redraw();
    form.SetNextMapAutoRebuildTime();
    form.StaticTargetInfoTransform->SetActive(false);
}

// Does the same for the universe map. Callbacks, sector lists and titles from an earlier use are
// replaced by their defaults.
void ResetToBrowsing(UniverseMapScreen& screen) {
    screen.ClearSelectedItem();
    screen.ResetZoom();
    screen.IgnoreIntel = false;
    screen.RestrictNavigationAwayEnabled = false;
    screen.SelectingSectorItem = {};
    screen.CustomDisplayedSectors = {};
    screen.SetTitle("Universe Map");
    screen.AllowSectorSelection = true;
    screen.SectorSelectedCallback = {};
    screen.ShowDockHeader = true;
    screen.ShowSelectedSectorInfo = true;
    screen.EnabledSectors = {};
    screen.AllowSectorSelectionPick = false;
    // The rebuild follows the clearing of IgnoreIntel and the custom sector lists, so it works
    // from the defaults and not from the last caller's choices.
    screen.RebuildIfNeededAndApplyPlayerIntel();
    screen.HidePatrolPathMarkers();
}

// Opens the map at the place where the local faction last recorded the unit. Returns false, with
// no map opened, if there is no record or the record has no sector, so the caller can fall back.
bool TryShowLastSighting(Unit& unit) {
    const IntelSettings& settings = *GameController::Instance()->gameSettings->intelSettings;
    const float maxAge =
        unit.IsInActiveSector() ? settings.NonStaticTargetPersistTimeActiveSector : settings.NonStaticTargetPersistTime;
    FactionIntel& intel = *EngineKVO::Instance()->GetLocalFaction()->Intel;
    // MaxFloat accepts a sighting of whatever age. The age limit is applied separately, when
    // choosing what to select.
    const auto sighting = intel.GetDiscoveryData(unit, MaxFloat);
    if (!sighting || !sighting->sector) return false;
    // The map opens on the recorded sector and not on the unit's present one. If the limit were 60
    // and the sighting 90 old, the recorded position would be selected; at 30 old, the unit itself
    // would be.
    ShowSectorMapScreen(sighting->sector, [&](SectorMapScreen& screen) {
        if (intel.IsUnitDiscovered(unit, maxAge))
            screen.sectorMapForm->SelectAndCenterOnUnit(unit);
        else
            screen.sectorMapForm->sectorMap->SelectAndCenterOnSectorPosition(sighting->SectorPosition);
    });
    return true;
}

}  // namespace

void ShowSectorMapScreen(Ref<Sector> sector, const Setup<SectorMapScreen>& setup) {
    auto& screen = Open<SectorMapScreen>(ReuseScreenMode::IfNotInNavigationStack);
    // The reset must precede the setup, or it would wipe out what the setup has just chosen.
    ResetToBrowsing(screen, sector);
    SetUpAndRefresh(screen, setup);
}

void ShowSectorMapScreenShowingUnit(Unit& unit) {
    ShowSectorMapScreen(unit.GetSector(), [&](auto& screen) { screen.sectorMapForm->SelectAndCenterOnUnit(unit); });
}

void ShowSectorMapScreenShowingSectorPosition(Sector& sector, Vector3 sectorPosition) {
    ShowSectorMapScreen(sector, [&](auto& screen) {
        screen.sectorMapForm->sectorMap->SelectAndCenterOnSectorPosition(sectorPosition);
    });
}

void ShowSectorMapScreenShowingWorldPosition(Sector& sector, Vector3 worldPosition) {
    // The map works in sector positions, so a world position is converted by the sector it lies
    // in.
    ShowSectorMapScreenShowingSectorPosition(sector, sector.ToLocalPosition(worldPosition));
}

void ShowSectorMapScreenForUnitRespectingIntel(Ref<Unit> unit, Ref<Sector> fallBackSector,
                                               Vector3 fallBackSectorPosition) {
    // An invalid unit is logged and then treated like a unit without a sighting: both go on to the
    // fallback position. With no fallback sector either, no map opens.
    if (!unit || !unit->GetSector())
        Log::Error("Expected unit with valid sector");
    else if (TryShowLastSighting(*unit))
        return;
    if (fallBackSector) ShowSectorMapScreenShowingSectorPosition(*fallBackSector, fallBackSectorPosition);
}

void ShowSectorMapScreenWhenPilotting() {
    const EngineKVO& engine = *EngineKVO::Instance();
    // No sector is active in hypersleep.
    const Ref<Sector> sector = engine.GetActiveSector() ? engine.GetActiveSector() : engine.GetLocalUnitSector();
    const Ref<Unit> localUnit = engine.GetLocalUnit();
    if (!localUnit) return;
    ShowSectorMapScreen(sector, [&](SectorMapScreen& screen) {
        SectorMap& map = *screen.sectorMapForm->sectorMap;
        const Ref<HudScreen> hud = HudScreen::Instance();
        const Ref<Unit> target = hud ? hud->GetCurrentTarget() : nullptr;
        // The HUD's target is selected only if it is in the same sector as the local unit. With no
        // HUD, no target or a target elsewhere, the local unit is selected, and the map is centred
        // on the local unit in each case.
        map.SetSelectedUnit(target && target->GetSector() == localUnit->GetSector() ? target : localUnit);
        // The reset has switched syncing off, so it is switched on again here, after the first
        // selection is in place.
        map.sectorMapCurrentTargetController->SyncSelectionWithHud = true;
        map.CenterOnUnit(*localUnit);
    });
}

void ToggleSectorMapScreenWhenPilotting() {
    if (!TryClose<SectorMapScreen>()) ShowSectorMapScreenWhenPilotting();
}

void ShowCustomUniverseMapScreen(const Setup<UniverseMapScreen>& setup, const Setup<UniverseMapScreen>& postRefresh) {
    auto& screen = Open<UniverseMapScreen>(ReuseScreenMode::IfNotInNavigationStack);
    ResetToBrowsing(screen);
    if (setup) setup(screen);
    // Derived from the callback after the setup, so a caller that wants a sector picked needs only
    // to set SectorSelectedCallback. A value that the setup gives this flag is overwritten.
    screen.AllowSectorSelectionPick = static_cast<bool>(screen.SectorSelectedCallback);
    screen.Refresh();
    // Runs after Refresh, for work that needs the map already filled.
    if (postRefresh) postRefresh(screen);
}

void ToggleCustomUniverseMapScreen(const Setup<UniverseMapScreen>& setup, const Setup<UniverseMapScreen>& postRefresh) {
    if (!TryClose<UniverseMapScreen>()) ShowCustomUniverseMapScreen(setup, postRefresh);
}

void ShowSectorPositionContextMenuScreen(const SectorTarget& sectorTarget) {
    Show<SectorPositionContextScreen>([&](auto& screen) { screen.sectorTarget = sectorTarget; });
}

}  // namespace ScreenNavigatorExtensions
