#pragma once

#include "Engine/Cargo/CargoBayItem.h"

class CargoLeakageSettings;
class Unit;

// Spills part of a unit's hold into space when its hull is hit: more often the harder the hit and the fuller the hold.
class CargoLeakageController : public Component {
    COMPONENT(CargoLeakageController, Component)

public:
    void LeakCargo(Unit& damagedUnit, float damage) const;
    std::vector<CargoBayItem> GetCargoItemsToLeak(const Unit& damagedUnit, float damage) const;
    void LeakCargoItems(Unit& damagedUnit, const std::vector<CargoBayItem>& itemsToLeak) const;
    bool CalculateCargoLeak(const Unit& damagedUnit, float damage) const;
    int GetNumCargoTypesToLeak(const Unit& damagedUnit) const;
    static float ScoreProbabilityOfCargoLeak(const CargoClass& cargoClass, int quantity);
    static const CargoLeakageSettings& GetCargoLeakageSettings();
};
