#pragma once

#include "Engine/Cargo/CargoBayItem.h"
#include "UI/Controls/Lists/ScrollList.h"

class CargoBayComponent;
class Image;
class Label;

// The contents of one hold, a row per cargo, largest load first. Rows are told apart by their record, so a hold that is
// listed again keeps no selection unless the screen carries it over.
class ShipCargoItemList : public ScrollList<std::shared_ptr<CargoBayItem>> {
    COMPONENT(ShipCargoItemList, ScrollList)

public:
    static Items GetCargoItems(const CargoBayComponent& hold);  // new records, largest load first
};

class ShipCargoListItem : public ScrollListItem<std::shared_ptr<CargoBayItem>> {
    COMPONENT(ShipCargoListItem, ScrollListItem)

public:
    Ref<Image> Icon;
    Ref<Label> NameLabel, QuantityLabel;
    Ref<Label> VolumeLabel;  // may be none

    void Refresh() override;
};
