/*
 * Builds selections from units and converts them to sector targets or world positions.
 */
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"

#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/Unit.h"

SectorMapSelectionItem SectorMapSelectionItem::FromUnit(Unit& selected) {
    return {selected, selected.GetSector(), selected.GetSectorPosition(), true};
}

// Uses the stored position even for a unit, so the target does not follow it.
SectorTarget SectorMapSelectionItem::ToSectorTargetPosition() const {
    return SectorTarget::FromSectorPosition(sector, SectorPosition);
}

// A unit is read live and may have moved since it was selected. Without one, the sector must be
// set.
Vector3 SectorMapSelectionItem::GetActualWorldPosition() const {
    return unit ? unit->GetObject().GetPosition() : sector->ToWorldPosition(SectorPosition);
}
