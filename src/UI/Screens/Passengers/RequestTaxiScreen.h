#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class EngineKVO;
class Image;
class Sector;
class SectorDisplayIcons;
class SectorPathIconsDisplay;
class Unit;

// The sectors with a station that the player can be taken to.
class RequestTaxiSceneList : public ScrollList<Ref<Sector>> {
    COMPONENT(RequestTaxiSceneList, ScrollList)
};

class RequestTaxiSceneListItem : public ScrollListItem<Ref<Sector>> {
    COMPONENT(RequestTaxiSceneListItem, ScrollListItem)

public:
    Ref<Label> SceneNameLabel;
    Ref<::SectorDisplayIcons> SectorDisplayIcons;
    Ref<::SectorPathIconsDisplay> SectorPathIconsDisplay;

    void Refresh() override;
};

class RequestTaxiStationList : public ScrollList<Ref<Unit>> {
    COMPONENT(RequestTaxiStationList, ScrollList)
};

class RequestTaxiStationListItem : public ScrollListItem<Ref<Unit>> {
    COMPONENT(RequestTaxiStationListItem, ScrollListItem)

public:
    Ref<Label> FactionLabel, StationNameLabel;
    Ref<Image> IconImage;

    void Refresh() override;
    void RefreshNameLabel();
    void RefreshFactionLabelColor(const EngineKVO& engine);
    void RefreshIconImage();
    void RefreshFactionLabel();
};

// Takes the player's person, not the ship, from the station where they are docked to another known station, at once
// and for nothing, if its owner lets them dock.
class RequestTaxiScreen : public EngineScreen {
    COMPONENT(RequestTaxiScreen, EngineScreen)

public:
    Ref<Button> RequestTaxiButton;
    Ref<RequestTaxiSceneList> SceneList;
    Ref<RequestTaxiStationList> StationList;

    static bool ShouldShowUnit(Ref<Unit> unit);
    void PopulateSceneList();
    void PopulateStationList();
    void RefreshTaxiButton();
    void RequestTaxiButton_Activated();

protected:
    void awake() override;
    void refresh() override;
};
