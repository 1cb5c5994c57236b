/*
 * Init looks up the component holder on the same object; until then UnitComponents is not set.
 */
#include "Engine/Economy/UnitComponentTrader.h"

#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"

DESCRIBE(UnitComponentTrader) { schema.Fields(FIELD(SellsSpecificComponents), FIELD(AvailableComponentClasses)); }

void UnitComponentTrader::Init() { UnitComponents = GetComponent<UnitComponentHolder>(); }
