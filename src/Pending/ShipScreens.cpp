// Neutral bodies of operations that are declared and not yet written.

#include "UI/Screens/Equipment/UnitComponentsScreen.h"
#include "UI/Screens/Factions/TopPilotsScreen.h"
#include "UI/Screens/ShipTrade/SellShipScreen.h"
#include "UI/Screens/ShipTrade/ShipBuyScreen.h"
#include "UI/Screens/ShipTrade/ShipTradeScreen.h"
#include "UI/Screens/Variants/CreateUnitVariantCargoScreen.h"
#include "UI/Screens/Variants/CreateUnitVariantComponentsScreen.h"
#include "UI/Screens/UnitInfo/ToggleWaypointButtonController.h"

DESCRIBE(CreateUnitVariantCargoScreen) {}
DESCRIBE(CreateUnitVariantComponentsScreen) {}
DESCRIBE(SellShipScreen) {}
std::string ShipBuyScreen::GetUnitClassification(const Unit&) { return {}; }
DESCRIBE(ShipBuyScreen) {}
DESCRIBE(ShipTradeScreen) {}
DESCRIBE(TopPilotsScreen) {}
DESCRIBE(UnitComponentsScreen) {}
DESCRIBE(ToggleWaypointButtonController) {}
