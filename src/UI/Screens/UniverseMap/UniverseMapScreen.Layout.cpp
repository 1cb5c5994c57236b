#include "UI/Screens/UniverseMap/UniverseMapScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Sectors/Sector.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Screens/UniverseMap/UniverseMapConnectionItem.h"
#include "UI/Screens/UniverseMap/UniverseMapItemUI.h"

Vector3 UniverseMapScreen::GetLocalPosition(Vector3 mapPosition) const {
    const Vector3 offset = mapPosition - worldCenterMapPosition;
    return Vector3(offset.x, offset.z, 0) * ScaleFactor;
}

// Pushes every pair of points that lie too close apart along the line between them, a few rounds over, until they keep
// the spacing. Points in the same place part in a direction of their own.
std::vector<Vector2> UniverseMapScreen::SpreadApart(std::vector<Vector2> points, float spacing) {
    constexpr int MostRounds = 64;
    if (spacing <= 0) return points;
    for (int round = 0; round < MostRounds; ++round) {
        bool hasMoved = false;
        for (std::size_t i = 0; i < points.size(); ++i)
            for (std::size_t j = i + 1; j < points.size(); ++j) {
                const Vector2 apart = points[j] - points[i];
                const float distance = Length(apart);
                if (distance >= spacing * 0.999f) continue;
                const float angle = static_cast<float>(j) * 2.4f;
                const Vector2 direction =
                    distance > spacing * 1e-3f ? apart / distance : Vector2(std::cos(angle), std::sin(angle));
                const Vector2 push = direction * ((spacing - distance) / 2);
                points[i] -= push;
                points[j] += push;
                hasMoved = true;
            }
        if (!hasMoved) break;
    }
    return points;
}

Vector3 UniverseMapScreen::GetDrawnMapPosition(const Sector& sector) const {
    const auto drawn = drawnMapPositions.find(&sector);
    return drawn != drawnMapPositions.end() ? drawn->second : sector.MapPosition;
}

Vector3 UniverseMapScreen::GetSectorLocalPosition(const Sector& sector) const {
    return GetLocalPosition(GetDrawnMapPosition(sector));
}

Vector3 UniverseMapScreen::ConvertMapAreaLocalPositionToWorld(Vector3 localPosition) const {
    return worldCenterMapPosition + ConvertMapAreaLocalSectorPosition(localPosition);
}

Vector3 UniverseMapScreen::ConvertMapAreaLocalSectorPosition(Vector3 localPosition) const {
    return Vector3(localPosition.x, 0, localPosition.y) / ScaleFactor;
}

Vector3 UniverseMapScreen::GetViewWorldPosition() const {
    return ConvertMapAreaLocalPositionToWorld(ItemHolder->GetObject().GetLocalPosition());
}

Rect UniverseMapScreen::GetMapRect() const {
    if (sectorsToRender.empty()) return {};
    Vector2 min(MaxFloat), max(-MaxFloat);
    for (const Ref<Sector>& sector : sectorsToRender) {
        const Vector3 at = GetDrawnMapPosition(*sector);
        min = {std::min(min.x, at.x), std::min(min.y, at.z)};
        max = {std::max(max.x, at.x), std::max(max.y, at.z)};
    }
    return Rect::FromCorners(min, max);
}

void UniverseMapScreen::PlaceSectorsApart() {
    std::vector<Vector2> points;
    for (const Ref<Sector>& sector : sectorsToRender) points.emplace_back(sector->MapPosition.x, sector->MapPosition.z);
    points = SpreadApart(std::move(points), SectorSpacing / defaultScaleFactor);
    drawnMapPositions.clear();
    for (std::size_t i = 0; i < sectorsToRender.size(); ++i) {
        const Vector3 at = sectorsToRender[i]->MapPosition;
        if (points[i] != Vector2(at.x, at.z))
            drawnMapPositions[sectorsToRender[i].Get()] = {points[i].x, at.y, points[i].y};
    }
}

void UniverseMapScreen::UpdateItemHolderSize() {
    ItemHolder->SetSize(GetMapRect().GetSize() * ScaleFactor + GutterSize);
}

void UniverseMapScreen::CenterOnMapPosition(Vector3 mapPosition) {
    ItemHolder->SetAnchoredPosition(-GetLocalPosition(mapPosition));
}

void UniverseMapScreen::CenterOnSector(Ref<Sector> sector) {
    if (sector) CenterOnMapPosition(GetDrawnMapPosition(*sector));
    MapScrollView->StopMovement();
}

void UniverseMapScreen::CenterOnPlayerSector() { CenterOnSector(GetEng()->GetLocalPlayerSector()); }

void UniverseMapScreen::CenterOnOrderTargetSector(const NewOrderTarget& target) {
    if (!target.GetSectors().empty()) CenterOnSector(target.GetSectors().front());
}

void UniverseMapScreen::SetScaleFactor(float scale) {
    scale = Clamp(scale, MinScaleFactor, MaxScaleFactor);
    if (scale == ScaleFactor) return;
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
        connection->Refresh();
    }
}
