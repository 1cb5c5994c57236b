#include "Engine/Cargo/CargoBayItem.h"

#include "Engine/Cargo/CargoClass.h"

DESCRIBE_RECORD(CargoBayItem) { schema.Fields(FIELD(cargoClass), FIELD(Quantity)); }

DESCRIBE(CargoBayItems) { schema.Fields(FIELD(Items)); }

float CargoBayItem::GetLoad() const { return cargoClass->Volume * static_cast<float>(Quantity); }
