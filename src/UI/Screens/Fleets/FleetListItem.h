#pragma once

#include "Platform/Scene/Component.h"

class CargoUsageSlider;
class Fleet;
class Graphic;
class Image;
class Label;
class Unit;
class UnitConditionControllerUI;

// One ship of a fleet row: its icon, and its condition while it is damaged.
class FleetListItemShipIcon : public Component {
    COMPONENT(FleetListItemShipIcon, Component)

public:
    Ref<Image> ShipImage;
    Ref<UnitConditionControllerUI> ConditionControllerUI;

    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<Unit> value);  // only a change of ship rebinds
    void Refresh();

private:
    Ref<Unit> unit;
};

// A fleet's name, place, order and ships, for a row of a list.
class FleetListItem : public Component {
    COMPONENT(FleetListItem, Component)

public:
    static constexpr float AutoRefreshSeconds = 1;  // scaled

    Ref<Label> NameLabel, LocationLabel, CurrentOrderLabel;
    Ref<Graphic> IdleGraphic, HomeGraphic;
    Ref<Image> BountyImage, HostileTargetsImage;
    Ref<CargoUsageSlider> CargoUsage;
    std::vector<Ref<FleetListItemShipIcon>> ShipIcons;

    Ref<Fleet> GetItem() const { return item; }
    void Refresh(Ref<Fleet> fleet);
    void RefreshChangingValues();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void RefreshNameLabel(const Fleet& fleet);
    void RefreshOrderLabel(const Fleet& fleet);
    void RefreshShipIcons(const Fleet& fleet);

    Ref<Fleet> item;
    float lastAutoRefreshTime = 0;
};
