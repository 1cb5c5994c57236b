/*
 * Decides whether a bounty still counts, and overwrites the place of its last sighting without
 * touching the sighting time.
 */
#include "Engine/Factions/Bounty/FactionBountyItem.h"

#include "Engine/People/Person.h"
#include "Engine/Units/Unit.h"

// A missing placer also invalidates the item, so the board's TrimInvalids drops it.
bool FactionBountyItem::IsValid() const { return person && person->IsActiveInGame() && Source; }

void FactionBountyItem::UpdateLastKnownPosition(Ref<Sector> sector, std::optional<Vector3> position) {
    LastKnownSector = sector;
    LastKnownSectorPosition = position;
}

void FactionBountyItem::UpdateLastKnownPilottedShipAndPosition(Ref<Unit> unit) {
    if (unit) return UpdateLastKnownPosition(unit->GetSector(), unit->GetSectorPosition());
    UpdateLastKnownPosition({}, std::nullopt);
    LastKnownPilottedShip = {};
}
