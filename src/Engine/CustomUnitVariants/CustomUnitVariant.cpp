/*
 * Derives a design's full name, validity and cargo figures from its unit class and cargo list; the
 * name and the capacity dereference the class, so a design that may lack one has to pass IsValid
 * before they are asked for.
 */
#include "Engine/CustomUnitVariants/CustomUnitVariant.h"

#include "Common/Units/UnitType.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

std::string CustomUnitVariant::GetFullName() const { return unitClass->GetSeriesName() + "-" + Name; }

bool CustomUnitVariant::IsValid() const {
    return unitClass && unitClass->IsUsable &&
           (unitClass->unitType == UnitType::Ship || unitClass->unitType == UnitType::Station);
}

float CustomUnitVariant::GetCargoUsage() const {
    float usage = 0;
    for (const CargoBayItem& item : CargoItems) usage += item.GetLoad();
    return usage;
}

float CustomUnitVariant::GetCargoCapacity() const {
    return unitClass->UnitPrefab->GetComponent<UnitComponentHolder>()->CargoCapacity;
}
