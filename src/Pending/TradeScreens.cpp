// Neutral bodies of operations that are declared and not yet written.

#include "UI/Screens/Cargo/UnitCargoScreen.h"
#include "UI/Screens/Equipment/ComponentTradeScreen.h"
#include "UI/Screens/Variants/CreateUnitVariantScreen.h"
#include "UI/Screens/CargoTransfer/DynamicCargoTransferButtonController.h"

DESCRIBE(ComponentTradeScreen) {}
void CreateUnitVariantScreen::CacheOriginalVariant() {}
DESCRIBE(CreateUnitVariantScreen) {}
DESCRIBE(UnitCargoScreen) {}
DESCRIBE(DynamicCargoTransferButtonController) {}
