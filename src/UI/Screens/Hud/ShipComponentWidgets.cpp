/*
 * Shows the health and power state of the player's ship's main components and turrets, and flashes
 * when one loses health. ShipComponentsController::Refresh hands the four main widgets their
 * components; from then on each widget reads its component in its own OnUpdate, so changes of
 * health and power need no further call. Each widget also passes its component to its flash
 * controller, which compares health from frame to frame.
 */
#include "UI/Screens/Hud/ShipComponentWidgets.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/ColorSettings.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/Systems/CapacitorComponent.h"
#include "Engine/UnitComponents/Systems/PwrGeneratorComponent.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Scalar.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/Slider.h"
#include "UI/Controls/Units/DamageFlash.h"
#include "UI/Screens/Hud/Showing.h"
#include "UI/Screens/Hud/TurretGridUI.h"

namespace {

using HudShowing::SetShown;

bool IsDamaged(const ComponentBase& component) { return component.GetHealthNormalized() < 1; }

// A component whose power the player can't change never counts as powered down.
bool IsPoweredDown(const ComponentBase& component) {
    return component.CanChangeUserPowered() && !component.IsUserPowered();
}

// The slider must exist, while the fill may be missing. Setting the value without notifying keeps
// a refresh from reaching the slider's listeners as a change.
void ShowHealth(const Ref<Slider>& slider, const Ref<Graphic>& fill, float health) {
    slider->SetValueWithoutNotify(health);
    if (fill) fill->SetColour(EngineKVO::Instance()->GetHullColor(health));
}

Colour PoweredDownColour() { return GameSettings::Current().colorSettings->PoweredDownComponentColor; }

}  // namespace

DESCRIBE(ComponentDamageFlashController) { schema.Fields(FIELD(DamageFlashControllers)); }
DESCRIBE(ShipComponentUI) {
    schema.Fields(FIELD(PoweredDownFlashInterval), FIELD(PoweredDownFlashOnInterval), FIELD(Root), FIELD(AutoHideMode),
                  FIELD(HealthSlider), FIELD(HealthGraphic), FIELD(FlashController), FIELD(PoweredDownGraphic));
}
DESCRIBE(TurretComponentUI) {
    schema.Fields(FIELD(HealthSlider), FIELD(HealthGraphic), FIELD(FlashController), FIELD(PoweredDownGraphic));
}
DESCRIBE(ShipComponentsController) {
    schema.Fields(FIELD(TurretGrid), FIELD(PowerGeneratorComponentUI), FIELD(CapacitorComponentUI),
                  FIELD(EngineComponentUI), FIELD(ShieldComponentUI));
}

// Flashes

void ComponentDamageFlashController::OnUpdate() {
    if (!component) return;
    const float health = component->GetHealthNormalized();
    // The first frame after a reset has no earlier health and can't flash. After that, 0.8 to 0.6
    // flashes, a repair from 0.6 to 0.9 doesn't, and a hit from 0.9 to 0.85 does. A flash still
    // running isn't started again.
    if (lastTurretHealth && health < *lastTurretHealth)
        for (const Ref<DamageFlashControllerBase>& flash : DamageFlashControllers)
            if (flash && !flash->HasStarted()) flash->StartFlash();
    lastTurretHealth = health;
}

void ComponentDamageFlashController::ClearState() {
    // Without this, a switch from a component at 1 to another at 0.4 would be taken for damage.
    lastTurretHealth.reset();
    for (const Ref<DamageFlashControllerBase>& flash : DamageFlashControllers)
        if (flash && flash->HasStarted()) flash->StopFlash();
}

// Main components

void ShipComponentUI::OnCreated() {
    if (PoweredDownGraphic) PoweredDownGraphic->SetColour(PoweredDownColour());
    // Hidden from the start, because RefreshVolatile doesn't touch these objects until a component
    // is set.
    if (AutoHideMode != ShipComponentUIAutoHideMode::Nothing && HealthSlider)
        SetShown(HealthSlider->GetObject(), false);
    if (AutoHideMode == ShipComponentUIAutoHideMode::Everything && Root) SetShown(*Root, false);
}

