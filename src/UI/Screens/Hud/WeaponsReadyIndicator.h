#pragma once

#include <set>

#include "Platform/Scene/Component.h"

class AudioClip;
class Button;
class Cargo;
class CargoBayComponent;
class HudAutoScanner;
class HudScreen;
class Image;
class TractorTurretComponent;
class TurretComponent;
class Unit;
class UnitComponentHolder;

// One light: whether a turret can fire at the current target now.
class WeaponsReadyIndicatorItem : public Component {
    COMPONENT(WeaponsReadyIndicatorItem, Component)

public:
    Ref<Image> ReadySprite;
    float Alpha = 0.8509804f;

    void Refresh(const TurretComponent& turret);
    static Colour GetColor(const TurretComponent& turret, Ref<Unit> currentTarget);
    void SetColor(Colour colour);
};

// A light for each weapon of the player's ship, beside the current target's bracket.
class WeaponsReadyIndicatorController : public Component {
    COMPONENT(WeaponsReadyIndicatorController, Component)

public:
    void Refresh(UnitComponentHolder& ship);
    void RecacheShipTurrets(UnitComponentHolder& ship);
    static bool ShouldShowIndicator(const TurretComponent& turret);

protected:
    void OnCreated() override;

private:
    std::vector<Ref<WeaponsReadyIndicatorItem>> pool;
    Ref<UnitComponentHolder> oldShip;
    std::vector<Ref<TurretComponent>> turrets;
    float lastTimeRefreshedTurrets = 0;  // game time
};

// The button that offers the best loose container in reach of the tractor beam.
class QuickTractorButton : public Component {
    COMPONENT(QuickTractorButton, Component)

public:
    Ref<Button> button;
    Ref<Image> CargoIconImage;

    Ref<Cargo> GetCargoComponent() const { return cargoComponent; }
    void SetCargoComponent(Ref<Cargo> value);

private:
    Ref<Cargo> cargoComponent;
};

class QuickTractorController : public Component {
    COMPONENT(QuickTractorController, Component)

public:
    Ref<HudScreen> hudScreen;
    Ref<HudAutoScanner> AutoScanner;
    Ref<QuickTractorButton> TractorButton;

    Ref<Cargo> GetBestTractorableCargo(const TractorTurretComponent& tractor, const CargoBayComponent& bay) const;
    float GetCargoScore(const Cargo& cargo) const;
    void TractorLoot();
    void CleanupOnDisable();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void OnScanComplete();
    bool IsOffered(const TractorTurretComponent& tractor) const;

    std::set<int> shipCompatibleCargoClasses;
    float lastTimeCachedCompatibleCargoClasses = std::numeric_limits<float>::lowest();  // game time
};

// A click whenever the HUD takes a new target.
class HudTargetChangeSoundPlay : public Component {
    COMPONENT(HudTargetChangeSoundPlay, Component)

public:
    Ref<AudioClip> audioClip;
    Ref<HudScreen> hudScreen;

protected:
    void OnUpdate() override;

private:
    Ref<Unit> lastTarget;
};
