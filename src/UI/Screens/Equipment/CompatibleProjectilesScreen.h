#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/ScreenBase.h"

class Image;
class Label;
class ProjectileClass;
class ProjectileTurretClass;

// The kinds of ammunition that a turret can fire.
class CompatibleProjectileItemList : public ScrollList<Ref<ProjectileClass>> {
    COMPONENT(CompatibleProjectileItemList, ScrollList)
};

// One kind of ammunition: its name and picture; a tap tells about the cargo it is.
class CompatibleProjectileItem : public ScrollListItem<Ref<ProjectileClass>> {
    COMPONENT(CompatibleProjectileItem, ScrollListItem)

public:
    Ref<Label> NameLabel;
    Ref<Image> IconImage;

    void Refresh() override;

protected:
    void OnToggleValueOn() override;  // a row is tapped through its toggle
};

// The ammunition that a launcher takes, the cheapest first.
class CompatibleProjectilesScreen : public ScreenBase {
    COMPONENT(CompatibleProjectilesScreen, ScreenBase)

public:
    Ref<ProjectileTurretClass> turretClass;
    Ref<Label> TitleText;
    Ref<CompatibleProjectileItemList> AmmoTypesList;

    Ref<ProjectileTurretClass> GetTurretClass() const { return turretClass; }
    void SetTurretClass(Ref<ProjectileTurretClass> value);
    void PopulateCompatibleProjectiles();

protected:
    void refresh() override;
};
