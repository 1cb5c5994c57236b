/*
 * Places, turns, sizes and shows the map's widgets. Reposition is the shared path: it asks the
 * virtual getters of the subclass for world values, and the base class converts them to map
 * coordinates through the map's current scale. Because nothing converted is cached, Reposition has
 * to run again whenever the zoom or the unit moves. Unit items add a sprite, a colour and label
 * text, which change only in Refresh or when asked for.
 */
#include "UI/Screens/SectorMap/SectorMapItem.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/HudSettings.h"
#include "Engine/Text/RigRichTextHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Units/UnitGasCloud.h"
#include "Platform/Widgets/Image.h"
#include "UI/Screens/SectorMap/SectorMap.h"

DESCRIBE(SectorMapItem) { schema.Fields(FIELD(image)); }
DESCRIBE(SectorMapUnitItem) { schema.Fields(FIELD(UpdateImageSpriteEnabled)); }
DESCRIBE(SectorMapScanRangeItem) {}
DESCRIBE(SectorMapGridLineItem) { schema.Fields(FIELD(Thickness)); }

void SectorMapItem::Reposition() {
    const bool isShown = ShouldShowSprite();
    // A hidden item is not placed, so the getters of a unit item are not reached while its unit is
    // null. A shown one is placed before its image is enabled.
    if (isShown) OnReposition();
    SetActivated(isShown);
}

void SectorMapItem::OnReposition() {
    PlaceAtWorldPosition(GetWorldPosition());
    // An item without an image still gets its position.
    if (!image) return;
    image->GetObject().SetLocalEulerAngles(GetRotation());
    AppySize();
}

void SectorMapItem::PlaceAtWorldPosition(Vector3 worldPosition) {
    GetObject().SetLocalPosition(sectorMap->ConvertWorldToScreen(worldPosition));
}

void SectorMapItem::AppySize() {
    const std::optional<Vector2> size = GetSize();
    if (!size) return;
    // A real-world size is scaled by the zoom, any other is taken as it is.
    const Vector2 scaled = *size * (IsRealWorldSize() ? sectorMap->WorldToScreenConversion : 1);
    const float least = GetMinDrawSize();
    // The minimum is in drawn units, applied after scaling and to each side separately. A 30 by 10
    // size at a scale of 0.2 becomes 6 by 2, and with a minimum of 4 it is drawn 6 by 4, so small
    // shapes lose their proportions.
    image->GetWidgetRect().SetSize({std::max(scaled.x, least), std::max(scaled.y, least)});
}

void SectorMapItem::SetActivated(bool active) {
    // Only the image is switched; the object itself stays active.
    if (image) image->SetEnabled(active);
}

void SectorMapUnitItem::Refresh() {
    Base::Refresh();
    // Updates the sprite even while the item is hidden, so it is right once shown.
    if (unit && UpdateImageSpriteEnabled) UpdateImageSprite();
}

void SectorMapUnitItem::UpdateImageSprite() {
    image->SetSprite(unit->GetUnitClass()->GetThumbnailIconSprite());
    image->SetColour(GetImageSpriteColor());
}

Colour SectorMapUnitItem::GetImageSpriteColor() const {
    // Ownership colour wins over everything else. Otherwise only waypoints and gas clouds take
    // their class's colour, and the rest are drawn white.
    if (unit->ShowWithOwnershipColours())
        return EngineKVO::Instance()->GetFactionHostilityColorForPlayerTarget(unit->GetFaction());
    const Ref<UnitClassDisplayData> display = unit->GetUnitClass()->DisplayData;
    const bool hasOwnColour = HasAny(unit->GetUnitType(), UnitType::Waypoint | UnitType::GasCloud);
    return hasOwnColour && display ? display->ThumbnailIconSpriteColor : Colour::White;
}

std::string SectorMapUnitItem::GetLabelText() const {
    const Ref<Fleet> fleet = unit->IsOwnedByPlayer() ? UnitExtensions::GetFleet(*unit) : nullptr;
    // Units of others, and own units without a fleet, get a plain name without bold or orders.
    if (!fleet) return UnitNamer::GetNameAndFactionShortNameInParenthesisForPlayer(*unit, true);
    const std::string name = RigRichTextHelper::Bold(
        fleet->GetShips().size() > 1 ? fleet->GetFriendlyName(true)
                                     : UnitNamer::GetNameAndFactionShortNameInParenthesisForPlayer(*unit, true));
    // Orders are added on a second line only for the selected fleet, which keeps the other labels
    // short.
    if (fleet != sectorMap->GetSelectedFleet()) return name;
    return name + "<br>" + OrdersHelper::GetOrdersTextAndFleetStatus(fleet, unit->GetFaction());
}

std::string SectorMapUnitItem::GetLabel() const {
    const Ref<Wormhole> gate = unit->GetWormholeComponent();
    if (!gate) return UnitExtensions::GetFriendlyName(*unit);
    // A wormhole with no known target sector gets the general word instead of a destination.
    return gate->GetActualTargetSector() ? "To " + gate->GetActualTargetSector()->Name : "Wormhole";
}

Vector3 SectorMapUnitItem::GetWorldPosition() const { return unit->GetObject().GetPosition(); }

// The heading becomes a turn about z with its sign reversed; x and y stay zero so that the icon
// lies flat on the map.
Vector3 SectorMapUnitItem::GetRotation() const { return {0, 0, -Yaw(unit->GetObject().GetForward())}; }

std::optional<Vector2> SectorMapUnitItem::GetSize() const { return sectorMap->GetUnitDrawSizes(*unit); }

float SectorMapUnitItem::GetMinDrawSize() const {
    if (unit->IsPlayerCurrentUnitOrRoot()) return sectorMap->MinPlayerUnitDrawSize;
    const Ref<UnitClassDisplayData> display = unit->GetUnitClass()->DisplayData;
    // A negative class value means none is set, and the map's default applies. Zero counts as a
    // value and removes the minimum.
    return display && display->SectorMapMinDrawSize >= 0 ? display->SectorMapMinDrawSize : sectorMap->MinDrawSize;
}

bool SectorMapScanRangeItem::ShouldShowSprite() const { return SectorMap::ShouldShowScanRangeItemForUnit(unit); }

Vector3 SectorMapScanRangeItem::GetWorldPosition() const { return unit->GetObject().GetPosition(); }

std::optional<Vector2> SectorMapScanRangeItem::GetSize() const {
    const float range = unit->GetComponents()->ScanRange + GameSettings::Current().hudSettings->SectorMapScanRangeRange;
    const Ref<UnitGasCloud> cloud = unit->GetUnitGasCloud();
    // The range is a radius, hence the doubling, and a gas cloud's multiplier applies to the sum.
    // A scan range of 1000 plus 200 from the settings, at a multiplier of 0.5, gives a circle 1200
    // across.
    return Vector2(2 * range * (cloud ? cloud->GetDetectionRangeMultiplier() : 1));
}

void SectorMapGridLineItem::AppySize() {
    // Replaces the base sizing and leaves the width alone. The height spans the map's full
    // diameter: a radius of 5000 at a scale of 0.05 gives 500. Horizontal lines are turned by 90
    // degrees, so height is their length too.
    image->GetWidgetRect().SetHeight(2 * sectorMap->GetMapWorldRadius() * sectorMap->WorldToScreenConversion);
}
