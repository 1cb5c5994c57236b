/*
 * Converts between map positions and the flat coordinates of the scrolling map area, and uses this
 * to centre, size and zoom the map. Map x and z become local x and y, measured from
 * worldCenterMapPosition and multiplied by ScaleFactor. A change of zoom passes through
 * SetScaleFactor, which then lays out the holder, the sector items and the connections again.
 */
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Sectors/Sector.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Screens/UniverseMap/UniverseMapConnectionItem.h"
#include "UI/Screens/UniverseMap/UniverseMapItemUI.h"

// Height is dropped. With the centre at (10, 0, 20) and a scale of 2, map position (13, 5, 24)
// becomes (6, 8, 0).
Vector3 UniverseMapScreen::GetLocalPosition(Vector3 mapPosition) const {
    const Vector3 offset = mapPosition - worldCenterMapPosition;
    return Vector3(offset.x, offset.z, 0) * ScaleFactor;
}

Vector3 UniverseMapScreen::GetSectorLocalPosition(const Sector& sector) const {
    return GetLocalPosition(sector.MapPosition);
}

Vector3 UniverseMapScreen::ConvertMapAreaLocalPositionToWorld(Vector3 localPosition) const {
    return worldCenterMapPosition + ConvertMapAreaLocalSectorPosition(localPosition);
}

// Undoes the scale and axis swap but adds no centre, so it suits offsets: (6, 8, 0) at scale 2
// gives (3, 0, 4). ScaleFactor must not be zero.
Vector3 UniverseMapScreen::ConvertMapAreaLocalSectorPosition(Vector3 localPosition) const {
    return Vector3(localPosition.x, 0, localPosition.y) / ScaleFactor;
}

Vector3 UniverseMapScreen::GetViewWorldPosition() const {
    return ConvertMapAreaLocalPositionToWorld(ItemHolder->GetObject().GetLocalPosition());
}

Rect UniverseMapScreen::GetMapRect() const {
    // With no sectors the corners would keep their inverted starting values.
    if (sectorsToRender.empty()) return {};
    Vector2 min(MaxFloat), max(-MaxFloat);
    for (const Ref<Sector>& sector : sectorsToRender) {
        const Vector3 at = sector->MapPosition;
        min = {std::min(min.x, at.x), std::min(min.y, at.z)};
        max = {std::max(max.x, at.x), std::max(max.y, at.z)};
    }
    return Rect::FromCorners(min, max);
}

void UniverseMapScreen::UpdateItemHolderSize() {
    ItemHolder->SetSize(GetMapRect().GetSize() * ScaleFactor + GutterSize);
}

void UniverseMapScreen::CenterOnMapPosition(Vector3 mapPosition) {
    // The holder moves opposite to the point: to centre something at local (6, 8), it shifts by
    // (-6, -8).
    ItemHolder->SetAnchoredPosition(-GetLocalPosition(mapPosition));
}

void UniverseMapScreen::CenterOnSector(Ref<Sector> sector) {
    if (sector) CenterOnMapPosition(sector->MapPosition);
    // Leftover scroll momentum would carry the view off the sector. It is stopped even when the
    // sector is null.
    MapScrollView->StopMovement();
}

void UniverseMapScreen::CenterOnPlayerSector() { CenterOnSector(GetEng()->GetLocalPlayerSector()); }

void UniverseMapScreen::CenterOnOrderTargetSector(const NewOrderTarget& target) {
    if (!target.GetSectors().empty()) CenterOnSector(target.GetSectors().front());
}

void UniverseMapScreen::SetScaleFactor(float scale) {
    scale = Clamp(scale, MinScaleFactor, MaxScaleFactor);
    if (scale == ScaleFactor) return;
    // Must be read before ScaleFactor changes, because the conversion divides by it. The holder's
    // offset then grows with the zoom: (100, 50) at scale 2 becomes (200, 100) at scale 4.
    const Vector3 view = GetViewWorldPosition();
    ScaleFactor = scale;
    RepositionUniverseMap(view);
}

void UniverseMapScreen::RepositionUniverseMap(Vector3 viewPosition) {
    UpdateItemHolderSize();
    ItemHolder->SetAnchoredPosition(GetLocalPosition(viewPosition));
    for (const Ref<UniverseMapItemUI>& item : mapItems) {
        item->Reposition();
        item->Rescale();
    }
    for (const Ref<UniverseMapConnectionItem>& connection : sectorConnections) {
        connection->SetPositionAndRotation();
        // The refresh is what resizes the line, as its length and thickness both depend on the
        // scale.
        connection->Refresh();
    }
}
