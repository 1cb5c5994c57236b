#pragma once

#include "Engine/Cargo/CargoBayItem.h"
#include "UI/Controls/Lists/ScrollList.h"

class Image;

// A list of kinds of cargo with their quantities and volumes.
class GenericCargoList : public ScrollList<std::shared_ptr<CargoBayItem>> {
    COMPONENT(GenericCargoList, ScrollList)
};

class GenericCargoListItem : public ScrollListItem<std::shared_ptr<CargoBayItem>> {
    COMPONENT(GenericCargoListItem, ScrollListItem)

public:
    Ref<Image> Icon;
    Ref<Label> NameLabel, QuantityLabel, TotalVolumeLabel;

    void Refresh() override;
};
