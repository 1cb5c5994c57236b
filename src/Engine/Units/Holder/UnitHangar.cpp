/*
 * Keeps track of which bays of a hangar are free and which ships are docked, and answers whether
 * further units would fit. Init ties the hangar to its holder, collects the bays and builds both
 * lists from what the bays hold. From then on a bay reports each change of its unit through
 * NotifyBayUnitChanged, which adjusts the lists and raises DockedUnitsChanged. Fit is judged by
 * the largest hull type among the bays and by the number of bays, not bay by bay.
 */
#include "Engine/Units/Holder/UnitHangar.h"

#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangarBay.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Text/Strings.h"

namespace {

std::vector<ShipHullType> HullTypesOf(const UnitHangar::UnitList& units) {
    std::vector<ShipHullType> hullTypes;
    for (const Ref<UnitComponentHolder>& unit : units) hullTypes.push_back(unit->GetUnitClass()->HullType);
    return hullTypes;
}

}  // namespace

DESCRIBE(UnitHangar) {}

void UnitHangar::Init(Ref<UnitComponentHolder> holder) {
    unitComponents = holder;
    if (!holder) {
        Log::Warning("UnitHangar is missing UnitComponentHolder component");
        return;
    }
    // The holder learns of its hangar before the bays are looked for, so it keeps the link even
    // when there are none.
    holder->SetHangarComponent(this);
    FindBays();
    if (bays.empty()) {
        Log::Error("Unit has hangar without any bays");
        return;
    }
    InitBays();
    largestDockableHullType = CalculateLargestDockableHullType();
}

void UnitHangar::OnDestroyed() {
    if (const UnitComponentHolder* holder = unitComponents.Get()) holder->OnHangarDestroyed(*this);
}

// Only direct children count, and inactive ones are included, so a bay nested deeper is not found.
void UnitHangar::FindBays() { bays = GetObject().GetComponentsInImmediateChildren<UnitHangarBay>(Inactive::Include); }

void UnitHangar::InitBays() {
    // Each bay must know its hangar before a unit docks, because SetDockedUnit dereferences it.
    for (const Ref<UnitHangarBay>& bay : bays) bay->Init();
    RefreshUnoccupiedBays();
}

// Rebuilds both lists from the bays themselves and raises no event. Each bay ends up in exactly
// one of the two: its unit among the docked ships, or the bay among the free ones.
void UnitHangar::RefreshUnoccupiedBays() {
    dockedShips.clear();
    unoccupiedBays.clear();
    for (const Ref<UnitHangarBay>& bay : bays) {
        if (bay->GetDockedUnit())
            dockedShips.push_back(bay->GetDockedUnit());
        else
            unoccupiedBays.push_back(bay);
    }
}

void UnitHangar::OutputDuplicateBayIds() const {
    std::map<int, int> usesById;
    std::vector<std::string> duplicates;
    // Testing for exactly 2 reports an id once however often it recurs: ids 4, 4, 4, 7, 7 give
    // "4,7".
    for (const Ref<UnitHangarBay>& bay : bays)
        if (++usesById[bay->BayId] == 2) duplicates.push_back(std::to_string(bay->BayId));
    if (!duplicates.empty())
        Log::Error("UnitHangar contains bay with non-unique Id: {0}", Strings::Join(duplicates, ","));
}

// Returns the first match in bay order, or null when no bay has the id.
Ref<UnitHangarBay> UnitHangar::GetBayById(int bayId) const {
    for (const Ref<UnitHangarBay>& bay : bays)
        if (bay->BayId == bayId) return bay;
    return {};
}

ShipHullType UnitHangar::CalculateLargestDockableHullType() const {
    ShipHullType largest = ShipHullType::Scout;
    // Relies on the hull types being declared in ascending size, with Scout as the floor. The
    // result is stored by Init, so a later change to a bay's MaxHullType has no effect until it is
    // computed again.
    for (const Ref<UnitHangarBay>& bay : bays) largest = std::max(largest, bay->MaxHullType);
    return largest;
}

Ref<UnitHangarBay> UnitHangar::GetBestUnoccupiedBay(ShipHullType hullType) const {
    return GetBestUnoccupiedBay(hullType, unoccupiedBays);
}

