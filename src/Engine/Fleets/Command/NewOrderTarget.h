#pragma once

#include <memory>
#include <set>
#include <vector>

#include "Platform/Scene/Ref.h"

class CargoClass;
class Faction;
class Fleet;
class Sector;
class Unit;

// The ships and fleets that a new order is for, with a summary of what they can do. The summary is taken once; the
// lists leave out whatever has been destroyed since.
class NewOrderTarget {
public:
    // Each needs at least one unit or fleet.
    static std::shared_ptr<NewOrderTarget> CreateFromUnits(const std::vector<Ref<Unit>>& units);
    static std::shared_ptr<NewOrderTarget> CreateFromFleets(const std::vector<Ref<Fleet>>& fleets);
    static std::shared_ptr<NewOrderTarget> CreateFromFleets(Fleet& fleet);

    // Who is ordered
    std::vector<Ref<Unit>> GetOrderedUnits() const;  // empty when made from fleets
    std::vector<Ref<Fleet>> GetOrderedFleets() const;
    std::vector<Ref<Unit>> GetUnitsWithoutFleet() const;
    std::vector<Ref<Unit>> GetAllUnits() const;  // the ordered units, then the ships of the fleets, repeats included
    const std::vector<Ref<Sector>>& GetSectors() const { return sectors; }
    Ref<Faction> GetFaction() const { return faction; }
    bool IsValid() const { return !allOrderedUnitIds.empty(); }
    bool IsUnitOrdered(Ref<Unit> unit) const;
    bool IsFleetOrdered(Ref<Fleet> fleet) const;

    bool IsSingleFleet() const { return orderedFleets.size() == 1 && unitsWithoutFleet.empty(); }
    bool HasMultipleFleets() const { return orderedFleets.size() > 1; }
    bool IsSingleUnitWithoutFleet() const { return orderedFleets.empty() && orderedUnits.size() == 1; }
    bool MixedUnitsAndFleets() const { return !orderedFleets.empty() && !unitsWithoutFleet.empty(); }
    Ref<Fleet> GetSingleFleet() const;
    Ref<Unit> GetSingleUnitWithoutFleet() const;
    Ref<Sector> GetSingleSector() const;

    // What they can do
    bool AllUnitsMobile() const { return allUnitsMobile; }
    bool AllUnitsCanDock() const { return allUnitsCanDock; }
    bool AnyUnitArmed() const { return anyUnitArmed; }
    bool AnyUnitDocked() const { return anyUnitIsDocked; }
    bool AnyUnitHasTractorBeam() const { return anyUnitHasTractorBeam; }
    bool AnyUnitHasMiningEquipment() const { return anyUnitHasMiningEquipment; }
    bool AnyUnitCanTransportPassengers() const { return anyUnitCanTransportPassengers; }
    bool AnyFleetHasHomeBase() const { return anyFleetHasHomeBase; }
    bool AnyUnitNeedsRepair(float hullThreshold, float componentsThreshold, float shieldThreshold) const;
    std::vector<Ref<CargoClass>> GetAllCargoTypes() const;

    // The ordered fleets, then a new one for each ship that still has none.
    std::vector<Ref<Fleet>> CreateAndReturnFleets() const;

private:
    void CompileAllOrderedUnits();
    void Summarise(Unit& unit);

    std::vector<Ref<Unit>> orderedUnits;
    std::vector<Ref<Fleet>> orderedFleets;
    std::vector<Ref<Unit>> unitsWithoutFleet;
    std::vector<Ref<Unit>> allUnits;
    std::set<int> allOrderedUnitIds;
    std::vector<Ref<Sector>> sectors;
    Ref<Faction> faction;

    bool allUnitsMobile = true;
    bool allUnitsCanDock = true;
    bool anyUnitArmed = false;
    bool anyUnitIsDocked = false;
    bool anyUnitHasTractorBeam = false;
    bool anyUnitHasMiningEquipment = false;
    bool anyUnitCanTransportPassengers = false;
    bool anyFleetHasHomeBase = false;
};
