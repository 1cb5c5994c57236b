#include "UI/Screens/Orders/FleetsHelper.h"

#include "Engine/Fleets/Fleet.h"

bool FleetsHelper::ShouldShowFleet(Ref<Fleet> fleet, bool showSingleShips) {
    return fleet && fleet->IsValid() && fleet->GetLeaderUnit() &&
           fleet->GetShips().size() > (showSingleShips ? 0u : 1u);
}

bool FleetsHelper::ShouldShowFleetContextMenu(Ref<Fleet> fleet) { return fleet && fleet->GetShips().size() > 1; }
