#pragma once

#include "UI/EngineScreen.h"

class Sector;
class UniverseMapItemUI;

// The map of the sectors and the wormholes between them.
class UniverseMapScreen : public EngineScreen {
    COMPONENT(UniverseMapScreen, EngineScreen)

public:
    bool IgnoreIntel = false;
    bool AllowSectorSelection = true;
    bool AllowSectorSelectionPick = false;
    bool ShowSelectedSectorInfo = true;
    std::optional<std::vector<Ref<Sector>>> CustomDisplayedSectors, EnabledSectors;
    std::function<bool(UniverseMapItemUI&)> SelectingSectorItem;
    std::function<void(UniverseMapScreen&, Sector&)> SectorSelectedCallback;

    void SetTitle(const std::string& title);
    void ClearSelectedItem();
    void ResetZoom();
    void RebuildIfNeededAndApplyPlayerIntel();
    void HidePatrolPathMarkers();
    void RestrictNavigationAway();
    void SelectSector(Ref<Sector> sector);
    void CenterOnSector(Ref<Sector> sector);
};
