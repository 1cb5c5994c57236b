/*
 * Declares the turret list and the row that stands for one turret in it. The grid ticks its rows
 * from update, and a row's Tick leads to RefreshVolatile. The firing checks are static, so rows
 * can use them without a grid, but firing itself goes through the parent grid.
 */
#pragma once

#include "UI/Controls/Lists/ScrollList.h"

class Button;
class ComponentBase;
class Graphic;
class HudScreen;
class Image;
class Label;
class Slider;
class Toggle;
class TurretComponent;
class TurretComponentUI;
class Unit;
class WeaponsReadyIndicatorItem;

// A button for each turret of the player's ship: the weapons in one grid, the tractor beams and electronics in
// another. A press fires at the current target, or stops a beam that is firing.
class TurretGridUI : public ScrollList<Ref<TurretComponent>> {
    COMPONENT(TurretGridUI, ScrollList)

public:
    // Picks which half of the components this grid shows; ShouldShowComponent gives each component
    // to at most one of the two settings.
    bool EquipmentOnly = false;
    Ref<HudScreen> hud;

    Ref<HudScreen> GetHud() const;
    bool ShouldShowComponent(const ComponentBase& component) const;
    static bool CanFireTurret(const TurretComponent& turret, Ref<Unit> currentTarget);
    static bool CanToggleTurretActivated(const TurretComponent& turret, Ref<Unit> currentTarget);
    static bool CanCancelWeaponFire(const TurretComponent& turret);
    void ToggleTurretActivated(TurretComponent& turret);
    void OnPlayerUnitChanged();
    void Cleanup() { CleanupOnDisable(); }

protected:
    // The grid never reports itself stale, so a change in the ship's turrets appears only once a
    // refresh is requested.
    bool DetermineIsStale() override { return false; }
    void OnRefreshing() override;
    void update() override { TickItems(); }
};

class TurretGridItemUI : public ScrollListItem<Ref<TurretComponent>> {
    COMPONENT(TurretGridItemUI, ScrollListItem)

public:
    Ref<Label> ComponentShortIconName, AmmoLabel;
    Ref<TurretComponentUI> ShipComponentUI;
    Ref<Slider> ChargeSlider;
    Ref<WeaponsReadyIndicatorItem> weaponsReadyIndicatorItem;
    Ref<Image> ActivatedSprite, FiringArcSprite, NextProjectileSprite, TurretIconSprite;
    Colour ChargedColor{0, 1, 0, 1};
    Colour ChargingColor{1, 0.92156863f, 0.015686275f, 1};
    Ref<Toggle> FireToggle;
    Ref<Button> SwitchProjectileButton;
    Ref<Graphic> ChargeGraphic;

    void Refresh() override;
    void Tick() override { RefreshVolatile(); }
    void RefreshVolatile();
    void ToggleTurretActivated();
    void SwitchAmmo();
    void OnPlayerUnitChanged();
    void CleanupOnDisable() override;

protected:
    void awake() override;

private:
    Ref<TurretGridUI> GetGrid() const;
    void TryToggleActivated();
    void RefreshAmmoLabel();
    void TryAutoLoadTurret();
    void RefreshSprite();
    void RefreshFiringArcSprite();

    // The count now written on AmmoLabel; -1 means none yet, so that even a first count of 0 gets
    // written.
    int lastAmmoCount = -1;
    // Starting at 0 lets the first tick check at once.
    float nextCheckAmmoStuff = 0;  // game time
};
