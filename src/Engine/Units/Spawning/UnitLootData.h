#pragma once

#include "Platform/Scene/Component.h"

class CargoClass;

// A cargo that a destroyed unit may drop: how likely, and how much.
struct UnitLootItem {
    RECORD(UnitLootItem);

    Ref<CargoClass> cargoClass;
    int MinQuantity = 1;
    int MaxQuantity = 1;
    float SpawnProbability = 1;
    float SpawnQuantityBias = 1;
};

// What a unit drops when it is destroyed, in place of the usual salvage.
class UnitLootData : public Component {
    COMPONENT(UnitLootData, Component)

public:
    std::vector<UnitLootItem> LootItems;
};
