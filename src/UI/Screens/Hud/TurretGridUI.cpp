/*
 * Fills a HUD list with buttons for the player's turrets and turns presses into firing.
 * OnRefreshing filters and sorts the ship's turrets and hands them to the list; a row then does
 * its costlier drawing in Refresh and its changing parts in RefreshVolatile on each tick. A press
 * travels from the toggle's event through TryToggleActivated, which applies the firing rules, to
 * the grid's ToggleTurretActivated, which fires or cancels. The turret owns the firing state, and
 * the toggle is set from it without raising the event again.
 */
#include "UI/Screens/Hud/TurretGridUI.h"

#include "Engine/Application/GameController.h"
#include "Engine/Application/PlayerOptions.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/Turrets/LaserTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/ShipComponentWidgets.h"
#include "UI/Screens/Hud/Showing.h"
#include "UI/Screens/Hud/WeaponsReadyIndicator.h"

namespace {

// At most 20 checks per game second for each row, since looking up the next round need not happen
// on every tick.
constexpr float CheckAmmoStuffInterval = 0.05f;  // game seconds

using HudShowing::SetShown;

Ref<Unit> CurrentHudTarget() {
    const Ref<HudScreen> hud = HudScreen::Instance();
    return hud ? hud->GetCurrentTarget() : Ref<Unit>();
}

}  // namespace

DESCRIBE(TurretGridUI) { schema.Fields(FIELD(EquipmentOnly), FIELD(hud)); }
DESCRIBE(TurretGridItemUI) {
    schema.Fields(FIELD(ComponentShortIconName), FIELD(AmmoLabel), FIELD(ShipComponentUI), FIELD(ChargeSlider),
                  FIELD(weaponsReadyIndicatorItem), FIELD(ActivatedSprite), FIELD(FiringArcSprite),
                  FIELD(NextProjectileSprite), FIELD(TurretIconSprite), FIELD(ChargedColor), FIELD(ChargingColor),
                  REQUIRED(FireToggle), FIELD(SwitchProjectileButton), FIELD(ChargeGraphic));
}

// The grid

Ref<HudScreen> TurretGridUI::GetHud() const { return hud ? hud : HudScreen::Instance(); }

// Splits components between the two kinds of grid: tractor beams and electronics go to the
// EquipmentOnly one, the rest to the other. A class without a bay type counts as a turret, and a
// component without a class is left out of both. Point defence also needs the player's option to
// be on.
bool TurretGridUI::ShouldShowComponent(const ComponentBase& component) const {
    const Ref<ComponentClass> componentClass = component.GetComponentClass();
    if (!componentClass) return false;
    const BayType bay = componentClass->componentBayType ? componentClass->componentBayType->bayType : BayType::Turret;
    if (bay == BayType::TractorBeam || bay == BayType::Electronics) return EquipmentOnly;
    const Ref<TurretClass> turretClass = componentClass.As<TurretClass>();
    if (turretClass && turretClass->IsPointDefence &&
        !GameController::Instance()->playerOptions->UI_ShowPointDefenceTurrets)
        return false;
    return !EquipmentOnly;
}

bool TurretGridUI::CanFireTurret(const TurretComponent& turret, Ref<Unit> currentTarget) {
    const Ref<TurretClass> turretClass = turret.GetTurretClass();
    // The allied and neutral options matter only for a weapon that requires a target and has one.
    // Without a target, the decision is left to IsReadyToFire.
    if (turret.IsWeapon() && currentTarget && turretClass && turretClass->RequiresTarget) {
        const PlayerOptions& options = *GameController::Instance()->playerOptions;
        const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
        if (currentTarget->IsPlayerOrAllied()) {
            if (!options.General_AllowFireAtAllied) return false;
        } else if (!(player && player->IsHostileTo(*currentTarget))) {
            // Neutral here means neither allied nor known to be hostile, so a missing local
            // faction makes a target that isn't allied count as neutral.
            if (!options.General_AllowFireAtNeutral) return false;
        }
    }
    return turret.IsReadyToFire(currentTarget);
}

// Decides whether the button can be pressed, with the same tests that TryToggleActivated makes on
// a press. Auto-fire rules out manual control; a firing turret asks whether it can be cancelled,
// an idle one whether it can fire.
bool TurretGridUI::CanToggleTurretActivated(const TurretComponent& turret, Ref<Unit> currentTarget) {
    if (turret.IsAutoFireActive()) return false;
    if (turret.IsFiring()) return turret.CanCancelFire();
    return CanFireTurret(turret, currentTarget);
}

bool TurretGridUI::CanCancelWeaponFire(const TurretComponent& turret) { return turret.CanCancelFire(); }

