#pragma once

#include "Engine/Cargo/CargoBayItem.h"
#include "UI/Controls/Lists/ScrollList.h"

class CargoBayComponent;
class Image;
class Label;

// The contents of one hold, a row per cargo, largest load first. A cargo that is listed again keeps its record, with
// its quantity written anew, so that its row keeps the selection and a finger on it while the hold fills or empties.
class ShipCargoItemList : public ScrollList<std::shared_ptr<CargoBayItem>> {
    COMPONENT(ShipCargoItemList, ScrollList)

public:
    static Items GetCargoItems(const CargoBayComponent& hold);  // new records, largest load first

    void SetItems(Items items) override;
};

class ShipCargoListItem : public ScrollListItem<std::shared_ptr<CargoBayItem>> {
    COMPONENT(ShipCargoListItem, ScrollListItem)

public:
    Ref<Image> Icon;
    Ref<Label> NameLabel, QuantityLabel;
    Ref<Label> VolumeLabel;  // may be none

    void Refresh() override;
};
