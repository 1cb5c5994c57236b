/*
 * Shows and fires one selected turret of the player's ship. ToggleTurret steps through the turrets
 * in the scene, and SetCurrentTurret changes the selection together with its projectile form, the
 * Fired subscription and the labels. OnUpdate finds a first turret if none is selected, then hides
 * the bay name when its time is up, reloads empty launchers at intervals and refreshes the button
 * and sliders. currentProjectileTurret is the same turret as currentActiveTurret, or null if that
 * one fires no projectiles.
 */
#include "UI/Screens/Hud/TurretUI.h"

#include <algorithm>

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitComponents.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/Turrets/ActiveProjectileTurret.h"
#include "Engine/UnitComponents/Turrets/ActiveTractorTurret.h"
#include "Engine/UnitComponents/Turrets/ActiveTurret.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/Showing.h"

DESCRIBE(TurretUI) {
    schema
        .Fields(FIELD(BayNameLabel), FIELD(Hud), FIELD(SwitchAmmoButton), FIELD(TurretEnergySlider),
                FIELD(TurretHealthSlider), REQUIRED(TurretLabel))
        .Actions(ACTION(ToggleTurret), ACTION(SwitchAmmo), ACTION(FireTurret), ACTION(TryFireSelectedTurret));
}

namespace {

using HudShowing::SetShown;

// Null when the unit has no counterpart in the scene, which ToggleTurret treats like having no
// turrets.
Ref<ActiveUnitComponents> InSceneComponentsOf(const Unit& unit) {
    const Ref<ActiveUnit> counterpart = unit.GetActiveUnit();
    return counterpart ? counterpart->GetComponent<ActiveUnitComponents>() : Ref<ActiveUnitComponents>();
}

int GroupOf(const ActiveTurret& turret) {
    const Ref<TurretClass> turretClass = turret.GetTurretClass();
    return turretClass ? static_cast<int>(turretClass->DefaultTurretGroup) : 0;
}

std::string NameOf(const ActiveTurret& turret) {
    const Ref<TurretClass> turretClass = turret.GetTurretClass();
    return turretClass ? turretClass->GetFriendlyName() : std::string();
}

}  // namespace

Ref<Unit> TurretUI::GetPlayerUnit() const {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetPlayerUnit() : Ref<Unit>();
}

void TurretUI::OnStarted() {
    // These two calls hide the label and button while nothing is selected. ToggleTurret alone
    // wouldn't: if it finds no turret, SetCurrentTurret sees null replacing null and returns
    // early.
    UpdateLabels();
    RefreshAmmoButton();
    ToggleTurret();
}

void TurretUI::ToggleTurret() {
    const Ref<Unit> unit = GetPlayerUnit();
    const Ref<ActiveUnitComponents> inScene = unit ? InSceneComponentsOf(*unit) : Ref<ActiveUnitComponents>();
    if (!Hud || !inScene || inScene->ActiveTurrets.empty()) return SetCurrentTurret({});

    // The list is rebuilt on each call, so turrets that have gone drop out and new ones join
    // before the next is chosen.
    cache.clear();
    for (const Ref<ActiveTurret>& turret : inScene->ActiveTurrets)
        if (turret) cache.push_back(turret);
    if (cache.empty()) return SetCurrentTurret({});
    // Orders by group, then by name. Turrets equal in both keep their scene order, so repeated
    // calls step through them in a steady cycle.
    std::ranges::stable_sort(cache, [](const Ref<ActiveTurret>& a, const Ref<ActiveTurret>& b) {
        if (GroupOf(*a) != GroupOf(*b)) return GroupOf(*a) < GroupOf(*b);
        return NameOf(*a) < NameOf(*b);
    });
    const auto current = std::ranges::find(cache, currentActiveTurret);
    // With three turrets, index 2 gives (2 + 1) % 3 = 0 and wraps to the first. A selection that
    // is no longer in the list also starts again at 0.
    const std::size_t next =
        current == cache.end() ? 0 : (static_cast<std::size_t>(current - cache.begin()) + 1) % cache.size();
    SetCurrentTurret(cache[next]);

    if (!BayNameLabel) return;
    // The selection can't be null here, because the cache holds only non-null turrets. With a
    // single turret the selection stays as it was, but its bay name is shown again.
    const Ref<TurretComponent> component = currentActiveTurret->GetTurretComponent();
    const Ref<ComponentBay> bay = component ? component->GetBay() : Ref<ComponentBay>();
    BayNameLabel->SetText(bay ? bay->GetFriendlyName() : std::string());
    SetShown(BayNameLabel->GetObject(), true);
    bayNameExpiryTime = Time::Now() + BayNameDisplayDuration;
}