// Carries out the press: cancels a firing turret, otherwise fires at the HUD's current target.
// Only readiness is tested here, because the options for allied and neutral targets are applied by
// TryToggleActivated before it calls this.
void TurretGridUI::ToggleTurretActivated(TurretComponent& turret) {
    if (turret.IsFiring()) {
        turret.CancelFiring();
        return;
    }
    const Ref<Unit> target = CurrentHudTarget();
    if (!turret.IsReadyToFire(target)) return;
    turret.Fire(target);
    // The sector is told of the drop only after Fire, and only if the turret's unit is in a
    // sector.
    if (turret.IsMineDropper() && turret.GetUnit() && turret.GetUnit()->GetSector())
        turret.GetUnit()->GetSector()->RegisterMineDeployment();
}

void TurretGridUI::OnPlayerUnitChanged() {
    for (const Ref<Row>& row : GetUIItemPool())
        if (const Ref<TurretGridItemUI> item = row.As<TurretGridItemUI>()) item->OnPlayerUnitChanged();
}

void TurretGridUI::OnRefreshing() {
    ScrollList::OnRefreshing();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Unit> playerUnit = engine ? engine->GetPlayerUnit() : Ref<Unit>();
    // Without a player ship this returns before SetItems, so no new list is handed over.
    if (!playerUnit || !playerUnit->GetComponents()) return;
    Items turrets;
    for (const Ref<TurretComponent>& turret : playerUnit->GetComponents()->Turrets)
        if (turret && ShouldShowComponent(*turret)) turrets.push_back(turret);
    const auto group = [](const Ref<TurretComponent>& turret) {
        return turret->GetTurretClass() ? static_cast<int>(turret->GetTurretClass()->DefaultTurretGroup) : 0;
    };
    // The stable sort keeps turrets of the same group in the ship's own order, so buttons don't
    // swap places between refreshes. A turret without a class sorts as group 0.
    std::ranges::stable_sort(turrets, {}, group);
    SetItems(std::move(turrets));
}

// One button

void TurretGridItemUI::awake() {
    FireToggle->ValueChanged.Subscribe(*this, [this](bool) { TryToggleActivated(); });
    if (SwitchProjectileButton) SwitchProjectileButton->Clicked.Subscribe(*this, [this] { SwitchAmmo(); });
}

Ref<TurretGridUI> TurretGridItemUI::GetGrid() const { return GetParentList().As<TurretGridUI>(); }

void TurretGridItemUI::Refresh() {
    ScrollListItem::Refresh();
    if (!Item) return;
    RefreshAmmoLabel();
    // Loading comes before RefreshSprite so that the icon is drawn for the round that ends up
    // selected.
    TryAutoLoadTurret();
    RefreshSprite();
    RefreshFiringArcSprite();
    if (ShipComponentUI) ShipComponentUI->Component = Item;
}

void TurretGridItemUI::TryToggleActivated() {
    // The toggle only stands for a press; its state is the turret's, set each frame.
    if (!Item) return;
    // A refused press needs no undoing here: the next RefreshVolatile sets the toggle back to the
    // turret's real state.
    const Ref<Unit> target = CurrentHudTarget();
    if (Item->IsAutoFireActive()) return;
    if (Item->IsFiring() ? !Item->CanCancelFire() : !TurretGridUI::CanFireTurret(*Item, target)) return;
    if (const Ref<TurretGridUI> grid = GetGrid()) grid->ToggleTurretActivated(*Item);
}

void TurretGridItemUI::ToggleTurretActivated() {
    if (const Ref<TurretGridUI> grid = GetGrid(); grid && Item) grid->ToggleTurretActivated(*Item);
}

void TurretGridItemUI::RefreshVolatile() {
    if (!Item || !Item->GetUnitComponents()) return;
    const Ref<Unit> target = CurrentHudTarget();
    if (weaponsReadyIndicatorItem) weaponsReadyIndicatorItem->Refresh(*Item);
    if (ActivatedSprite) SetShown(ActivatedSprite->GetObject(), Item->IsFiring());
    // Setting it without notifying matters: a notifying call would run TryToggleActivated as if
    // the player had pressed the button.
    FireToggle->SetOnWithoutNotify(Item->IsFiring());
    FireToggle->SetInteractable(TurretGridUI::CanToggleTurretActivated(*Item, target));

    if (ChargeSlider) {
        // The slider is shown only while a powered turret is still filling up. The colour changes
        // to ChargedColor as soon as the minimum charge is reached, which can be before the slider
        // disappears at full charge.
        const bool charging =
            Item->CanChargeTurret() && Item->IsPoweredAndEnergySupplied() && !Item->HasFullEnergyCharge();
        SetShown(ChargeSlider->GetObject(), charging);
        if (charging) {
            ChargeSlider->SetValueWithoutNotify(Item->GetChargedEnergyNormalized());
            if (ChargeGraphic) ChargeGraphic->SetColour(Item->HasMinimumEnergyCharge() ? ChargedColor : ChargingColor);
        }
    }
    RefreshAmmoLabel();

    // Everything below is throttled; the parts above run on each tick.
    if (Time::Now() < nextCheckAmmoStuff) return;
    nextCheckAmmoStuff = Time::Now() + CheckAmmoStuffInterval;
    const Ref<ProjectileTurretComponent> projectileTurret = Item.As<ProjectileTurretComponent>();
    const Ref<ProjectileClass> next =
        projectileTurret ? projectileTurret->GetNextProjectileClass(false, false) : Ref<ProjectileClass>();
    if (next && next->AmmoClass && NextProjectileSprite)
        NextProjectileSprite->SetSprite(
            EngineKVO::Instance()->engineResources->GetCargoSpriteOrDefault(next->AmmoClass));
    // With no next round there is nothing to switch to, so the button is hidden.
    if (SwitchProjectileButton) SetShown(SwitchProjectileButton->GetObject(), static_cast<bool>(next));
    // A turret that is firing keeps its round until it stops.
    if (!Item->IsFiring()) TryAutoLoadTurret();
}

