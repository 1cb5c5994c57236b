#pragma once

#include "Platform/Scene/Component.h"

class CargoClass;
class ICreditsSource;
class Unit;

// Ammunition that a fleet needs to fill its magazines again.
struct RearmItem {
    Ref<CargoClass> cargoClass;
    int RequiredQuantity = 0;
};

// Works out and buys the ammunition that a ship lacks.
namespace RearmHelper {

// What to buy so that the ship's equipment grows by the given volume, the largest shortfall first. Each kind of
// ammunition gets a share in proportion to the volume of its default complement.
std::vector<RearmItem> PopulateRearmItems(Unit& unit, float requiredEquipmentVolume);
std::optional<int> GetCostToRearmUnit(Unit& unit, Unit& location, const RearmItem& item);
void PerformRearmAndApplyTransaction(Unit& unit, Unit& location, const RearmItem& item, int cost,
                                     ICreditsSource& creditsSource);

}  // namespace RearmHelper
