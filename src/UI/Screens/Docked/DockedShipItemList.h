#pragma once

#include "UI/Controls/Lists/ScrollList.h"

class Faction;
class Label;
class UnitComponentHolder;
class UnitConditionControllerUI;
class UnitHangar;

// The ships docked in one hangar: the player's own ship first, then the player's others, then everybody else's.
class DockedShipItemList : public ScrollList<Ref<UnitComponentHolder>> {
    COMPONENT(DockedShipItemList, ScrollList)

public:
    Ref<UnitHangar> Hangar;     // none lists nothing
    Ref<Faction> LocalFaction;  // who is looking

    static Items GetOrderedShips(const UnitHangar& hangar);

protected:
    void OnRefreshing() override;
};

class DockedShipItemUI : public ScrollListItem<Ref<UnitComponentHolder>> {
    COMPONENT(DockedShipItemUI, ScrollListItem)

public:
    Ref<UnitConditionControllerUI> UnitConditionController;
    Ref<Label> FactionLabel, NameLabel, OwnedShipLabel, CurrentShipLabel;
    Ref<Faction> LocalFaction;

    void Refresh() override;

private:
    void RefreshNameLabel();
};
