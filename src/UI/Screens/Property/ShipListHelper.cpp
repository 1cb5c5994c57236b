#include "UI/Screens/Property/ShipListHelper.h"

#include "Engine/Fleets/Fleet.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

namespace ShipListHelper {

// The fleet's picture is the first sprite of the label that shows it.
std::string GetShipNameClassAndFleetWithEmbeddedFleetSprite(Unit& unit, bool shortName, bool omitFleetNameIfSingleShip,
                                                            bool shortFleetName) {
    std::string text = UnitExtensions::GetFriendlyName(unit, shortName);
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(unit);
    if (!fleet || (omitFleetNameIfSingleShip && fleet->GetShips().size() <= 1)) return text;
    return text + " <sprite index=0>" + fleet->GetFriendlyName(shortFleetName);
}

}  // namespace ShipListHelper
