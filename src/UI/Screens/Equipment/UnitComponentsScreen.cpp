/*
 * Shows a unit's bays as rows and the selected bay in a detail panel, and passes the player's
 * switches on to the fitted component or to the unit's automatic turret module. The selection in
 * ItemList is the shared state: the panel and the handlers for the selected bay look it up afresh
 * instead of keeping a bay of their own. Refreshing fills the list first and the panel after it.
 * Handlers change the engine object first and then redraw the visible rows, so both views read
 * their state back from the engine. Widgets are set without notification during a refresh, so
 * drawing does not set off the handlers.
 */
#include "UI/Screens/Equipment/UnitComponentsScreen.h"

#include "Common/Units/AutoTurretFireMode.h"
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/ColorSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/ComponentType.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Equipment/ShipComponentsHelper.h"

DESCRIBE(ShipComponentsItemList) {}
// The fields marked REQUIRED are used in Refresh without a null check, while each one marked FIELD
// is tested first. Making a required field optional therefore means adding a test where it is
// used.
DESCRIBE(UnitComponentsListItem) {
    schema.Fields(REQUIRED(NameLabel), REQUIRED(InstalledLabel), FIELD(ConditionSlider),
                  FIELD(ConditionSliderColorTarget), FIELD(PoweredUpGraphic), FIELD(AutoFireEnabledGraphic),
                  FIELD(IconImage), FIELD(FiringArcImage));
}
// The same split holds here: the power widgets and the ammunition button may be absent and are
// tested before use, the others are dereferenced directly.
DESCRIBE(UnitComponentsScreen) {
    schema.Fields(REQUIRED(ItemList), REQUIRED(Title), REQUIRED(BayRoot), REQUIRED(SelectedItemLabel),
                  REQUIRED(InstalledComponentLabel), REQUIRED(InstalledComponentRoot), REQUIRED(ConditionLabel),
                  REQUIRED(InfoButton), FIELD(PowerToggle), FIELD(PowerLabel), FIELD(PoweredGraphic),
                  REQUIRED(TurretRoot), REQUIRED(TurretAmmoRoot), REQUIRED(TurretAmmoLabel),
                  FIELD(TurretChangeAmmoButton), REQUIRED(AutoFireToggle), REQUIRED(AutoFireModeDisabledToggle),
                  REQUIRED(AutoFireModeAnyTargetToggle), REQUIRED(AutoFireModeCurrentTargetOnlyToggle));
}

namespace {

// The position in this array is the mode number that awake passes to SetFireMode, and
// RefreshSelectedPanel lists its toggles in the same order. All three places must change together,
// or a toggle would show one mode and set another.
constexpr AutoTurretFireMode FireModes[] = {AutoTurretFireMode::Disabled, AutoTurretFireMode::AnyTarget,
                                            AutoTurretFireMode::PreferredTargetOnly};

// Gives an empty reference for anything but a projectile turret that uses ammunition, so callers
// need one test to decide whether ammunition is shown at all.
Ref<ProjectileTurretComponent> AmmoTurret(const Ref<ComponentBase>& component) {
    const Ref<ProjectileTurretComponent> turret = component.As<ProjectileTurretComponent>();
    return turret && turret->UsesAmmo() ? turret : Ref<ProjectileTurretComponent>();
}

}  // namespace

void ShipComponentsItemList::SetItemsFromUnitComponents(const Unit& unit) {
    SetItems(ShipComponentsHelper::GetUnitVisibleBays(unit));
}

// The count comes from the cargo of the holder the turret belongs to, and is 0 when there is no
// holder. With 40 units of an ammunition class named Slug the text is "40x Slug". A turret with no
// current projectile, or one whose projectile has no ammunition class, gives "[None]".
std::string UnitComponentsScreen::GetTurretAmmoLabel(const ProjectileTurretComponent& turret) {
    const Ref<ProjectileClass> projectile = turret.GetCurProjectileClass();
    if (!projectile || !projectile->AmmoClass) return "[None]";
    const Ref<UnitComponentHolder> holder = turret.GetUnitComponents();
    const int count = holder ? holder->GetCargoCountOf(*projectile->AmmoClass) : 0;
    return Format("{0}x {1}", TextFormattingHelper::FormatNumber(count), projectile->AmmoClass->ClassName);
}

