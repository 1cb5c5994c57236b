#pragma once

#include "Platform/Scene/Component.h"

class Cargo;

// The definition of a kind of cargo: a trade good, an ore, ammunition or a kit that deploys into a unit.
class CargoClass : public Component {
    COMPONENT(CargoClass, Component)

public:
    int UniqueId = 0;
    std::string ClassName;
    std::string ShortName;
    std::string Description;
    std::string SpriteName;

    int BasePrice = 0;
    float Volume = 1;
    float Rarity = 0.5f;
    float AITradeSearchProfitabilityFudge = 1;
    float WorldSeedQuantityFudge = 1;

    bool IsTraded = true;
    bool Legal = true;
    bool IsOre = false;
    bool IsReserved = false;  // belongs to a job, and counts for nothing
    bool IsEquipment = false;
    bool IsDeployable = false;

    Ref<Cargo> NonContainerPrefab;   // how it floats loose, as mined ore does
    Ref<SceneObject> RelatedPrefab;  // the projectile that it is fired as, or the unit that it deploys
    std::vector<Ref<CargoClass>> ConstituentCargoClasses;

    const std::string& GetShortNameIfAssigned() const { return ShortName.empty() ? ClassName : ShortName; }
};
