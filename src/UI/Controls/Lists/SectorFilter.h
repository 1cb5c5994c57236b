#pragma once

#include "UI/Controls/Lists/ScrollList.h"

class Sector;
class UniverseMapScreen;

// The sector that a list is narrowed to, which the player picks on the universe map.
class SectorFilter : public Component {
    COMPONENT(SectorFilter, Component)

public:
    Ref<Button> SectorFilterButton, ClearSectorFilterButton;
    Event<SectorFilter&> Changed;  // by the player

    Ref<Sector> GetSector() const { return sector; }  // none for all
    void SetSector(Ref<Sector> value);
    void Refresh();
    void RaiseSectorChanged() { Changed(*this); }

protected:
    void OnCreated() override;

private:
    void SectorFilterButtonClick();
    void ClearSectorFilterButtonClick();
    void SectorFilterSectorSelected(UniverseMapScreen& map, Sector& picked);

    Ref<Sector> sector;
};

struct SectorFilterItem {
    Ref<Sector> sector;  // none for all
};

class SectorFilterList : public ScrollList<std::shared_ptr<SectorFilterItem>> {
    COMPONENT(SectorFilterList, ScrollList)
};

class SectorFilterListItem : public ScrollListItem<std::shared_ptr<SectorFilterItem>> {
    COMPONENT(SectorFilterListItem, ScrollListItem)

public:
    Ref<Label> NameLabel;

    void Refresh() override;
};
