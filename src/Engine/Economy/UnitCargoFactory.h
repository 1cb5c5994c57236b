#pragma once

#include "Engine/Economy/CargoFactoryItem.h"

class Unit;
class UnitComponentHolder;

// A station's production. It runs its recipes in the station's hold, and they decide what the market buys and sells.
class UnitCargoFactory : public Component {
    COMPONENT(UnitCargoFactory, Component)

public:
    Ref<CargoFactoryProfile> cargoFactoryProfile;

    void Init();
    // Returns the time until which none of its recipes has anything to do, so that its holder need not look at it
    // before then: minus infinity when it cannot tell.
    float Tick(float elapsedTime);
    void TrimInvalidUnits();

    Ref<Unit> GetUnit() const;
    Ref<UnitComponentHolder> GetUnitComponents() const { return unitComponents; }
    std::vector<CargoFactoryItem>& GetItems() { return items; }
    const std::vector<CargoFactoryItem>& GetItems() const { return items; }
    bool IsConsumer() const;

    // Per cycle, over all recipes
    int GetInputQuantity(const CargoClass& cargoClass) const;
    int GetOutputQuantity(const CargoClass& cargoClass) const;
    float GetInputVolume(const CargoClass& cargoClass) const;
    float GetOutputVolume(const CargoClass& cargoClass) const;
    float GetTotalInputVolume() const;
    float GetTotalOutputVolume() const;

protected:
    void OnDestroyed() override;

private:
    bool hasInit = false;
    Ref<UnitComponentHolder> unitComponents;
    std::vector<CargoFactoryItem> items;
};
