#pragma once

#include "Engine/Cargo/CargoBayItem.h"

class Cargo;
class Unit;
class UnitComponentHolder;

// A unit's cargo hold: a stack per cargo class, in the order in which they came aboard, and running totals of the
// volume that they take.
class CargoBayComponent : public Component {
    COMPONENT(CargoBayComponent, Component)

public:
    Event<CargoBayComponent&, CargoClass&, int> CargoAddRemove;  // with the change made

    Ref<UnitComponentHolder> GetUnitComponents() const { return componentHolder; }
    void SetUnitComponents(Ref<UnitComponentHolder> value) { componentHolder = value; }
    Ref<Unit> GetUnit() const;
    float GetLastChangedTime() const { return lastChangedTime; }
    void SetLastChangedTime(float value) { lastChangedTime = value; }
    // The load and the holder that gives the capacity, for a look at the hold to ask for ahead of it.
    void RequestLoad() const { AnyRef::RequestLines(&load, sizeof(load) + sizeof(componentHolder)); }

    // Volumes. The "percent" forms are fractions of the capacity, and 0 for a hold that has none.
    float GetCapacity() const;
    float GetLoad() const { return load; }
    float GetUsage() const { return load; }
    float GetUsagePercent() const { return ShareOfCapacity(load); }
    float GetNormalizedCapacity() const { return GetUsagePercent(); }
    float GetEquipmentLoad() const { return equipmentLoad; }
    float GetEquipmentLoad01() const { return ShareOfCapacity(equipmentLoad); }
    float GetTradableCargoLoad() const { return tradableCargoLoad; }
    float GetTradableCargoValue() const { return tradableCargoValue; }  // volume times price, not count
    float GetFreeSpace() const;
    float GetFreeSpacePercentage() const { return ShareOfCapacity(GetFreeSpace()); }
    bool IsFull() const { return GetFreeSpace() == 0; }
    bool IsOverloaded() const { return load > GetCapacity(); }
    bool IsEmpty() const { return cargos.empty(); }

    // Contents
    const std::vector<CargoBayItem>& GetCargos() const { return cargos; }
    std::vector<CargoBayItem> GetCargoItems() const { return cargos; }  // a copy, to walk while changing the hold
    std::vector<Ref<CargoClass>> GetCargoClasses() const;
    int GetDistintCount() const { return static_cast<int>(cargos.size()); }
    int GetCountOf(const CargoClass& cargoClass) const;
    float GetVolumeOf(const CargoClass& cargoClass) const;
    bool HasCargo() const { return !cargos.empty(); }
    bool HasCargo(const CargoClass& cargoClass, int amount = 1) const { return GetCountOf(cargoClass) >= amount; }
    bool HasTradableCargos() const;
    int GetFreeSpaceFor(const CargoClass& cargoClass, float capacityMultiplier = 1) const;  // in items
    bool CanChangeCargo(float additionalVolume) const;
    bool CanChangeCargo(const CargoClass& cargoClass, int quantityChange) const;
    int CalculateCargoValue() const;
    int CalculateCargoValueExcludingEquipment() const;

    // An addition that does not fit fails as a whole; a removal takes what there is.
    bool AddToCargo(CargoClass& cargoClass, int delta, bool ignoreCapacity = false);
    bool AddToCargoIfFits(CargoClass& cargoClass, int amount) { return AddToCargo(cargoClass, amount, false); }
    bool AddToCargoIfFits(const CargoBayItem& item);
    void RemoveCargoType(CargoClass& cargoClass);
    void SetCount(CargoClass& cargoClass, int count);
    void GiveMinCargo(CargoClass& cargoClass, int minAmount);
    void RemoveAllEquipment();
    void RemoveAllCargo();  // raises no event
    void ClearCounts();     // the totals only

    // Ejection
    void EjectCargo(CargoClass& cargoClass, int quantity, bool playAudio = true);
    Ref<Cargo> CreateEjectedCargoItem(CargoClass& cargoClass, int quantity);
    void ApplyForcesIfActive(Cargo& cargo, Vector3 worldBack) const;

private:
    float ShareOfCapacity(float volume) const;
    void AddToTotals(const CargoClass& cargoClass, float volume);
    void StoreCount(CargoClass& cargoClass, int count);

    std::vector<CargoBayItem> cargos;  // every quantity is at least 1
    // The free space is asked of every hold at each look for containers: the load and the holder that gives the
    // capacity lie in one 16 bytes, which never straddle a cache line, where 32 bytes apart they took two for half
    // the holds.
    float load = 0;
    Ref<UnitComponentHolder> componentHolder;
    float equipmentLoad = 0;
    float tradableCargoLoad = 0;
    float tradableCargoValue = 0;
    float lastChangedTime = 0;
};
