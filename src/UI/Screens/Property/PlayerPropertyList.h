/*
 * Declares the list of owned units and its row type; the list links to its screen so that rows can
 * read the screen's toggles, and each row holds the widgets that Refresh fills and Tick keeps
 * moving.
 */
#pragma once

#include "UI/Controls/Lists/ScrollList.h"

class CargoUsageSlider;
class CloakImageComponent;
class Graphic;
class Image;
class PropertyScreen;
class Unit;
class UnitConditionControllerUI;
class UnitConstructionControllerUI;

// The rows of everything the player owns, ships docked in the player's own units indented under their host.
class PlayerPropertyList : public ScrollList<Ref<Unit>> {
    COMPONENT(PlayerPropertyList, ScrollList)

public:
    // May be null; rows test it before they read a toggle.
    Ref<::PropertyScreen> PropertyScreen;
};

class PlayerPropertyListItem : public ScrollListItem<Ref<Unit>> {
    COMPONENT(PlayerPropertyListItem, ScrollListItem)

public:
    Ref<Image> UnitIcon, UnitCargoIcon;
    Ref<Label> NameLabel, FleetLabel, LocationLabel, OrderLabel;  // the fleet and order labels may be left out
    Ref<Graphic> CurrentShipGraphic, UnderAttackGraphic, IdleGraphic, CustomPathIcon;
    Ref<::CargoUsageSlider> CargoUsageSlider;
    Ref<UnitConditionControllerUI> UnitConditionController;
    Ref<UnitConstructionControllerUI> UnitConstructionController;
    Ref<::CloakImageComponent> CloakImageComponent;
    Ref<SceneObject> ContentRoot;
    // Multiplied by the dock level to give the row's x margin.
    int OffsetPerDockLevel = 24;  // interface units
    // While true, each row shows its condition; when false, only stations and damaged ships do.
    bool AlwaysShowConditionController = true;

    Ref<::PropertyScreen> GetPropertyScreen() const;
    bool ShouldShowLocationLabel() const;
    static std::string GetPropertyDisplayName(Unit& unit);
    static void GetSectorAndLocationTextOrDockNameNonAlloc(const Unit& unit, std::string& builder);

    void Refresh() override;
    void Tick() override;

protected:
    void awake() override;
    void CleanupOnDisable() override;

private:
    void RefreshNameLabel(Unit& unit);
    void RefreshLocationLabel(const Unit& unit);
    void RefreshOrderLabel(const Unit& unit);
    void RefreshDockLevel(const Unit& unit);

    // The level the margin was last set for. It belongs to the row and is kept when the row takes
    // another unit.
    int oldDockLevel = 0;
};
