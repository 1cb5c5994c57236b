/*
 * Shows the name, description and figures of one component class. The screen's refresh hands the
 * class to the generator, which finds its concrete kind and adds the figures that suit it. The
 * button to the ammunition list can be pressed only for a launcher with at least one projectile
 * that uses ammunition. CurrentComponentClass must be set before the refresh; without it the
 * labels keep their old text.
 */
#include "UI/Screens/Equipment/ComponentInfoUI.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/ComponentType.h"
#include "Engine/UnitComponents/Systems/CapacitorClass.h"
#include "Engine/UnitComponents/Systems/CloakComponentClass.h"
#include "Engine/UnitComponents/Systems/PassengerModuleClass.h"
#include "Engine/UnitComponents/Systems/PwrGeneratorClass.h"
#include "Engine/UnitComponents/Systems/ShieldClass.h"
#include "Engine/UnitComponents/Systems/UnitEngineClass.h"
#include "Engine/UnitComponents/Turrets/LaserTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/TractorTurretClass.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"

DESCRIBE(ComponentInfoGenerator) {}
DESCRIBE(ComponentInfoUI) {
    schema
        .Fields(REQUIRED(ComponentNameLabel), REQUIRED(DescriptionLabel), FIELD(ComponentInfoGenerator),
                REQUIRED(CompatibleProjectilesButton))
        .Actions(ACTION(CompatibleProjectilesButton_Activated));
}

// Figures

std::string ComponentInfoGenerator::GetChargeTimeText(const TurretClass& turretClass) {
    return Format("{0:N2}s", turretClass.GetFireInterval());
}

// The price is given for any component, then the chain of casts stops at the first kind that
// matches. A kind with no branch here shows the price alone. A new kind that derives from one
// already tested must be placed before it, or the base's branch will take it.
void ComponentInfoGenerator::refresh() {
    if (!Item) return;
    const ComponentClass& component = *Item;
    AddStat("Avg. Price", TextFormattingHelper::FormatCredits(component.GetActualCost(), true));
    if (const auto* generator = dynamic_cast<const PwrGeneratorClass*>(&component)) {
        AddStat("Gen. Rate", generator->PowerGenRate, 1);
    } else if (const auto* tractor = dynamic_cast<const TractorTurretClass*>(&component)) {
        AddStat("Energy Cost", tractor->EnergyCost, 1);
        AddStat("Charge Time", GetChargeTimeText(*tractor));
        AddStat("Range", tractor->MaxFiringRange, 0);
    } else if (const auto* laser = dynamic_cast<const LaserTurretClass*>(&component)) {
        AddStat("Energy Cost", laser->EnergyCost, 1);
        AddStat("Efficiency", laser->EnergyToDamageConversion, 2);
        AddStat("Charge Time", GetChargeTimeText(*laser));
        AddStat("Range", laser->MaxFiringRange, 0);
        AddStat("Mining Pwr", laser->MiningDamageMultiplier, 1);
    } else if (const auto* launcher = dynamic_cast<const ProjectileTurretClass*>(&component)) {
        AddStat("Energy Cost", launcher->EnergyCost, 1);
        // A launcher counts as an energy weapon when its one projectile needs no ammunition. Only
        // then is there a single shot whose damage and speed can stand for the launcher. With two
        // projectiles, or one that has an AmmoClass, those figures depend on what is loaded and
        // are left out.
        const bool energyWeapon = launcher->CompatibleProjectiles.size() == 1 && launcher->CompatibleProjectiles[0] &&
                                  !launcher->CompatibleProjectiles[0]->AmmoClass;
        if (energyWeapon) {
            const ProjectileClass& shot = *launcher->CompatibleProjectiles[0];
            // When the damage comes from the energy spent, the shot's own Damage would mislead, so
            // the conversion factor is shown instead.
            if (shot.SetDamageUsingEnergyCost)
                AddStat("Efficiency", launcher->EnergyToDamageConversion, 2);
            else
                AddStat("Damage", shot.Damage, 0);
            AddStat("Speed", shot.MoveSpeed, 0);
        }
        AddStat("Charge Time", GetChargeTimeText(*launcher));
        AddStat("Range", launcher->MaxFiringRange, 0);
    } else if (const auto* passengers = dynamic_cast<const PassengerModuleClass*>(&component)) {
        AddStat("Capacity", static_cast<float>(passengers->PassengerCapacity), 0);
    } else if (const auto* capacitor = dynamic_cast<const CapacitorClass*>(&component)) {
        AddStat("Capacity", capacitor->Capacity, 0);
    } else if (const auto* cloak = dynamic_cast<const CloakComponentClass*>(&component)) {
        AddStat("Energy Cost", cloak->EnergyCost, 1);
        AddStat("Cloak Time", cloak->CloakTime, 1);
        AddStat("Decloak Time", cloak->DecloakTime, 1);
    } else if (const auto* shield = dynamic_cast<const ShieldClass*>(&component)) {
        // The first entry stands for the whole shield, so Capacities must hold at least one.
        const float capacity = shield->Capacities[0];
        AddStat("Shield Capacity", capacity, 0);
        // The game setting is a share of the capacity, scaled by the class: a setting of 0.05, a
        // capacity of 200 and a multiplier of 1.5 give 15.
        AddStat(
            "Regen Rate",
            EngineKVO::Instance()->GetGameSettings().ShieldRelativeRegenRate * capacity * shield->RegenRateMultiplier,
            2);
    } else if (const auto* engine = dynamic_cast<const UnitEngineClass*>(&component)) {
        AddStat("Engine Power", engine->EnginePower, 1);
    }
}