void TurretUI::SetCurrentTurret(Ref<ActiveTurret> value) {
    if (value == currentActiveTurret) return;
    // Dropping the old subscription first keeps shots from the former turret from updating the
    // labels.
    if (currentActiveTurret) currentActiveTurret->Fired.Unsubscribe(*this);
    currentActiveTurret = value;
    if (currentActiveTurret) currentActiveTurret->Fired.Subscribe(*this, [this](ActiveTurret&) { UpdateLabels(); });
    currentProjectileTurret = value.As<ActiveProjectileTurret>();
    UpdateLabels();
    RefreshAmmoButton();
    // No normalized health equals -1, so the next RefreshSliders writes the new turret's health
    // whatever the last one showed.
    lastTurretConditionValue = -1;
}

void TurretUI::UpdateLabels() {
    const bool selected = static_cast<bool>(currentActiveTurret);
    SetShown(TurretLabel->GetObject(), selected);
    if (TurretEnergySlider) SetShown(TurretEnergySlider->GetObject(), selected);
    if (!selected) return;

    const std::string name = NameOf(*currentActiveTurret);
    // The text has four forms: the turret's name if it has no projectile component, the name with
    // "Empty" if no round is selected, the round's name if it needs no ammo, and otherwise a count
    // from the hold, such as "12x" and the round's name. A missing unit counts as 0.
    const Ref<ProjectileTurretComponent> projectiles =
        currentProjectileTurret ? currentProjectileTurret->GetProjectileTurret() : Ref<ProjectileTurretComponent>();
    if (!projectiles) return TurretLabel->SetText(name);
    const Ref<ProjectileClass> round = projectiles->GetCurProjectileClass();
    if (!round) return TurretLabel->SetText(Format("{0} - Empty", name));
    if (!round->AmmoClass) return TurretLabel->SetText(round->Name);
    const Ref<Unit> unit = currentActiveTurret->GetUnit();
    const int count = unit ? UnitExtensions::GetCargoCountOf(*unit, *round->AmmoClass) : 0;
    TurretLabel->SetText(Format("{0}x {1}", count, round->Name));
}

void TurretUI::RefreshAmmoButton() {
    if (!SwitchAmmoButton) return;
    const Ref<ProjectileTurretComponent> projectiles =
        currentProjectileTurret ? currentProjectileTurret->GetProjectileTurret() : Ref<ProjectileTurretComponent>();
    const Ref<ProjectileTurretClass> turretClass =
        projectiles ? projectiles->GetProjectileTurretClass() : Ref<ProjectileTurretClass>();
    // Switching makes sense only with at least two compatible rounds. When this is true a
    // projectile turret is selected, so currentActiveTurret is set on the line that reads it.
    const bool shown = turretClass && turretClass->CompatibleProjectiles.size() > 1;
    SetShown(SwitchAmmoButton->GetObject(), shown);
    if (shown) SwitchAmmoButton->SetInteractable(!currentActiveTurret->IsFiring());
}

void TurretUI::SwitchAmmo() {
    if (!currentProjectileTurret || currentProjectileTurret->IsFiring()) return;
    if (const Ref<ProjectileTurretComponent> projectiles = currentProjectileTurret->GetProjectileTurret())
        projectiles->TrySelectNextProjectileClass(false, false);
    UpdateLabels();
}

