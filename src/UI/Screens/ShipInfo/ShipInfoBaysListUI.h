#pragma once

#include "UI/Controls/Lists/ScrollList.h"

class ComponentBay;
class Image;
class Label;
class Sprite;

// A unit's bays with the equipment each holds as built.
class ShipInfoBaysListUI : public ScrollList<Ref<ComponentBay>> {
    COMPONENT(ShipInfoBaysListUI, ScrollList)

protected:
    // A row opens on the player's tap only: the list lights its first row by itself, which must open nothing.
    void awake() override;
};

// One bay: its name, its stock equipment with that equipment's icon, and a turret's firing arc. A click or a tap on the
// row describes the equipment.
class ShipInfoBaysItemUI : public ScrollListItem<Ref<ComponentBay>> {
    COMPONENT(ShipInfoBaysItemUI, ScrollListItem)

public:
    Ref<Label> BayNameLabel, InstalledLabel;
    Ref<Image> IconImage, FiringArcImage;

    void Refresh() override;
    void RefreshIconImageSprite();
    Ref<Sprite> GetIconImageSprite() const;
    void RefreshFiringArcSprite();
    void OnButtonClick() override;
    void ShowInfo();
};
