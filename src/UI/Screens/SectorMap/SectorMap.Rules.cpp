/*
 * Answers, unit by unit, what the sector map may show, what may be selected on it, and on which
 * layer and how large a unit is drawn. Visibility has two separate stages: ShouldShowUnitOnMap
 * asks whether the player may see the unit at all, and ShowUnitAtCurrentZoomLevel whether it
 * matters enough at the present zoom. The custom filters narrow these answers for a map used as a
 * picker. Nothing here changes the map; the results follow from its sector, zoom, selection and
 * the game settings.
 */
#include "UI/Screens/SectorMap/SectorMap.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/UnitOutOfBoundsValidator.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/SectorMapSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"

namespace {

constexpr UnitType LandmarkTypes = UnitType::Wormhole | UnitType::Asteroid | UnitType::GasCloud | UnitType::Waypoint;

// A ship without a faction counts as not hostile, and that test must come before the faction is
// dereferenced.
bool IsShipHostileToPlayer(const Unit& unit) {
    return UnitExtensions::IsShip(unit) && unit.GetFaction() && !unit.IsOwnedByPlayer() &&
           unit.GetFaction()->IsHostileToOrAlwaysHostileTo(EngineKVO::Instance()->GetLocalFaction());
}

}  // namespace

// Types outside this mask, such as Debris and NavBuoy, stay off the map even though
// GetTransformTargetForUnit has a layer for them.
bool SectorMap::CanShowUnitType(UnitType type) {
    return HasAny(type, LandmarkTypes | UnitType::Ship | UnitType::Station | UnitType::Cargo);
}

bool SectorMap::AlwaysShowUnitOnMap(const Unit& unit) { return HasAny(unit.GetUnitType(), LandmarkTypes); }

bool SectorMap::PreferToShowUnitOnMap(Unit& unit, const NewOrderTarget& ordered) {
    return AlwaysShowUnitOnMap(unit) || UnitExtensions::IsMajorStation(unit) || ordered.IsUnitOrdered(unit);
}

bool SectorMap::ShouldShowScanRangeItemForUnit(Ref<Unit> unit) {
    return unit && unit->IsValidAndNotDestroyed() && unit->GetComponents() && unit->GetComponents()->ScanRange > 0 &&
           unit->IsPlayerOrAllied();
}

// The order matters: the type mask and the custom filter come before the ownership test, so a
// picker can hide even the player's own units. What passes that far and is neither friendly nor
// exempt from discovery needs intel, and without a local faction it stays hidden.
bool SectorMap::ShouldShowUnitOnMap(Ref<Unit> unit, Ref<Sector> inSector) const {
    if (!unit || !unit->IsValidAndNotDestroyed() || unit->GetSector() != inSector || unit->IsDocked()) return false;
    if (!CanShowUnitType(unit->GetUnitType())) return false;
    if (CustomUnitDisplayFilter && !CustomUnitDisplayFilter(*unit)) return false;
    if (unit->IsPlayerOrAllied() || UnitExtensions::HasSameRootUnitAsPlayer(*unit) || !unit->IsDiscoverableType())
        return true;
    const Ref<Faction> faction = EngineKVO::Instance()->GetLocalFaction();
    return faction && faction->Intel->IsUnitDiscoveredOrOwned(unit, GetTargetPersistTime());
}

// Below UnimportantZoomLevel the map thins out, but the selected unit stays so that the selection
// does not vanish while zooming out.
bool SectorMap::ShowUnitAtCurrentZoomLevel(const Unit& unit) const {
    return WorldToScreenConversion >= GameSettings::Current().sectorMapSettings->UnimportantZoomLevel ||
           AlwaysShowUnitOnMap(unit) || UnitExtensions::IsMajorStation(unit) || GetSelectedUnit() == unit ||
           IsShipHostileToPlayer(unit);
}

bool SectorMap::AreLabelsShown() const { return !ShowLabelsToggle || ShowLabelsToggle->IsOn(); }

bool SectorMap::CanSelectUnit(Unit& unit) const {
    return Unit::UnitTypeIsTargettable(unit.GetUnitType()) &&
           (!CustomSelectionFilter || CustomSelectionFilter(SectorMapSelectionItem::FromUnit(unit)));
}

// The position is relative to the sector, and the bounds are tested first, so the custom filter is
// not asked about a point outside them.
bool SectorMap::CanSelectSectorPosition(Vector3 position) const {
    return UnitOutOfBoundsValidator::IsLocalPositionWithinLowerBounds(position) &&
           (!CustomSelectionFilter ||
            CustomSelectionFilter(SectorMapSelectionItem::FromSectorPosition(sector, position)));
}

// A map without a sector uses the same time as an inactive one.
float SectorMap::GetTargetPersistTime() const {
    const IntelSettings& intel = *GameSettings::Current().intelSettings;
    return sector && sector->IsActive() ? intel.NonStaticTargetPersistTimeActiveSector
                                        : intel.NonStaticTargetPersistTime;
}

// Types without a case, GasCloud among them, land on the background layer.
SceneObject& SectorMap::GetTransformTargetForUnit(const Unit& unit) const {
    switch (unit.GetUnitType()) {
        case UnitType::Ship:
        case UnitType::Station: return *ShipAndStationUnitsRoot;
        case UnitType::Cargo:
        case UnitType::NavBuoy:
        case UnitType::Debris:
        case UnitType::Asteroid: return *OtherUnitsRoot;
        case UnitType::Wormhole: return *WormholesRoot;
        case UnitType::Waypoint: return *OverlayRoot;
        default: return *BackgroundUnitsRoot;
    }
}

float SectorMap::GetUnitSizeMultiplier(UnitType type) const {
    if (type == UnitType::Ship) return UnitSizeMultiplierShips;
    return type == UnitType::Station ? UnitSizeMultiplierStations : UnitSizeMultiplierOther;
}

// A ship of radius 10 with the multiplier 1.4 gives 2 * 10 * 1.4 = 28 world units; the zoom is not
// applied yet.
Vector2 SectorMap::GetUnitDrawSizes(const Unit& unit) const {
    return Vector2(GetImageDrawSize(unit.Radius, GetUnitSizeMultiplier(unit.GetUnitType())));
}

float SectorMap::GetUnitBracketsDrawSize(Ref<Unit> unit) const {
    constexpr float PositionSize = 5;
    const float worldSize =
        unit ? SelectedUnitSpriteSizeFudge +
                   GetImageDrawSize(unit->GetUnitClass()->GetShieldRingRadius(), SelectedUnitSpriteSizeMultiplier)
             : PositionSize;
    return std::max(MinTargetSpriteSize, worldSize * WorldToScreenConversion);
}
