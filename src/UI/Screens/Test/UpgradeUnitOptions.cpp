/*
 * Offers free refits in god mode, by one button per weapon class or through the equipment trade
 * screen with its limits lifted. The weapon buttons are made once, on creation, from the classes
 * on offer at that time. Each update enables or disables them according to whether there is a
 * target unit. A click looks the target up again, installs the class in the matching bays, may add
 * ammunition, and reports the outcome in a message.
 */
#include "UI/Screens/Test/UpgradeUnitOptions.h"

#include <stdexcept>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Equipment/ComponentTradeScreen.h"
#include "UI/Screens/Test/GodModeMessages.h"

DESCRIBE(UpgradeUnitOptions) {
    schema.Fields(REQUIRED(CustomUpgradeButton), REQUIRED(TargetLocalUnitToggle), FIELD(TargetCurrentTargetToggle),
                  REQUIRED(ButtonPrefab), REQUIRED(UpgradeButtonsRoot), REQUIRED(AutoAddAmmoToggle));
}

// Picks the component classes that can be bought and are turrets of a wanted kind: conventional AI
// weapons, mining lasers or point defence. Without an engine the list is empty, so no weapon
// buttons are made.
std::vector<Ref<ComponentClass>> UpgradeUnitOptions::GetOfferedClasses() {
    std::vector<Ref<ComponentClass>> offered;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return offered;
    for (const Ref<ComponentClass>& componentClass : engine->GetComponentClasses()) {
        if (!componentClass || !componentClass->AllowBuy) continue;
        // The cast gives null for a component that is not a turret, which drops it from the list.
        const Ref<TurretClass> turret = componentClass.As<TurretClass>();
        if (turret && (turret->AIConventionalWeapon || turret->IsMiningLaser() || turret->IsPointDefence))
            offered.push_back(componentClass);
    }
    return offered;
}

void UpgradeUnitOptions::OnCreated() {
    for (const Ref<ComponentClass>& componentClass : GetOfferedClasses()) {
        const Ref<Button> button = Instantiate(*ButtonPrefab, UpgradeButtonsRoot);
        button->GetObject().SetLocalScale({1, 1, 1});
        // Kept so that OnUpdate can switch the buttons on and off.
        upgradeButtons.push_back(button);
        // The lambda holds its own reference to the class, since the list it came from is gone
        // once OnCreated returns.
        button->Clicked.Subscribe(*this, [this, componentClass] {
            if (componentClass) UpgradeUnit(*componentClass);
        });
        ButtonExtensions::SetText(*button, componentClass->Name);
    }
    CustomUpgradeButton->Clicked.Subscribe(*this, &UpgradeUnitOptions::CustomUpgradeButtonClick);
}

// The refit buttons wait for a unit to refit: aimed at the target, they need one, and the player may have no ship.
void UpgradeUnitOptions::OnUpdate() {
    const bool usable = static_cast<bool>(GetTargetUnit());
    CustomUpgradeButton->SetInteractable(usable);
    for (const Ref<Button>& button : upgradeButtons)
        if (button) button->SetInteractable(usable);
}

// The toggle decides on its own: on means the player's unit, off means the current target. The
// result can be null, which callers must check.
Ref<Unit> UpgradeUnitOptions::GetTargetUnit() const {
    return GodModeMessages::GetLocalOrTargetUnit(TargetLocalUnitToggle->IsOn());
}

// Matches by bay type alone; size or other fitting rules are not looked at. No match gives an
// empty list, which UpgradeUnit reports as information, whereas a unit without a component holder
// raises an error.
std::vector<Ref<ComponentBay>> UpgradeUnitOptions::FindBaysForComponentClass(const Unit& unit,
                                                                             const ComponentClass& componentClass) {
    std::vector<Ref<ComponentBay>> bays;
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder) throw std::runtime_error("The unit has no systems");
    for (const Ref<ComponentBay>& bay : holder->GetBays())
        if (bay && bay->bayType == componentClass.componentBayType) bays.push_back(bay);
    return bays;
}

// Errors raised in here, such as a missing unit, are caught at the end, so a click handler never
// has to deal with an exception derived from std::exception.
void UpgradeUnitOptions::UpgradeUnit(ComponentClass& componentClass) {
    try {
        const Ref<Unit> unit = GetTargetUnit();
        if (!unit) throw std::runtime_error("No unit to upgrade");
        const Ref<TurretClass> turret = Ref<ComponentClass>(componentClass).As<TurretClass>();
        // Ammunition needs a turret class that uses it as well as the toggle; for other components
        // the loop only installs.
        const bool addAmmo = turret && turret->UsesAmmo && AutoAddAmmoToggle->IsOn();
        int count = 0;
        for (const Ref<ComponentBay>& bay : FindBaysForComponentClass(*unit, componentClass)) {
            bay->InstallComponent(componentClass);
            ++count;
            if (!addAmmo) continue;
            const Ref<ProjectileTurretClass> gun = turret.As<ProjectileTurretClass>();
            const Ref<CargoBayComponent> hold = unit->GetCargoBayComponent();
            if (!gun || !hold) throw std::runtime_error("Cannot stock ammunition");
            // This runs once per refitted bay. With 3 bays and a projectile whose complement is
            // 100, 100 rounds are offered to the hold three times, for each compatible projectile
            // that has an ammunition class.
            for (const Ref<ProjectileClass>& projectile : gun->CompatibleProjectiles)
                if (projectile && projectile->AmmoClass)
                    hold->AddToCargoIfFits(*projectile->AmmoClass, projectile->DefaultAmmoComplement);
        }
        if (count >= 1)
            GodModeMessages::Show(Format("{0} bays were upgraded", count), MessageBoxIcon::Ok);
        else
            GodModeMessages::Show("No compatible bays were found to upgrade", MessageBoxIcon::Info);
    } catch (const std::exception& error) {
        // The exact reason goes to the log, while the player gets one general message.
        Log::Error("{0}", error.what());
        GodModeMessages::ShowError("Failed to ugprade unit");
    }
}

// Does nothing, without a message, if the unit or its components are gone by the time of the
// click.
void UpgradeUnitOptions::CustomUpgradeButtonClick() {
    const Ref<Unit> unit = GetTargetUnit();
    if (!unit || !unit->GetComponents()) return;
    // The options are set through the callback, because the screen object is only at hand there.
    ScreenNavigatorExtensions::ShowEquipmentTradeScreen(unit, {}, {}, [](ComponentTradeScreen& screen) {
        screen.IgnoreCompatibility = true;
        screen.IgnoreCost = true;
        screen.PauseWhenShown = true;
    });
}
