#pragma once

#include "Common/Units/AutoTurretFireMode.h"
#include "Common/Units/CargoFactoryItemState.h"
#include "Common/Units/ConstructionState.h"
#include "SavedGames/V2/Model/ModelPrimitives.h"

// How far one production line of a factory has got.
struct ModelComponentUnitFactoryItemData {
    CargoFactoryItemState State{};
    float ProductionElapsed = 0;
};

// A bay that no longer holds its class's stock equipment.
struct ModelComponentUnitModDataItem {
    int BayId = 0;
    ModelComponentClass ComponentClass{};
};

struct ModelComponentUnitCargoDataItem {
    ModelCargoClass CargoClass{};
    int Quantity = 0;
};

struct ModelComponentUnitShieldHealthDataItem {
    int ShieldPointIndex = 0;
    float Health = 0;  // a fraction of full
};

struct ModelComponentUnitComponentHealthDataItem {
    int BayId = 0;
    float Health = 0;  // a fraction of full
};

struct ModelComponentUnitDockDataItem {
    ModelUnit* DockedUnit = nullptr;
    int BayId = 0;
};

using ModelComponentUnitFactoryData = ModelItems<ModelComponentUnitFactoryItemData>;
using ModelComponentUnitModData = ModelItems<ModelComponentUnitModDataItem>;
using ModelComponentUnitCargoData = ModelItems<ModelComponentUnitCargoDataItem>;
using ModelComponentUnitShieldHealthData = ModelItems<ModelComponentUnitShieldHealthDataItem>;
using ModelComponentUnitComponentHealthData = ModelItems<ModelComponentUnitComponentHealthDataItem>;
using ModelComponentUnitDockData = ModelItems<ModelComponentUnitDockDataItem>;

// The state of a unit that carries equipment. What is absent is as on a newly equipped unit of its class.
struct ModelComponentUnitData {
    std::optional<double> CaptureCooldownTime;
    int ShipNameIndex = 0;
    std::string CustomShipName;  // stored only when the index is -1
    std::optional<float> CargoCapacity;
    std::optional<int> ScanRange;
    std::optional<ModelComponentUnitFactoryData> FactoryData;
    ConstructionState constructionState = ConstructionState::Constructed;
    float ConstructionProgress = 1;
    std::optional<ModelComponentUnitModData> ModData;
    std::optional<float> CapacitorCharge;  // a fraction of full
    bool IsCloaked = false;
    std::vector<int> PoweredDownBayIds;
    std::vector<int> AutoFireBayIds;
    std::optional<float> EngineThrottle;
    std::optional<ModelComponentUnitCargoData> CargoData;
    std::optional<ModelComponentUnitShieldHealthData> ShieldData;
    std::optional<ModelComponentUnitComponentHealthData> ComponentHealthData;
    std::optional<ModelComponentUnitDockData> DockData;
    std::optional<AutoTurretFireMode> autoTurretFireMode;

    // The reader fills these from the persons' records; the writer does not look at them.
    ModelPerson* Pilot = nullptr;
    std::vector<ModelPerson*> People;
};