// Does nothing but refresh the labels for a turret on auto-fire. A tractor beam that is already
// firing is cancelled, so the same action starts and stops it; otherwise the turret must be ready
// for the current target.
void TurretUI::FireTurret() {
    if (currentActiveTurret && !currentActiveTurret->GetAutoFire()) {
        const Ref<TurretComponent> component = currentActiveTurret->GetTurretComponent();
        const Ref<Unit> target = Hud ? Hud->GetCurrentTarget() : Ref<Unit>();
        if (currentActiveTurret.As<ActiveTractorTurret>() && currentActiveTurret->IsFiring()) {
            currentActiveTurret->CancelFiring();
        } else if (component && component->IsReadyToFire(target)) {
            component->Fire(target);
            if (component->IsMineDropper() && currentActiveTurret->GetSector())
                currentActiveTurret->GetSector()->RegisterMineDeployment();
        }
    }
    UpdateLabels();
}

void TurretUI::TryFireSelectedTurret() {
    if (!currentActiveTurret) return;
    const Ref<TurretClass> turretClass = currentActiveTurret->GetTurretClass();
    const Ref<Unit> target = Hud ? Hud->GetCurrentTarget() : Ref<Unit>();
    // A turret that needs no target goes straight on; one that needs a target, or has no class to
    // tell, must be able to fire at the current one. FireTurret then still makes its own readiness
    // test.
    if ((turretClass && !turretClass->RequiresTarget) || (target && currentActiveTurret->CanFireAt(*target, false)))
        FireTurret();
}

void TurretUI::Refresh() {
    UpdateLabels();
    RefreshAmmoButton();
}

void TurretUI::OnUpdate() {
    // Retries on each update until the ship has a turret in the scene. The code below relies on a
    // selection.
    if (!currentActiveTurret) {
        ToggleTurret();
        if (!currentActiveTurret) return;
    }
    if (BayNameLabel && BayNameLabel->GetObject().IsActiveSelf() && Time::Now() > bayNameExpiryTime)
        SetShown(BayNameLabel->GetObject(), false);
    // The timer runs only while a projectile turret is selected, but each pass covers the
    // launchers of the whole ship.
    if (currentProjectileTurret && Time::Now() >= nextAutoLoadTurret) {
        nextAutoLoadTurret = Time::Now() + timeBetweenAutoLoadTurret;
        if (const Ref<Unit> unit = GetPlayerUnit()) AutoLoadTurrets(*unit);
    }
    RefreshAmmoButton();
    RefreshSliders();
}

// A launcher that has run out of one round takes up another that the hold has.
void TurretUI::AutoLoadTurrets(Unit& unit) {
    const Ref<UnitComponentHolder> components = unit.GetComponents();
    if (!components) return;
    // May be null; it then matches no launcher below, since those are checked to be non-null.
    const Ref<ProjectileTurretComponent> selected = currentProjectileTurret->GetProjectileTurret();
    for (const Ref<TurretComponent>& turret : components->Turrets) {
        const Ref<ProjectileTurretComponent> projectiles = turret.As<ProjectileTurretComponent>();
        // A launcher with a round still selected is left alone, so this never overrides the
        // player's choice.
        if (!projectiles || projectiles->GetCurProjectileClass()) continue;
        const Ref<ProjectileTurretClass> turretClass = projectiles->GetProjectileTurretClass();
        if (!turretClass || turretClass->CompatibleProjectiles.empty()) continue;
        // The label describes only the selected turret, so reloading another one needs no redraw.
        if (projectiles->TrySelectNextProjectileClass(false, false) && projectiles == selected) UpdateLabels();
    }
}

// Needs a selected turret, which OnUpdate has made sure of before calling.
void TurretUI::RefreshSliders() {
    const Ref<TurretComponent> component = currentActiveTurret->GetTurretComponent();
    if (TurretHealthSlider && component) {
        const float health = component->GetHealthNormalized();
        // Health is written only when it changes. The slider shows at 0.6 and is hidden at 1, so
        // an undamaged turret has no health bar.
        if (health != lastTurretConditionValue) {
            lastTurretConditionValue = health;
            TurretHealthSlider->SetValueWithoutNotify(health);
            SetShown(TurretHealthSlider->GetObject(), health < 1);
        }
    }
    if (TurretEnergySlider)
        TurretEnergySlider->SetValueWithoutNotify(currentActiveTurret->GetChargedEnergyNormalized());
}
