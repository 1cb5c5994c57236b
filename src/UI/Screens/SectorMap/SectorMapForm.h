#pragma once

#include <functional>

#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"

class Button;
class Label;
class SectorMap;
class SectorMapLabelDrawer;
class SectorMapSceneDrawer;
class SectorMapZoomer;

// The sector map with its drawers, zoom and buttons, run together once a frame by the screen that hosts it. As a
// picker it hands the confirmed selection to a callback.
class SectorMapForm : public Component {
    COMPONENT(SectorMapForm, Component)

public:
    Ref<SectorMap> sectorMap;
    Ref<SectorMapSceneDrawer> SectorMapDrawer;
    Ref<SectorMapLabelDrawer> sectorMapLabelDrawer;
    Ref<SectorMapZoomer> Zoomer;
    Ref<Label> TitleLabel;
    Ref<Button> ConfirmSelectionButton;
    Ref<Button> CenterOnPlayerButton;            // may be left out
    Ref<SceneObject> StaticTargetInfoTransform;  // shown only by a picker

    bool AutoRefresh = true;
    float TimeBetweenUnitRefresh = 2;         // real seconds
    float NextMapAutoRebuildTime = MaxFloat;  // real

    bool AllowSelectionConfirm = false;
    std::function<void(SectorMapForm&, const SectorMapSelectionItem&)> SelectedCallback;

    Ref<Sector> GetSector() const { return sector; }
    void SetSector(Ref<Sector> value);
    std::string GetTitle() const;
    void SetTitle(std::string_view title);
    void SetTitleToSectorName();

    void Tick();
    void Refresh();
    void Redraw();
    void RefreshButtons();
    void SetNextMapAutoRebuildTime() { NextMapAutoRebuildTime = Time::Real() + TimeBetweenUnitRefresh; }

    bool CanCenterOnLocalUnit() const;
    void SelectAndCenterOnUnit(Unit& unit);
    void ConfirmSelectionButtonClicked();

protected:
    void OnCreated() override;

private:
    bool CanConfirm() const;

    Ref<Sector> sector;
};
