#pragma once

#include "Engine/WorldSeeding/WorldSeederLayer.h"

class CargoClass;
class Sector;
class UnitComponentHolder;

// How much stock the markets of a new universe start with, by what each station makes, consumes or trades.
class WorldTraderCargoSeederSettings : public Component {
    COMPONENT(WorldTraderCargoSeederSettings, Component)

public:
    float ProbabilityOfSurplusCargo = 0.12f;  // for what the unit's factory makes
    float SurplusCargoMultiplier = 3;
    float InitialTraderCargoMaxStockMultiplier = 1;  // of the preferred amount
    float InitialTraderCargoMinStockMultiplier = 0.1f;
    float InitialTraderCargoPowerMin = 1;  // curve factor at power 1
    float InitialTraderCargoPowerMax = 1;  // curve factor at power 0
    float InitialTraderCargoPower01 = 1;
    float CargoRarityMultiplier = 1;
    float DefaultCargoPowerMultiplier = 1.25f;
    float ConsumerCargoPowerMultiplier = 4;
    float ProducerCargoPowerMultiplier = 0.8f;
    float GeneralCargoPowerMultiplier = 2;
};

// Stocks every market of a new universe, less where the goods are consumed, more where they are made or mined.
class WorldTraderCargoSeeder : public Component, public ISeedingLayer {
    COMPONENT(WorldTraderCargoSeeder, Component)

public:
    Ref<WorldTraderCargoSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    static void Seed(WorldBase& world, const WorldTraderCargoSeederSettings& settings);
    static bool TrySpawnCargo(Ref<UnitComponentHolder> unitComponents, const WorldTraderCargoSeederSettings& settings);
    static void AddCargoBasedOnUnitTrader(UnitComponentHolder& holder, const WorldTraderCargoSeederSettings& settings);
    static void AddCargo(UnitComponentHolder& holder, CargoClass& cargoClass, int preferredQuantity,
                         const WorldTraderCargoSeederSettings& settings, float powerMultiplier);
    static bool IsOreFoundInSector(const CargoClass& cargoClass, const Ref<Sector>& sector);
};
