/*
 * Declares a bay that holds at most one unit and, when that changes, keeps the unit and the parent
 * hangar informed.
 */
#pragma once

#include "Common/Units/ShipHullType.h"
#include "Platform/Scene/Component.h"

class UnitComponentHolder;
class UnitHangar;

// One berth of a hangar.
class UnitHangarBay : public Component {
    COMPONENT(UnitHangarBay, Component)

public:
    int BayId = -1;  // unique in its hangar; saved games refer to it
    // Counts towards the hangar's largest hull type, which is what CanUnitFit tests.
    ShipHullType MaxHullType = ShipHullType::Cruiser;

    void Init();
    Ref<UnitHangar> FindHangar() const;
    Ref<UnitHangar> GetHangar() const { return hangar; }
    void SetHangar(Ref<UnitHangar> value) { hangar = value; }
    Ref<UnitComponentHolder> GetDockedUnit() const { return dockedUnit; }
    // Needs the hangar to be set first; null empties the bay.
    void SetDockedUnit(Ref<UnitComponentHolder> value);
    bool CanUnitFit(const UnitComponentHolder& unit) const;
    void AutoNameObject();

private:
    Ref<UnitHangar> hangar;
    Ref<UnitComponentHolder> dockedUnit;
};
