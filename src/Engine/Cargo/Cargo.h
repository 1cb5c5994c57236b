#pragma once

#include "Platform/Scene/Component.h"

class CargoBayComponent;
class CargoClass;
class Unit;

// Goods floating in space, until they are collected, shot or expire.
class Cargo : public Component {
    COMPONENT(Cargo, Component)

public:
    int Quantity = 1;
    bool Expires = true;

    void Init(Unit& owner);
    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<Unit> value) { unit = value; }
    Ref<CargoClass> GetCargoClass() const { return cargoClass; }
    void SetCargoClass(Ref<CargoClass> value) { cargoClass = value; }
    float GetVolume() const;
    int GetCreditsValue() const;
    float GetHealthBasedOnVolume() const;
    void SetHealthBasedOnVolume();

    // Expiry, in scenario time
    double GetSpawnTime() const { return spawnTime; }
    void SetSpawnTime(double value) { spawnTime = value; }
    void SetSpawnTime();  // now
    float GetLifetime() const;
    void UpdateExpiry();

    // Collection moves what fits and returns how much that was.
    int Collect(Ref<CargoBayComponent> target);
    int CollectAndDestroyIfEmpty(Ref<CargoBayComponent> target);
    void DestroyIfEmpty();

    std::string GetFriendlyName(bool useShortName = false) const;
    std::string GetEditorName() const;

private:
    bool IsEmpty() const;
    bool IsWatchedByPlayer() const;

    Ref<Unit> unit;
    Ref<CargoClass> cargoClass;
    double spawnTime = 0;
};
