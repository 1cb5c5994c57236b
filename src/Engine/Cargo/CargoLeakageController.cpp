#include "Engine/Cargo/CargoLeakageController.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Settings/CargoLeakageSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Math/Maths.h"
#include "Math/Random.h"

DESCRIBE(CargoLeakageController) {}

const CargoLeakageSettings& CargoLeakageController::GetCargoLeakageSettings() {
    return *GameSettings::Current().cargoLeakageSettings;
}

void CargoLeakageController::LeakCargo(Unit& damagedUnit, float damage) const {
    LeakCargoItems(damagedUnit, GetCargoItemsToLeak(damagedUnit, damage));
}

std::vector<CargoBayItem> CargoLeakageController::GetCargoItemsToLeak(const Unit& damagedUnit, float damage) const {
    const Ref<CargoBayComponent> hold = damagedUnit.GetCargoBayComponent();
    if (!hold || hold->GetLoad() <= 0 || !CalculateCargoLeak(damagedUnit, damage)) return {};
    const int typeCount = GetNumCargoTypesToLeak(damagedUnit);

    std::multimap<float, CargoBayItem, std::greater<>> stacksByScore;
    for (const CargoBayItem& stack : hold->GetCargos())
        stacksByScore.emplace(ScoreProbabilityOfCargoLeak(*stack.cargoClass, stack.Quantity), stack);

    const CargoLeakageSettings& settings = GetCargoLeakageSettings();
    std::vector<CargoBayItem> leaked;
    for (const auto& [score, stack] : stacksByScore) {
        if (std::ssize(leaked) >= typeCount) break;
        const float share = std::pow(Random::Value(), settings.CargoVolumePower) * settings.MaxPercentageLeaked;
        leaked.push_back({stack.cargoClass, RoundToInt(Lerp(1, static_cast<float>(stack.Quantity), share))});
    }
    return leaked;
}

void CargoLeakageController::LeakCargoItems(Unit& damagedUnit, const std::vector<CargoBayItem>& itemsToLeak) const {
    for (const CargoBayItem& item : itemsToLeak)
        damagedUnit.GetCargoBayComponent()->EjectCargo(*item.cargoClass, item.Quantity, false);
}

bool CargoLeakageController::CalculateCargoLeak(const Unit& damagedUnit, float damage) const {
    const CargoLeakageSettings& settings = GetCargoLeakageSettings();
    const float fromDamage =
        Clamp01(damage / settings.DamageProbabilityReferenceValue) * settings.ProbabilityFromDamageFactor;
    const float fromUsage =
        damagedUnit.GetCargoBayComponent()->GetUsagePercent() * settings.ProbabilityFromCargoBayUsageFactor;
    return Random::Value() < fromDamage + fromUsage;
}

int CargoLeakageController::GetNumCargoTypesToLeak(const Unit& damagedUnit) const {
    const CargoLeakageSettings& settings = GetCargoLeakageSettings();
    const int most = std::min(damagedUnit.GetCargoBayComponent()->GetDistintCount(), settings.MaxCargoTypesLeaked);
    if (most <= settings.MinCargoTypesLeaked) return most;
    return RoundToInt(Maths::RandomFloatWithPower(static_cast<float>(settings.MinCargoTypesLeaked),
                                                  static_cast<float>(most), settings.NumCargoTypesLeakedPower));
}

// Bulky stacks go first, and equipment last.
float CargoLeakageController::ScoreProbabilityOfCargoLeak(const CargoClass& cargoClass, int quantity) {
    return cargoClass.Volume * static_cast<float>(quantity) + 4 * Random::Value() -
           (cargoClass.IsEquipment ? 4.f : 0.f);
}
