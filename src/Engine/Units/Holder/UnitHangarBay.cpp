#include "Engine/Units/Holder/UnitHangarBay.h"

#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"

DESCRIBE(UnitHangarBay) { schema.Fields(FIELD(BayId), FIELD(MaxHullType)); }

void UnitHangarBay::Init() {
    hangar = FindHangar();
    if (!hangar) Log::Error("Hangar bay does not have a parent hangar");
}

Ref<UnitHangar> UnitHangarBay::FindHangar() const { return GetComponentInParent<UnitHangar>(); }

// The bay and the unit each store first and then tell the other, which stops at a value that it has already.
void UnitHangarBay::SetDockedUnit(Ref<UnitComponentHolder> value) {
    if (value == dockedUnit || (value && value->RefusesToDockIn(*hangar))) return;
    const Ref<UnitComponentHolder> oldUnit = std::exchange(dockedUnit, value);
    if (oldUnit && oldUnit->GetDockedInHangarBay() == this) oldUnit->UndockIfDocked();
    if (value) value->SetDockedInHangarBay(this);
    hangar->NotifyBayUnitChanged(*this, oldUnit, dockedUnit);
}

bool UnitHangarBay::CanUnitFit(const UnitComponentHolder& unit) const {
    return hangar->CanUnitFitInHangarIgnoreOccupancy(unit);
}

void UnitHangarBay::AutoNameObject() { GetObject().SetName(Format("Bay_{0}_{1}", BayId, MaxHullType)); }