// Ammunition goes in brackets after the name, as in "Cannon (40x Slug)". A turret that uses
// ammunition but has none chosen reads "Cannon ([None])", whereas an empty bay is plain "[None]".
std::string UnitComponentsListItem::GetInstalledComponentText() const {
    const Ref<ComponentBase> component = Item ? Item->GetInstalledComponent() : Ref<ComponentBase>();
    if (!component) return "[None]";
    const std::string name = component->GetComponentClass()->GetFriendlyName();
    const Ref<ProjectileTurretComponent> turret = AmmoTurret(component);
    return turret ? Format("{0} ({1})", name, UnitComponentsScreen::GetTurretAmmoLabel(*turret)) : name;
}

void UnitComponentsListItem::Refresh() {
    // A row without a bay keeps whatever its widgets showed before.
    if (!Item) return;
    const ComponentBay& bay = *Item;
    const Ref<ComponentBase> component = bay.GetInstalledComponent();
    NameLabel->SetText(bay.GetFriendlyNameAndIfModded());
    InstalledLabel->SetText(GetInstalledComponentText());
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (ConditionSlider) {
        // The condition bar appears for damaged components only; an empty bay or an undamaged
        // component hides it, and its value and colour are then left alone.
        const bool damaged = component && component->IsDamaged();
        ConditionSlider->GetObject().SetActive(damaged);
        if (damaged) {
            ConditionSlider->SetValueWithoutNotify(component->GetHealthNormalized());
            if (ConditionSliderColorTarget && engine)
                ConditionSliderColorTarget->SetColour(engine->GetHullColor(component->GetHealthNormalized()));
        }
    }
    if (PoweredUpGraphic) {
        // The graphic is hidden for an empty bay, since there is no power state to colour it by.
        PoweredUpGraphic->GetObject().SetActive(static_cast<bool>(component));
        if (component) {
            const ColorSettings& colours = *GameSettings::Current().colorSettings;
            PoweredUpGraphic->SetColour(component->IsUserPowered() ? colours.PoweredUpComponentColor
                                                                   : colours.PoweredDownComponentColor);
        }
    }
    if (IconImage && engine && engine->engineResources)
        IconImage->SetSprite(engine->engineResources->GetBayComponentOrAmmoSprite(Item));
    if (AutoFireEnabledGraphic) {
        const Ref<TurretComponent> turret = component.As<TurretComponent>();
        // This follows whether automatic fire is active at present, while the toggle in the panel
        // shows the turret's own setting from GetAutoFire.
        AutoFireEnabledGraphic->SetEnabled(turret && turret->IsAutoFireActive());
    }
    if (FiringArcImage) {
        const bool show = bay.ShouldShowFiringArcSprite(false);
        FiringArcImage->SetEnabled(show);
        if (show) {
            // The bay's turn about the vertical axis becomes a turn of the flat image about its z
            // axis, with the sign reversed: a bay at 90 degrees gives an image at -90.
            FiringArcImage->GetObject().SetLocalEulerAngles({0, 0, -bay.GetObject().GetLocalEulerAngles().y});
            FiringArcImage->SetSprite(bay.GetFiringArcSprite());
        }
    }
}