bool ShipComponentUI::ShouldShowPoweredDown() const { return component && IsPoweredDown(*component); }

bool ShipComponentUI::ShouldShowRoot() const {
    // Only Everything can hide the root, and it does so while the component is missing, or
    // undamaged and not powered down.
    return AutoHideMode != ShipComponentUIAutoHideMode::Everything || (component && IsDamaged(*component)) ||
           ShouldShowPoweredDown();
}

void ShipComponentUI::RefreshVolatile() {
    // Handed on before the check below, so that an emptied component also stops the flash
    // controller's comparison.
    if (FlashController) FlashController->component = component;
    if (!component) return;
    const bool show = ShouldShowRoot();
    if (Root) SetShown(*Root, show);
    if (!show) return;
    if (HealthSlider) {
        const bool damaged = IsDamaged(*component);
        if (AutoHideMode != ShipComponentUIAutoHideMode::Nothing) SetShown(HealthSlider->GetObject(), damaged);
        if (damaged) ShowHealth(HealthSlider, HealthGraphic, component->GetHealthNormalized());
    }
    // Blinks by the real clock. With the defaults the mark is off up to 0.75 of each second and on
    // for the last quarter: off at 12.3, on at 12.8.
    if (PoweredDownGraphic)
        PoweredDownGraphic->SetEnabled(ShouldShowPoweredDown() &&
                                       Repeat(Time::Real(), PoweredDownFlashInterval) > PoweredDownFlashOnInterval);
}

void ShipComponentUI::ClearFlashState() {
    if (FlashController) FlashController->ClearState();
}

// Turrets

void TurretComponentUI::OnCreated() {
    if (PoweredDownGraphic) PoweredDownGraphic->SetColour(PoweredDownColour());
}

void TurretComponentUI::RefreshVolatile() {
    if (FlashController) FlashController->component = Component;
    if (!Component) return;
    if (HealthSlider) {
        const float health = Component->GetHealthNormalized();
        SetShown(HealthSlider->GetObject(), ShouldShowHealthSlider(health));
        if (ShouldShowHealthSlider(health)) ShowHealth(HealthSlider, HealthGraphic, health);
    }
    // Steady, unlike the blinking mark of the main components.
    if (PoweredDownGraphic) PoweredDownGraphic->SetEnabled(IsPoweredDown(*Component));
}

void TurretComponentUI::ClearFlashState() {
    if (FlashController) FlashController->ClearState();
}

// The controller

Ref<UnitComponentHolder> ShipComponentsController::GetPlayerUnitComponents() const {
    return PlayerUnit ? PlayerUnit->GetComponents() : Ref<UnitComponentHolder>();
}

void ShipComponentsController::OnPlayerUnitChanged() {
    if (TurretGrid) TurretGrid->OnPlayerUnitChanged();
    // Drops the old ship's last health, which would otherwise be compared with the new ship's. The
    // widgets keep their old components until Refresh runs.
    for (const Ref<ShipComponentUI>& widget :
         {PowerGeneratorComponentUI, CapacitorComponentUI, EngineComponentUI, ShieldComponentUI})
        if (widget) widget->ClearFlashState();
}

void ShipComponentsController::Refresh() {
    if (TurretGrid) TurretGrid->Refresh();
    const Ref<UnitComponentHolder> components = GetPlayerUnitComponents();
    // Without a player unit or its holder, the widgets keep the components they have.
    if (!components) return;
    if (PowerGeneratorComponentUI)
        PowerGeneratorComponentUI->component = Ref<ComponentBase>(components->PowerGenerator);
    if (CapacitorComponentUI) CapacitorComponentUI->component = Ref<ComponentBase>(components->Capacitor);
    if (EngineComponentUI) EngineComponentUI->component = Ref<ComponentBase>(components->EngineComponent);
    if (ShieldComponentUI) ShieldComponentUI->component = Ref<ComponentBase>(components->shieldComponent);
}
