#include "Engine/WorldSeeding/ModdedUnitSeeder.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "Math/Random.h"

DESCRIBE(ModdedUnitSeederSettings) {
    schema.Fields(FIELD(ModStations), FIELD(ModShips), FIELD(ProbabilityOfModdedShip), FIELD(ProbabilityOfModdedStation),
                  FIELD(ProbabilityOfModdedTurret), FIELD(ProbabilityOfModdedMisc), FIELD(MinCargoLoadoutMultiplier),
                  FIELD(MaxCargoLoadoutMultiplier), FIELD(ModEquipmentBay), FIELD(AllowDowngrade));
}

bool ModdedUnitSeeder::ShouldModUnit(const Unit& unit) {
    if (unit.IsUnderConstructionOrDismantling()) return false;
    if (unit.GetUnitType() != UnitType::Ship) return true;
    return unit.GetUnitClass() && unit.GetUnitClass()->shipType == ShipType::Normal;
}

bool ModdedUnitSeeder::ShouldModUnitRandomly(Unit& unit, const ModdedUnitSeederSettings& settings) {
    return ShouldModUnit(unit) && Random::Value() < settings.ProbabilityOfModdedShip;
}

void ModdedUnitSeeder::AddUnitEquipment(Unit& unit, const ModdedUnitSeederSettings& settings, float maxEquipmentUsage) {
    LoadLaunchers(unit, maxEquipmentUsage, [&] { return Random::Range(settings.MinCargoLoadoutMultiplier, settings.MaxCargoLoadoutMultiplier); });
}

void ModdedUnitSeeder::LoadLaunchers(Unit& unit, float maxEquipmentUsage, const std::function<float()>& drawMultiplier) {
    const Ref<UnitComponentHolder> components = unit.GetComponents();
    const Ref<CargoBayComponent> cargoBay = unit.GetCargoBayComponent();
    if (!components || !cargoBay) return;
    for (const Ref<ComponentBay>& bay : components->GetBays()) {
        const Ref<ProjectileTurretComponent> turret = bay ? bay->GetInstalledComponent().As<ProjectileTurretComponent>() : Ref<ProjectileTurretComponent>();
        if (!turret || !turret->GetProjectileTurretClass()) continue;
        const Ref<CargoBayItems> loadout = turret->GetProjectileTurretClass()->GetObject().GetComponent<CargoBayItems>();
        if (!loadout) continue;
        for (const CargoBayItem& item : loadout->Items) {
            if (!item.cargoClass || item.Quantity <= 0) continue;
            const int wanted = RoundToInt(static_cast<double>(drawMultiplier()) * item.Quantity);
            const int amount = std::min(wanted, cargoBay->GetFreeSpaceFor(*item.cargoClass, maxEquipmentUsage));
            if (amount >= 1) cargoBay->AddToCargoIfFits(*item.cargoClass, amount);
        }
    }
}
