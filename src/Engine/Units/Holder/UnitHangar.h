#pragma once

#include "Common/Units/ShipHullType.h"
#include "Platform/Scene/Component.h"

class UnitComponentHolder;
class UnitHangarBay;

// The docking bays of a station or carrier. The bays are the children of its object and hold one unit each.
class UnitHangar : public Component {
    COMPONENT(UnitHangar, Component)

public:
    using BayList = std::vector<Ref<UnitHangarBay>>;
    using UnitList = std::vector<Ref<UnitComponentHolder>>;

    // The bay, its old unit and its new one.
    Event<UnitHangar&, UnitHangarBay&, Ref<UnitComponentHolder>, Ref<UnitComponentHolder>> DockedUnitsChanged;

    void Init(Ref<UnitComponentHolder> holder);
    void FindBays();
    void InitBays();
    void RefreshUnoccupiedBays();
    void OutputDuplicateBayIds() const;

    Ref<UnitComponentHolder> GetUnitComponents() const { return unitComponents; }
    const BayList& GetBays() const { return bays; }
    const BayList& GetUnoccupiedBays() const { return unoccupiedBays; }
    const UnitList& GetDockedShips() const { return dockedShips; }
    int GetDockedUnitCount() const { return static_cast<int>(dockedShips.size()); }
    bool IsFull() const { return unoccupiedBays.empty(); }
    Ref<UnitHangarBay> GetBayById(int bayId) const;
    ShipHullType GetLargestDockableHullType() const { return largestDockableHullType; }
    ShipHullType CalculateLargestDockableHullType() const;

    // Any free bay takes any hull that the hangar's largest bay would.
    Ref<UnitHangarBay> GetBestUnoccupiedBay(ShipHullType hullType) const;
    Ref<UnitHangarBay> GetBestUnoccupiedBay(const UnitComponentHolder& unit) const;
    Ref<UnitHangarBay> GetBestUnoccupiedBay(ShipHullType hullType, const BayList& freeBays) const;
    Ref<UnitHangarBay> GetBestUnoccupiedBay(const UnitComponentHolder& unit, const BayList& freeBays) const;
    bool AddUnit(UnitComponentHolder& unit);
    void NotifyBayUnitChanged(UnitHangarBay& bay, Ref<UnitComponentHolder> oldUnit, Ref<UnitComponentHolder> newUnit);
    void UpdateDockedUnitsScene();

    // A group fits only if it leaves a bay to spare.
    bool CanUnitFitInHangarIgnoreOccupancy(const UnitComponentHolder& unit) const;
    bool CanUnitsFitInHangar(const std::vector<ShipHullType>& hullTypes, const BayList& availableBays) const;
    bool CanUnitsFitInHangar(const std::vector<ShipHullType>& hullTypes) const;
    bool CanUnitsFitInHangar(const UnitList& units) const;
    bool CanUnitsFitInHangarIgnoreOccupancy(const std::vector<ShipHullType>& hullTypes) const;
    bool CanUnitsFitInHangarIgnoreOccupancy(const UnitList& units) const;

protected:
    void OnDestroyed() override;  // its holder's unit is then no longer dockable

private:
    Ref<UnitComponentHolder> unitComponents;
    BayList bays;
    BayList unoccupiedBays;
    UnitList dockedShips;
    ShipHullType largestDockableHullType = ShipHullType::Battleship;
};
