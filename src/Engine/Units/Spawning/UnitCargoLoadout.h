#pragma once

#include "Platform/Scene/Component.h"

class CargoClass;
class Unit;

// An amount of one cargo that a unit starts with.
struct UnitCargoLoadoutItem {
    RECORD(UnitCargoLoadoutItem);

    Ref<CargoClass> cargoClass;
    int Quantity = 0;
};

// The cargo that a unit starts with.
class UnitCargoLoadout : public Component {
    COMPONENT(UnitCargoLoadout, Component)

public:
    bool IgnoreBayCapacity = true;
    std::vector<UnitCargoLoadoutItem> Items;

    void Apply(Ref<Unit> target) const;
    void ApplyRandomQuantity(Ref<Unit> target, float minRandomQuantityPercentage,
                             float maxRandomQuantityPercentage) const;
};

// A loadout that applies itself to the unit it sits on once the world is ready, and then goes.
class UnitCargoLoadoutAuto : public UnitCargoLoadout {
    COMPONENT(UnitCargoLoadoutAuto, UnitCargoLoadout)

public:
    bool AutoApply = true;

protected:
    void OnUpdate() override;
};

// A loadout that applies itself to a given unit on its first frame, and then goes.
class UnitCargoLoadoutExt : public UnitCargoLoadout {
    COMPONENT(UnitCargoLoadoutExt, UnitCargoLoadout)

public:
    bool AutoApply = true;
    Ref<Unit> unit;

protected:
    void OnUpdate() override;
};

// Beside a unit class: the loadout of its units when their template has none.
class UnitCargoLoadoutProfile : public Component {
    COMPONENT(UnitCargoLoadoutProfile, Component)

public:
    Ref<UnitCargoLoadout> CargoLoadout;
};

// Stocks a unit with ammunition for each of its launchers.
class UnitCargoLoadoutAmmo : public Component {
    COMPONENT(UnitCargoLoadoutAmmo, Component)

public:
    bool AutoApply = true;
    bool IgnoreBayCapacity = true;
    float LoadoutMultiplier = 1;

    void Apply(Ref<Unit> target) const;

protected:
    void OnUpdate() override;
};

// Gives its unit a random amount of every cargo there is.
class RandomCargoLoadout : public Component {
    COMPONENT(RandomCargoLoadout, Component)

public:
    bool IgnoreCargoSpace = true;
    int MinQuantity = 1;
    int MaxQuantity = 1000;
    float QuantityPower = 1;  // above 1 favours small amounts

protected:
    void OnStarted() override;
};
