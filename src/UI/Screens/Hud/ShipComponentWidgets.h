#pragma once

#include <optional>

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

class ComponentBase;
class DamageFlashControllerBase;
class Graphic;
class Image;
class Slider;
class TurretGridUI;
class Unit;
class UnitComponentHolder;

// Flashes its effects when the component that it watches loses health.
class ComponentDamageFlashController : public Component {
    COMPONENT(ComponentDamageFlashController, Component)

public:
    std::vector<Ref<DamageFlashControllerBase>> DamageFlashControllers;
    Ref<ComponentBase> component;

    void ClearState();

protected:
    void OnUpdate() override;
    void OnDisabled() override { ClearState(); }

private:
    std::optional<float> lastTurretHealth;  // normalised, as of the previous frame
};

enum class ShipComponentUIAutoHideMode { Nothing = 0, HealthOnly = 1, Everything = 2 };
ENUM_NAMES(ShipComponentUIAutoHideMode, Nothing, HealthOnly, Everything)

// One of the four main components of the player's ship: its health while damaged, and a blinking mark while the
// player has switched it off.
class ShipComponentUI : public Component {
    COMPONENT(ShipComponentUI, Component)

public:
    float PoweredDownFlashInterval = 1;        // real seconds of one blink
    float PoweredDownFlashOnInterval = 0.75f;  // the mark is on after this point of it
    Ref<SceneObject> Root;
    ShipComponentUIAutoHideMode AutoHideMode = ShipComponentUIAutoHideMode::HealthOnly;
    Ref<Slider> HealthSlider;
    Ref<ComponentBase> component;
    Ref<Graphic> HealthGraphic;
    Ref<ComponentDamageFlashController> FlashController;
    Ref<Graphic> PoweredDownGraphic;

    void RefreshVolatile();
    bool ShouldShowRoot() const;
    bool ShouldShowPoweredDown() const;
    void ClearFlashState();

protected:
    void OnCreated() override;
    void OnUpdate() override { RefreshVolatile(); }
};

// The condition of one turret, inside its grid button.
class TurretComponentUI : public Component {
    COMPONENT(TurretComponentUI, Component)

public:
    Ref<Slider> HealthSlider;
    Ref<ComponentBase> Component;
    Ref<Graphic> HealthGraphic;
    Ref<ComponentDamageFlashController> FlashController;
    Ref<Graphic> PoweredDownGraphic;

    void RefreshVolatile();
    static bool ShouldShowHealthSlider(float healthNormalized) { return healthNormalized < 1; }
    void ClearFlashState();

protected:
    void OnCreated() override;
    void OnUpdate() override { RefreshVolatile(); }
};

// The widgets of the player's ship's main components and its turret grid.
class ShipComponentsController : public ::Component {
    COMPONENT(ShipComponentsController, Component)

public:
    Ref<TurretGridUI> TurretGrid;
    Ref<ShipComponentUI> PowerGeneratorComponentUI, CapacitorComponentUI, EngineComponentUI, ShieldComponentUI;
    Ref<Unit> PlayerUnit;

    Ref<UnitComponentHolder> GetPlayerUnitComponents() const;
    void OnPlayerUnitChanged();
    void Refresh();
};
