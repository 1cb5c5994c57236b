#pragma once

#include <limits>

#include "Common/Units/CargoFactoryItemState.h"
#include "Engine/Economy/CargoFactoryProfile.h"

class CargoBayComponent;
class UnitCargoFactory;

// One recipe at work in a station: it waits for its inputs, takes them, counts the time and delivers its outputs.
class CargoFactoryItem {
public:
    CargoFactoryItem(CargoFactoryProfileItem recipe, UnitCargoFactory& owner);

    void Update(float elapsedTime);

    const CargoFactoryProfileItem& GetProfile() const { return profile; }
    CargoFactoryItemState GetState() const { return state; }
    void SetState(CargoFactoryItemState value) { state = value; }
    float GetProductionElapsed() const { return productionElapsed; }
    void SetProductionElapsed(float value) { productionElapsed = value; }
    float GetProductionTimeRemaining() const { return profile.ProductionTime - productionElapsed; }
    float GetCargoVolumeForInputs() const { return cargoVolumeForInputs; }
    float GetCargoVolumeForOutputs() const { return cargoVolumeForOutputs; }

    bool HasEnoughInput() const;
    bool EnoughSpaceForOutputs() const;
    bool HasInputs() const;
    bool HasOutputs() const;
    bool HasItems() const { return HasInputs() || HasOutputs(); }
    bool IsConsumer() const { return profile.IsConsumer(); }
    float GetNextUpdateTime() const { return nextUpdateTime; }  // it does nothing until after then
    bool IsConverter() const { return profile.IsConverter(); }
    CargoBayComponent& GetCargoBay() const;
    std::string ToString() const;

private:
    void UpdateIdle();
    void ProcessInputs();
    void TrimCargoWhenNeeded();
    void TryProduce();
    void ProvideConsumerRevenue();
    void ProduceOutputs();

    // What every update reads comes first, beside the recipe's time and inputs that follow it: a station's recipes
    // lie one after another, and with these fields after the recipe an update read two lines of each.
    float nextUpdateTime = 0;
    CargoFactoryItemState state = CargoFactoryItemState::Idle;
    float productionElapsed = 0;
    // When an idle recipe last found its inputs short. A hold that has not changed since still holds too little, so
    // until it changes the recipe does not look through it again.
    float inputsShortAt = -std::numeric_limits<float>::infinity();
    Ref<UnitCargoFactory> cargoFactory;
    CargoFactoryProfileItem profile;
    float cargoVolumeForInputs;
    float cargoVolumeForOutputs;
};
