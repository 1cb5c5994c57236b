#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class Image;
class Label;
class ToggleWaypointButtonController;
class Unit;
class UnitPathIconsDisplay;

// What the bought intel revealed.
class BuySectorIntelConfirmItemList : public ScrollList<Ref<Unit>> {
    COMPONENT(BuySectorIntelConfirmItemList, ScrollList)
};

class BuySectorIntelConfirmItem : public ScrollListItem<Ref<Unit>> {
    COMPONENT(BuySectorIntelConfirmItem, ScrollListItem)

public:
    Ref<Label> NameLabel, FactionLabel;
    Ref<Image> IconImage;
    Ref<UnitPathIconsDisplay> unitPathIconsDisplay;

    void Refresh() override;
};

// Lists what a purchase of intel revealed, with a waypoint to each.
class BuySectorIntelConfirmScreen : public EngineScreen {
    COMPONENT(BuySectorIntelConfirmScreen, EngineScreen)

public:
    std::vector<Ref<Unit>> units;  // the opener appends to it
    Ref<BuySectorIntelConfirmItemList> ItemList;
    Ref<ToggleWaypointButtonController> ToggleWaypointController;

    void RefreshWaypointToggleEnabled();

protected:
    void awake() override;
    void refresh() override;
};