// Connects the handlers once. The change of selection redraws the panel by itself, so code that
// selects another bay need not do so.
void UnitComponentsScreen::awake() {
    EngineScreen::awake();
    ItemList->SelectedItemChanged.Subscribe(
        *this, [this](auto&, const Ref<ComponentBay>&, const Ref<ComponentBay>&) { RefreshSelectedPanel(); });
    if (PowerToggle) PowerToggle->ValueChanged.Subscribe(*this, &Self::OnPowerToggleChanged);
    if (TurretChangeAmmoButton) TurretChangeAmmoButton->Clicked.Subscribe(*this, &Self::ChangeTurretAmmo);
    InfoButton->Clicked.Subscribe(*this, &Self::ShowInfo);
    AutoFireToggle->ValueChanged.Subscribe(*this, &Self::AutoFireToggleValueChanged);
    AutoFireModeDisabledToggle->ValueChanged.Subscribe(*this, [this](bool on) { SetFireMode(0, on); });
    AutoFireModeAnyTargetToggle->ValueChanged.Subscribe(*this, [this](bool on) { SetFireMode(1, on); });
    AutoFireModeCurrentTargetOnlyToggle->ValueChanged.Subscribe(*this, [this](bool on) { SetFireMode(2, on); });
}

// The list must be filled before the panel is drawn, because the panel takes its bay from the
// list's selection. Without a unit the list is emptied and the title keeps its last text.
void UnitComponentsScreen::refresh() {
    EngineScreen::refresh();
    if (unit) {
        ItemList->SetItemsFromUnitComponents(*unit);
        Title->SetText(UnitExtensions::GetFriendlyName(*unit, false) + " Components");
    } else {
        ItemList->ClearActiveItems();
    }
    RefreshSelectedPanel();
}

bool UnitComponentsScreen::IsPilottedByPlayer() const { return unit && UnitExtensions::IsPilottedByPlayer(*unit); }

// Works from the outside in: bay, component, turret, ammunition. Each level switches its root
// object on or off and fills its widgets only when there is something to show, so hidden widgets
// may hold old text.
void UnitComponentsScreen::RefreshSelectedPanel() {
    const Ref<ComponentBay> bay = ItemList->GetFirstSelectedItem();
    BayRoot->SetActive(static_cast<bool>(bay));
    if (bay) {
        const Ref<ComponentBase> component = bay->GetInstalledComponent();
        InstalledComponentLabel->SetText(component ? component->GetComponentClass()->GetFriendlyName() : "[None]");
        InstalledComponentRoot->SetActive(static_cast<bool>(component));
        if (component) {
            ConditionLabel->SetText(Format("{0:P2}", component->GetHealthNormalized()));
            RefreshPowerButton();
            const Ref<TurretComponent> turret = component.As<TurretComponent>();
            TurretRoot->SetActive(static_cast<bool>(turret));
            if (turret) {
                const Ref<ProjectileTurretComponent> ammoTurret = AmmoTurret(component);
                TurretAmmoRoot->SetActive(static_cast<bool>(ammoTurret));
                if (ammoTurret) {
                    TurretAmmoLabel->SetText(GetTurretAmmoLabel(*ammoTurret));
                    if (TurretChangeAmmoButton) {
                        // The button shows only while the turret has a next projectile class to
                        // offer, and it can be pressed only when the player pilots the unit.
                        TurretChangeAmmoButton->GetObject().SetActive(
                            static_cast<bool>(ammoTurret->GetNextProjectileClass(false, false)));
                        TurretChangeAmmoButton->SetInteractable(IsPilottedByPlayer());
                    }
                }
                AutoFireToggle->GetObject().SetActive(turret->CanAutoFire());
                // Setting the value with notification would run AutoFireToggleValueChanged and
                // write the setting back to the turret on every redraw.
                AutoFireToggle->SetOnWithoutNotify(turret->GetAutoFire());
                AutoFireToggle->SetInteractable(!turret->IsAlwaysAutoFire() && IsPilottedByPlayer());
            }
        }
        SelectedItemLabel->SetText(bay->GetFriendlyNameAndIfModded());
    }
    // The fire mode belongs to the whole unit, so this part runs even when no bay is selected.
    if (!unit || !unit->GetComponents()) return;
    // The module is created on demand, so this call has to come before GetAutoTurretModule is
    // dereferenced.
    unit->GetComponents()->InitAutoTurretModuleIfNull();
    const AutoTurretFireMode mode = unit->GetComponents()->GetAutoTurretModule()->GetFireMode();
    const Ref<Toggle> toggles[] = {AutoFireModeDisabledToggle, AutoFireModeAnyTargetToggle,
                                   AutoFireModeCurrentTargetOnlyToggle};
    for (int i = 0; i < 3; ++i) {
        if (FireModes[i] == mode) toggles[i]->SetOnWithoutNotify(true);
        toggles[i]->SetInteractable(IsPilottedByPlayer());
    }
}

