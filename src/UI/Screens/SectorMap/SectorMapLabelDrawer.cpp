#include "UI/Screens/SectorMap/SectorMapLabelDrawer.h"

#include <algorithm>

#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/Showing.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"

DESCRIBE(SectorMapLabelDrawer) {
    schema.Fields(REQUIRED(sectorMap), REQUIRED(LabelPrefab), REQUIRED(LabelHolderTransform), FIELD(LabelOffsetFudge),
                  FIELD(KeepClearOf), FIELD(KeepOffWherePossible));
}

void SectorMapLabelDrawer::Tick() {
    activeLabelCount = 0;
    placedLabels.clear();
    labelled.clear();
    writtenNames.clear();
    lastSides = std::exchange(sides, {});
    for (const Ref<SceneObject>& panel : KeepClearOf)
        if (panel && panel->IsActive()) placedLabels.push_back(WidgetRect::Of(*panel).GetScreenRect());
    icons.clear();
    if (sectorMap->AreLabelsShown())
        for (const Ref<SectorMapUnitItem>& item : sectorMap->GetUnitItems()) {
            if (!item->unit) continue;
            if (item->ShowLabel) labelled.push_back(item);
            if (item->ShouldShowSprite() && item->GetObject().IsActive())
                icons.push_back({item, WidgetRect::Of(item->GetObject()).GetScreenRect(), IsLandmark(*item->unit)});
        }
    for (const Ref<SceneObject>& mark : KeepOffWherePossible)
        if (mark && mark->IsActive()) icons.push_back({nullptr, WidgetRect::Of(*mark).GetScreenRect(), false});
    const Ref<Unit> selected = sectorMap->GetSelectedUnit();
    std::ranges::stable_sort(labelled, {},
                             [&](const Ref<SectorMapUnitItem>& item) { return GetLabelPriority(*item, selected); });
    for (const Ref<SectorMapUnitItem>& item : labelled) DrawLabel(*item);
    HideSpareLabels();
}

// Gates are what a player finds their way by, and are small: no other name is written across one.
bool SectorMapLabelDrawer::IsLandmark(const Unit& unit) { return unit.GetUnitType() == UnitType::Wormhole; }

int SectorMapLabelDrawer::GetLabelPriority(const SectorMapUnitItem& item, Ref<Unit> selected) {
    const Unit& unit = *item.unit;
    if (selected == unit) return 0;
    if (UnitExtensions::HasSameRootUnitAsPlayer(unit) || UnitExtensions::IsOnPlayerPath(unit)) return 1;
    switch (unit.GetUnitType()) {
        case UnitType::Wormhole: return 2;
        case UnitType::Station: return UnitExtensions::IsMajorStation(unit) ? 3 : 4;
        case UnitType::Ship: return 5;
        default: return 6;
    }
}

void SectorMapLabelDrawer::ClearLabels() {
    activeLabelCount = 0;
    writtenNames.clear();
    HideSpareLabels();
}

Ref<Unit> SectorMapLabelDrawer::GetUnitLabelledAt(Vector2 screenPoint) const {
    const auto written = std::ranges::find_if(writtenNames, [&](const auto& name) {
        return name.first && name.second.Contains(screenPoint);
    });
    return written != writtenNames.end() ? written->first : nullptr;
}

// A name goes right of its icon, or left of it where the right would cover another icon. Where both sides would, it
// goes on the first that covers no other name and no gate, and it is not written where neither side is free. A side
// where the name would run out of the map is never free.
void SectorMapLabelDrawer::DrawLabel(const SectorMapUnitItem& item) {
    if (activeLabelCount == pool.size()) pool.push_back(Instantiate(*LabelPrefab, LabelHolderTransform));
    Label& label = *pool[activeLabelCount];
    label.GetObject().SetActive(true);
    label.SetText(item.GetLabelText());

    const Vector3 centre = item.GetObject().GetLocalPosition() + LabelOffsetFudge;
    const float gap = sectorMap->GetUnitBracketsDrawSize(item.unit) / 2;
    if (const auto last = lastSides.find(item.unit); last != lastSides.end()) {
        const Rect area = PlaceLabel(label, centre, gap, last->second);
        if (IsFree(area, item) && !CoversAnotherIcon(area, item)) return Keep(item, area, last->second);
    }
    std::optional<Side> fallback;
    for (const Side side : {Side::Right, Side::Left}) {
        const Rect area = PlaceLabel(label, centre, gap, side);
        if (!IsFree(area, item)) continue;
        if (!CoversAnotherIcon(area, item)) return Keep(item, area, side);
        if (!fallback) fallback = side;
    }
    if (fallback) return Keep(item, PlaceLabel(label, centre, gap, *fallback), *fallback);
    label.GetObject().SetActive(false);  // the label goes to the next name
}

bool SectorMapLabelDrawer::IsFree(const Rect& area, const SectorMapUnitItem& item) const {
    return !IsTaken(area, item) && IsInView(area);
}

Rect SectorMapLabelDrawer::PlaceLabel(Label& label, Vector3 iconCentre, float gap, Side side) {
    const bool isRight = side == Side::Right;
    WidgetRect& rect = WidgetRect::Of(label);
    rect.SetPivot({isRight ? 0.f : 1.f, 0.5f});
    label.SetAlignment(isRight ? TextAlignment::Left : TextAlignment::Right);
    label.GetObject().SetLocalPosition(iconCentre + Axis::Right * (isRight ? gap : -gap));
    return rect.GetScreenRect();
}

bool SectorMapLabelDrawer::IsTaken(const Rect& area, const SectorMapUnitItem& item) const {
    constexpr float Clearance = 1;  // pixels between two names
    const Rect padded{area.x - Clearance, area.y - Clearance, area.width + 2 * Clearance, area.height + 2 * Clearance};
    const auto coversLandmark = [&](const ShownIcon& icon) {
        return icon.IsLandmark && icon.Item != &item && icon.Area.Overlaps(padded);
    };
    return std::ranges::any_of(placedLabels, [&](const Rect& placed) { return placed.Overlaps(padded); }) ||
           std::ranges::any_of(icons, coversLandmark);
}

bool SectorMapLabelDrawer::IsInView(const Rect& area) const {
    const Rect view = WidgetRect::Of(sectorMap->GetObject()).GetScreenRect();
    return area.x >= view.x && area.GetMax().x <= view.GetMax().x;  // a name only runs out at the sides
}

bool SectorMapLabelDrawer::CoversAnotherIcon(const Rect& area, const SectorMapUnitItem& item) const {
    return std::ranges::any_of(icons,
                               [&](const ShownIcon& icon) { return icon.Item != &item && icon.Area.Overlaps(area); });
}

void SectorMapLabelDrawer::Keep(const SectorMapUnitItem& item, const Rect& area, Side side) {
    placedLabels.push_back(area);
    writtenNames.emplace_back(item.unit, area);
    sides[item.unit] = side;
    ++activeLabelCount;
}

void SectorMapLabelDrawer::HideSpareLabels() {
    for (std::size_t spare = activeLabelCount; spare < pool.size(); ++spare) SetShown(pool[spare], false);
}