// The screen

std::string ComponentInfoUI::GetComponentDescription(const ComponentClass& componentClass) {
    // The class's own text wins, then that of its type, then a fixed phrase, so the label is not
    // left blank.
    if (!componentClass.Description.empty()) return componentClass.Description;
    if (componentClass.componentType && !componentClass.componentType->Description.empty())
        return componentClass.componentType->Description;
    return "No description available";
}

// Null entries and energy shots are not counted, so an energy weapon gives 0 and has no list to
// open.
int ComponentInfoUI::ProjectilesWithAmmoCount(const std::vector<Ref<ProjectileClass>>& projectileTypes) {
    return static_cast<int>(std::count_if(projectileTypes.begin(), projectileTypes.end(),
                                          [](const Ref<ProjectileClass>& shot) { return shot && shot->AmmoClass; }));
}

bool ComponentInfoUI::CanShowCompatibleProjectiles() const {
    const Ref<ProjectileTurretClass> launcher = CurrentComponentClass.As<ProjectileTurretClass>();
    return launcher && ProjectilesWithAmmoCount(launcher->CompatibleProjectiles) > 0;
}

void ComponentInfoUI::awake() {
    CompatibleProjectilesButton->Clicked.Subscribe(*this, &Self::CompatibleProjectilesButton_Activated);
}

void ComponentInfoUI::refresh() {
    ScreenBase::refresh();
    if (CurrentComponentClass) {
        DescriptionLabel->SetText(GetComponentDescription(*CurrentComponentClass));
        ComponentNameLabel->SetText(CurrentComponentClass->GetFriendlyName());
        if (ComponentInfoGenerator) {
            // The generator reads Item while it refreshes, so the class has to be handed over
            // first.
            ComponentInfoGenerator->Item = CurrentComponentClass;
            ComponentInfoGenerator->Refresh();
        }
    }
    // Set outside the check above, so the button is also disabled when there is no class or it is
    // no launcher.
    CompatibleProjectilesButton->SetInteractable(CanShowCompatibleProjectiles());
}

void ComponentInfoUI::CompatibleProjectilesButton_Activated() {
    if (const Ref<ProjectileTurretClass> launcher = CurrentComponentClass.As<ProjectileTurretClass>())
        ScreenNavigatorExtensions::ShowProjectilesScreen(launcher);
}