// Runs on every update as well as after a selection or a switch, so a power change made elsewhere
// reaches the panel without a full refresh. Without a PowerToggle the label and the graphic are
// not updated either.
void UnitComponentsScreen::RefreshPowerButton() {
    if (!PowerToggle) return;
    const Ref<ComponentBay> bay = ItemList->GetFirstSelectedItem();
    const Ref<ComponentBase> component = bay ? bay->GetInstalledComponent() : Ref<ComponentBase>();
    PowerToggle->GetObject().SetActive(static_cast<bool>(component));
    if (!component) return;
    const bool on = component->IsUserPowered();
    PowerToggle->SetOnWithoutNotify(on);
    if (PowerLabel) PowerLabel->SetText(on ? "Online" : "Offline");
    if (PoweredGraphic) PoweredGraphic->SetColour(on ? Colour{0, 1, 0, 1} : Colour{1, 0, 0, 1});
    const Ref<ComponentType> type = component->GetComponentClass()->componentType;
    // A component class without a type counts as switchable; a type can forbid it through
    // CanSetUserPower.
    PowerToggle->SetInteractable((!type || type->CanSetUserPower) && IsPilottedByPlayer());
}

void UnitComponentsScreen::OnPowerToggleChanged(bool value) {
    const Ref<ComponentBay> bay = ItemList->GetFirstSelectedItem();
    if (!bay || !bay->GetInstalledComponent()) return;
    bay->GetInstalledComponent()->SetUserPowered(value);
    // Reads the state back from the component, so the toggle, label and colour show what it
    // actually holds after the call, not the value asked for.
    RefreshPowerButton();
    ItemList->RefreshVisibleItems();
}

void UnitComponentsScreen::AutoFireToggleValueChanged(bool value) {
    const Ref<ComponentBay> bay = ItemList->GetFirstSelectedItem();
    const Ref<TurretComponent> turret =
        bay ? bay->GetInstalledComponent().As<TurretComponent>() : Ref<TurretComponent>();
    // Covers an empty bay, a component that is no turret and a turret that cannot fire by itself;
    // in each case nothing changes.
    if (!turret || !turret->CanAutoFire()) return;
    turret->SetAutoFire(value);
    ItemList->RefreshVisibleItems();
}

// Changing mode can report twice, once for the toggle going off and once for the one coming on.
// Only the latter counts: going from the first toggle to the second ignores (0, false) and stores
// AnyTarget for (1, true).
void UnitComponentsScreen::SetFireMode(int mode, bool on) {
    if (!on || !unit || !unit->GetComponents()) return;
    unit->GetComponents()->InitAutoTurretModuleIfNull();
    unit->GetComponents()->GetAutoTurretModule()->SetFireMode(FireModes[mode]);
    ItemList->RefreshVisibleItems();
}

void UnitComponentsScreen::ChangeTurretAmmo() {
    const Ref<ComponentBay> bay = ItemList->GetFirstSelectedItem();
    const Ref<ProjectileTurretComponent> turret =
        bay ? bay->GetInstalledComponent().As<ProjectileTurretComponent>() : Ref<ProjectileTurretComponent>();
    // When no other projectile class could be selected, nothing has changed and both redraws are
    // skipped.
    if (!turret || !turret->TrySelectNextProjectileClass(true, false)) return;
    // The ammunition text stands in the panel and in the bay's row, so both are redrawn.
    RefreshSelectedPanel();
    ItemList->RefreshVisibleItems();
}

void UnitComponentsScreen::ShowInfo() {
    const Ref<ComponentBay> bay = ItemList->GetFirstSelectedItem();
    if (bay && bay->GetInstalledComponent())
        ScreenNavigatorExtensions::ShowComponentInfoScreen(bay->GetInstalledComponent()->GetComponentClass());
}
