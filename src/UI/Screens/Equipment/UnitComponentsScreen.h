#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class ComponentBay;
class Graphic;
class Image;
class Label;
class ProjectileTurretComponent;
class Slider;
class Toggle;
class Unit;

// A list of a unit's bays.
class ShipComponentsItemList : public ScrollList<Ref<ComponentBay>> {
    COMPONENT(ShipComponentsItemList, ScrollList)

public:
    void SetItemsFromUnitComponents(const Unit& unit);
};

// One bay at a glance: its name, what is fitted with its ammunition, condition, power, automatic fire and arc.
class UnitComponentsListItem : public ScrollListItem<Ref<ComponentBay>> {
    COMPONENT(UnitComponentsListItem, ScrollListItem)

public:
    Ref<Label> NameLabel, InstalledLabel;
    Ref<Slider> ConditionSlider;
    Ref<Image> ConditionSliderColorTarget;
    Ref<Graphic> PoweredUpGraphic, AutoFireEnabledGraphic;
    Ref<Image> IconImage, FiringArcImage;

    void Refresh() override;
    std::string GetInstalledComponentText() const;
};

// The equipment of one unit. Its pilot may switch components, their automatic fire and their ammunition.
class UnitComponentsScreen : public EngineScreen {
    COMPONENT(UnitComponentsScreen, EngineScreen)

public:
    Ref<Unit> unit;
    Ref<ShipComponentsItemList> ItemList;
    Ref<Label> Title;
    Ref<SceneObject> BayRoot, InstalledComponentRoot, TurretRoot, TurretAmmoRoot;
    Ref<Label> SelectedItemLabel, InstalledComponentLabel, ConditionLabel, PowerLabel, TurretAmmoLabel;
    Ref<Button> InfoButton, TurretChangeAmmoButton;
    Ref<Toggle> PowerToggle, AutoFireToggle;
    Ref<Graphic> PoweredGraphic;
    Ref<Toggle> AutoFireModeDisabledToggle, AutoFireModeAnyTargetToggle, AutoFireModeCurrentTargetOnlyToggle;

    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<Unit> value) { unit = value; }
    void RefreshSelectedPanel();
    void RefreshPowerButton();
    static std::string GetTurretAmmoLabel(const ProjectileTurretComponent& turret);

protected:
    void awake() override;
    void refresh() override;
    void update() override { RefreshPowerButton(); }

private:
    bool IsPilottedByPlayer() const;
    void OnPowerToggleChanged(bool value);
    void AutoFireToggleValueChanged(bool value);
    void SetFireMode(int mode, bool on);
    void ChangeTurretAmmo();
    void ShowInfo();
};
