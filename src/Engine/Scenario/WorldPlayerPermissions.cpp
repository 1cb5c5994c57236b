/*
 * Registers a scenario's player switches with the component schema and gives other code one way to
 * read those of the current world.
 */
#include "Engine/Scenario/WorldPlayerPermissions.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"

// A switch added to the class must be named here too, or the schema will not know it.
DESCRIBE(WorldPlayerPermissions) {
    schema.Fields(FIELD(AllowCargoPricesButton), FIELD(AllowContinueOnCompletion), FIELD(AllowDockMissionSpecs),
                  FIELD(AllowDockPassengerModule), FIELD(AllowDockUIDockedShips), FIELD(AllowDockUIEquipment),
                  FIELD(AllowDockUIFactionInfo), FIELD(AllowDockUIMap), FIELD(AllowDockUIMessages),
                  FIELD(AllowDockUIMissions), FIELD(AllowDockUIRepair), FIELD(AllowDockUIShipCargo),
                  FIELD(AllowDockUIShipTrader), FIELD(AllowBuySectorIntel), FIELD(AllowDockUITrade), FIELD(AllowSaving),
                  FIELD(AllowTruce), FIELD(AllowPropertyScreen), FIELD(AllowFactionSettings), FIELD(AllowOrders),
                  FIELD(AllowHypersleep), FIELD(AutoHidePlayerShieldAndHull), FIELD(AutoHideCapacitor),
                  FIELD(AllowGodMode), FIELD(AllowHudViewOptions));
}

// Follows the engine to its world on every call, so both must exist before anything asks.
const WorldPlayerPermissions& WorldPlayerPermissions::Current() {
    return EngineKVO::Instance()->GetWorld()->GetPermissions();
}