void TurretGridItemUI::RefreshAmmoLabel() {
    if (!AmmoLabel || !Item) return;
    const bool usesAmmo = Item->UsesAmmo();
    SetShown(AmmoLabel->GetObject(), usesAmmo);
    if (!usesAmmo) return;
    const int count = Item->GetAvailableAmmoCount();
    // The text depends on the count alone, so this cache stays valid when the row is given another
    // turret. A count of 3 reads "3", and 0 reads "-".
    if (count == lastAmmoCount) return;
    lastAmmoCount = count;
    AmmoLabel->SetText(count < 1 ? std::string("-") : std::to_string(count));
}

void TurretGridItemUI::TryAutoLoadTurret() {
    const Ref<ProjectileTurretComponent> turret = Item.As<ProjectileTurretComponent>();
    if (!turret) return;
    const Ref<ProjectileClass> before = turret->GetCurProjectileClass();
    // Acts when no round is selected, or when the turret uses ammo and lacks what it requires. It
    // tries the next round first and falls back to the first one; the icon is redrawn only if the
    // selection really changed.
    if (!before || (turret->UsesAmmo() && !turret->HasRequiredAmmo())) {
        if (!turret->TrySelectNextProjectileClass(false, false)) turret->SelectFirstProjectileClass(false);
    }
    if (turret->GetCurProjectileClass() != before) RefreshSprite();
}

void TurretGridItemUI::SwitchAmmo() {
    if (!Item || Item->IsFiring()) return;
    if (const Ref<ProjectileTurretComponent> turret = Item.As<ProjectileTurretComponent>()) {
        turret->TrySelectNextProjectileClass(false, false);
        RefreshSprite();
        // Clearing the cached count forces the label to be written again for the new round.
        lastAmmoCount = -1;
        RefreshAmmoLabel();
    }
}

void TurretGridItemUI::RefreshSprite() {
    if (!Item) return;
    if (TurretIconSprite) {
        TurretIconSprite->SetSprite(
            EngineKVO::Instance()->engineResources->GetBayComponentOrAmmoSprite(Item->GetBay()));
        // Laser pictures fill their button; the others sit inside a margin.
        const bool laser = static_cast<bool>(Item->GetTurretClass().As<LaserTurretClass>());
        WidgetRect& rect = WidgetRect::Of(*TurretIconSprite);
        // Only the last two margin components change, to 0 for lasers and 10 for others; the first
        // two keep their present values.
        rect.SetMargin({rect.GetMargin().x, rect.GetMargin().y, laser ? 0.f : 10.f, laser ? 0.f : 10.f});
    }
    if (ComponentShortIconName) {
        const Ref<ComponentClass> componentClass = Item->GetComponentClass();
        const bool show = componentClass && !Strings::IsBlank(componentClass->ShortIconName);
        SetShown(ComponentShortIconName->GetObject(), show);
        if (show) ComponentShortIconName->SetText(componentClass->ShortIconName);
    }
}

void TurretGridItemUI::RefreshFiringArcSprite() {
    if (!FiringArcSprite || !Item) return;
    const bool show = Item->ShouldShowFiringArcSprite() && Item->GetBay();
    SetShown(FiringArcSprite->GetObject(), show);
    if (!show) return;
    // The bay's turn about y becomes the opposite turn about z on the flat HUD: a bay yaw of 90
    // gives the sprite a z angle of -90.
    const float yaw = Item->GetBay()->GetObject().GetLocalEulerAngles().y;
    FiringArcSprite->GetObject().SetLocalEulerAngles({0, 0, -yaw});
    FiringArcSprite->SetSprite(Item->GetBay()->GetFiringArcSprite());
}

void TurretGridItemUI::OnPlayerUnitChanged() {
    if (ShipComponentUI) ShipComponentUI->ClearFlashState();
}

// Flash state is dropped on disable so that it doesn't carry over to the row's next use.
void TurretGridItemUI::CleanupOnDisable() {
    if (ShipComponentUI) ShipComponentUI->ClearFlashState();
}