Ref<UnitHangarBay> UnitHangar::GetBestUnoccupiedBay(const UnitComponentHolder& unit) const {
    return GetBestUnoccupiedBay(unit, unoccupiedBays);
}

Ref<UnitHangarBay> UnitHangar::GetBestUnoccupiedBay(ShipHullType hullType, const BayList& freeBays) const {
    // Takes the front of the list. A vacated bay rejoins at the back: with A and B free, docking
    // in A and leaving again makes the list B, A, so the next unit goes to B.
    return hullType > largestDockableHullType || freeBays.empty() ? nullptr : freeBays.front();
}

Ref<UnitHangarBay> UnitHangar::GetBestUnoccupiedBay(const UnitComponentHolder& unit, const BayList& freeBays) const {
    return GetBestUnoccupiedBay(unit.GetUnitClass()->HullType, freeBays);
}

bool UnitHangar::AddUnit(UnitComponentHolder& unit) {
    const Ref<UnitHangarBay> bay = GetBestUnoccupiedBay(unit);
    if (!bay) {
        Log::Error("Cannot find bay for unit");
        return false;
    }
    bay->SetDockedUnit(unit);
    // The bay can refuse the unit and stay as it was, so success is read back from the bay rather
    // than assumed.
    return bay->GetDockedUnit() == unit;
}

// Called by the bay after it has stored its new unit. A null oldUnit means that the bay was empty,
// a null newUnit that it has been vacated; with both set, one unit replaces another and the bay
// stays off the free list.
void UnitHangar::NotifyBayUnitChanged(UnitHangarBay& bay, Ref<UnitComponentHolder> oldUnit,
                                      Ref<UnitComponentHolder> newUnit) {
    if (oldUnit == newUnit) return;
    // A ship that changes bays is briefly listed twice, so only one entry goes.
    if (const auto left = std::ranges::find(dockedShips, oldUnit); left != dockedShips.end()) dockedShips.erase(left);
    if (newUnit) {
        dockedShips.push_back(newUnit);
        std::erase(unoccupiedBays, Ref(bay));
    } else {
        unoccupiedBays.push_back(bay);
    }
    // Raised last, so that listeners see lists that already match the change.
    DockedUnitsChanged.Raise(*this, bay, oldUnit, newUnit);
}

void UnitHangar::UpdateDockedUnitsScene() {
    // Loops over a copy, since a change to dockedShips during SetSector would invalidate iterators
    // into the original.
    for (const Ref<UnitComponentHolder>& ship : std::vector(dockedShips))
        ship->GetUnit()->SetSector(unitComponents->GetUnit()->GetSector());
}

bool UnitHangar::CanUnitFitInHangarIgnoreOccupancy(const UnitComponentHolder& unit) const {
    return unit.GetUnitClass()->HullType <= largestDockableHullType;
}

bool UnitHangar::CanUnitsFitInHangar(const std::vector<ShipHullType>& hullTypes, const BayList& availableBays) const {
    // With three bays available, two units can fit but three cannot. An empty group needs one bay
    // as well.
    return hullTypes.size() < availableBays.size() &&
           std::ranges::all_of(hullTypes, [&](ShipHullType hullType) { return hullType <= largestDockableHullType; });
}

bool UnitHangar::CanUnitsFitInHangar(const std::vector<ShipHullType>& hullTypes) const {
    return CanUnitsFitInHangar(hullTypes, unoccupiedBays);
}

bool UnitHangar::CanUnitsFitInHangar(const UnitList& units) const { return CanUnitsFitInHangar(HullTypesOf(units)); }

bool UnitHangar::CanUnitsFitInHangarIgnoreOccupancy(const std::vector<ShipHullType>& hullTypes) const {
    // Passing all the bays instead of the free ones measures the group against the hangar as if
    // nothing were docked.
    return CanUnitsFitInHangar(hullTypes, bays);
}

bool UnitHangar::CanUnitsFitInHangarIgnoreOccupancy(const UnitList& units) const {
    return CanUnitsFitInHangarIgnoreOccupancy(HullTypesOf(units));
}
